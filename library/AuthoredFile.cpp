#include "AuthoredFile.h"

#include "TrackerLink.h"
#include "profile/FileRewrite.h"

namespace pathwise::lodestar {

bool rewriteAuthoredFile(const char* fileName,
                         const std::function<std::string(const std::string&)>& edit) {
    if (fileName == nullptr || *fileName == '\0')
        return false;
    return profile::rewriteFile(fileName, [&edit](const std::string& before) {
        return std::optional<std::string>(edit(before));
    });
}

void tellCannotOpen(window::Application* app, const char* fileName) {
    const std::string text = std::string("Can't open file ") + (fileName ? fileName : "");
    showNotice(app, text.c_str(), "ERROR!");
}

} // namespace pathwise::lodestar
