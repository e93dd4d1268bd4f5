#include "outline/LibraryImports.h"

#include <cstdlib>
#include <dlfcn.h>
#include <filesystem>
#include <system_error>

namespace pathwise::tracker {
namespace {

LibraryImports imports;
bool bound = false;

std::filesystem::path LibraryPath() {
    if (const char* named = std::getenv("PATHWISE_LODESTAR"); named != nullptr && *named != '\0')
        return named;
    std::error_code ec;
    const auto program = std::filesystem::read_symlink("/proc/self/exe", ec);
    const auto installed =
        (program.parent_path() / LODESTAR_LIBRARY_FROM_PROGRAMS / LODESTAR_LIBRARY_FILE)
            .lexically_normal();
    if (std::filesystem::exists(installed, ec))
        return installed;
    return program.parent_path().parent_path() / "lib" / LODESTAR_LIBRARY_FILE;
}

template <class F> void Take(void* handle, F& slot, const char* name) {
    slot = reinterpret_cast<F>(::dlsym(handle, name));
}

LibraryImports Resolve(void* handle) {
    LibraryImports found;
    Take(handle, found.GETHFNAME, "GETHFNAME");
    Take(handle, found.MONITORSELECT, "MONITORSELECT");
    Take(handle, found.GETHELPSELECT, "GETHELPSELECT");
    Take(handle, found.FOCUSTRACKER, "FOCUSTRACKER");
    Take(handle, found.SETTOPICNUM, "SETTOPICNUM");
    Take(handle, found.SIGNALDLL, "SIGNALDLL");
    Take(handle, found.SETLISTWINDOW, "SETLISTWINDOW");
    Take(handle, found.READSEARCHTOPIC, "READSEARCHTOPIC");
    return found;
}

} // namespace

bool LibraryImports::complete() const {
    return GETHFNAME && MONITORSELECT && GETHELPSELECT && FOCUSTRACKER && SETTOPICNUM &&
           SIGNALDLL && SETLISTWINDOW && READSEARCHTOPIC;
}

const LibraryImports& Lodestar() {
    if (!bound) {
        imports = Resolve(RTLD_DEFAULT);
        bound = imports.complete();
    }
    return imports;
}

bool BindLodestar(std::string& error) {
    const std::string path = LibraryPath().string();
    void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_GLOBAL); // kept for the program's life
    if (handle == nullptr) {
        const char* why = ::dlerror();
        error = why != nullptr ? why : path;
        return false;
    }
    LibraryImports found = Resolve(handle);
    if (!found.complete()) {
        error = path + ": an export is missing";
        return false;
    }
    imports = found;
    bound = true;
    return true;
}

} // namespace pathwise::tracker
