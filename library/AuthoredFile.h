#pragma once

// The files the word processor writes through the library, a project's
// [MAP] section and its keyword file. Each is written whole and at once (a
// reader sees the old contents or the new ones, never half a file), and
// serialised with every other program that writes it, the tracker's settings
// in the same project included.

#include <functional>
#include <string>

namespace pathwise::window {
class Application;
}

namespace pathwise::lodestar {

// Gives `edit` the file's bytes (empty for a new file) and writes what it
// makes of them. False when the file cannot be read or written (also for a
// null or empty name); it is then unchanged.
bool rewriteAuthoredFile(const char* fileName,
                         const std::function<std::string(const std::string&)>& edit);

// "Can't open file NAME" / "ERROR!".
void tellCannotOpen(window::Application* app, const char* fileName);

} // namespace pathwise::lodestar
