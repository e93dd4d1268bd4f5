#pragma once

// What a program asks of the common dialogs (choosing a file to open, choosing
// a colour) and what it gets back. The host shows them; see Host.h.

#include "window/Color.h"
#include "window/Message.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace pathwise::window {

struct OpenFileRequest {
    Hwnd owner = 0;
    // Pairs of a description and a pattern list, such as {"Help projects", "*.hpj"}.
    std::vector<std::pair<std::string, std::string>> filters;
    std::string initialName;
    std::string initialDir;
    std::string defaultExtension; // without the dot, added to a name that has none
    bool pathMustExist = false;
    bool fileMustExist = false;
};

struct OpenFileResult {
    bool ok = false;
    std::string path;
    // 0 when the user cancelled; otherwise why the dialog failed.
    int errorCode = 0;
};

using CustomColors = std::array<Color, 16>;

struct ColorRequest {
    Hwnd owner = 0;
    Color initial;
    CustomColors customColors{};
    bool fullOpen = false; // shows the part for custom colours at once
};

struct ColorResult {
    bool ok = false;
    Color color;
    CustomColors customColors{};
    int errorCode = 0;
};

} // namespace pathwise::window
