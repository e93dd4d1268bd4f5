#pragma once

// The eight exports of the LODESTAR library that the tracker calls, bound by
// name when the tracker starts. The library is the file of its soname
// (LODESTAR_LIBRARY_FILE, liblodestar.so.N) in the lib directory beside the
// program's bin directory, or the file that PATHWISE_LODESTAR names.

#include "lodestar.h"

#include <string>

namespace pathwise::tracker {

struct LibraryImports {
    const char* (*GETHFNAME)() = nullptr;
    int16_t (*MONITORSELECT)(int16_t) = nullptr;
    int16_t (*GETHELPSELECT)() = nullptr;
    int16_t (*FOCUSTRACKER)(int16_t) = nullptr;
    const char* (*SETTOPICNUM)(const char*) = nullptr;
    int16_t (*SIGNALDLL)(int16_t) = nullptr;
    LodestarWindow (*SETLISTWINDOW)(LodestarWindow) = nullptr;
    const char* (*READSEARCHTOPIC)() = nullptr;

    bool complete() const;
};

// The bound exports. Before BindLodestar, the exports already present in the
// program (a test linked with the library) are taken on first use.
const LibraryImports& Lodestar();

// Loads the library and binds the eight exports; on failure `error` tells
// what is missing and nothing is bound.
bool BindLodestar(std::string& error);

} // namespace pathwise::tracker
