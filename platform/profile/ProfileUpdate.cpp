#include "profile/ProfileUpdate.h"

#include "profile/FileRewrite.h"

namespace pathwise::profile {

bool updateProfileFile(const std::filesystem::path& file,
                       const std::function<bool(IniText&)>& edit) {
    return rewriteFile(file, [&edit](const std::string& before) -> std::optional<std::string> {
        auto ini = IniText::parse(before);
        if (!edit(ini))
            return std::nullopt;
        return ini.serialise();
    });
}

} // namespace pathwise::profile
