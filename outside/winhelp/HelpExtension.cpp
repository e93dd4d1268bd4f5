#include "HelpExtension.h"

#include <cstdlib>
#include <dlfcn.h>

namespace pathwise::winhelp {

namespace fs = std::filesystem;

namespace {

constexpr const char* kLibraryFile = LODESTAR_LIBRARY_FILE;

using Handler = std::int32_t (*)(std::uint16_t, std::int32_t, std::int32_t);
using TextExport = std::int16_t (*)(const char*);
using NumberExport = std::int16_t (*)(std::int16_t);
using PlainExport = std::int16_t (*)();

template <class F> F as(void* address) {
    return reinterpret_cast<F>(address);
}

} // namespace

std::optional<fs::path> LodestarPath() {
    std::error_code error;
    if (const char* named = std::getenv("PATHWISE_LODESTAR"); named != nullptr && *named != 0) {
        const fs::path path(named);
        return fs::is_directory(path, error) ? path / kLibraryFile : path;
    }
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    if (error)
        return std::nullopt;
    // Installed: the library folder as seen from the programs' folder; in a
    // build: lib/ beside bin/.
    const fs::path installed =
        (self.parent_path() / LODESTAR_LIBRARY_FROM_PROGRAMS / kLibraryFile).lexically_normal();
    if (fs::exists(installed, error))
        return installed;
    const fs::path beside = self.parent_path().parent_path() / "lib" / kLibraryFile;
    return fs::exists(beside, error) ? std::optional<fs::path>(beside) : std::nullopt;
}

void HelpExtension::Closer::operator()(void* handle) const {
    ::dlclose(handle);
}

HelpExtension::HelpExtension(const std::optional<fs::path>& path) {
    if (!path) {
        loadError_ = "no library";
        return;
    }
    library_.reset(::dlopen(path->c_str(), RTLD_NOW | RTLD_LOCAL));
    if (!library_)
        loadError_ = ::dlerror();
}

HelpExtension::~HelpExtension() = default;

void* HelpExtension::symbol(const char* name) const {
    return library_ ? ::dlsym(library_.get(), name) : nullptr;
}

void HelpExtension::start() {
    if (auto handler = as<Handler>(symbol("LDLLHANDLER")))
        wanted_ = handler(Notice::WhatMessages, 0, 0);
    if (wants(kWantsInitTerm))
        notify(Notice::Init);
}

void HelpExtension::notify(std::uint16_t code) {
    if (auto handler = as<Handler>(symbol("LDLLHANDLER")))
        (void)handler(code, 0, 0);
}

std::int16_t HelpExtension::registerFile(const std::string& name) {
    auto function = as<TextExport>(symbol("REGISTERFILE"));
    return function ? function(name.c_str()) : 0;
}

std::int16_t HelpExtension::displayText(std::int16_t topic) {
    auto function = as<NumberExport>(symbol("DISPLAYTEXT"));
    return function ? function(topic) : 0;
}

std::int16_t HelpExtension::call(const std::string& exportName) {
    auto function = as<PlainExport>(symbol(exportName.c_str()));
    return function ? function() : 0;
}

} // namespace pathwise::winhelp
