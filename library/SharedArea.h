#pragma once

// What the library keeps in the desktop's shared segment "LODESTAR": the
// state, its robust process-shared mutex, and the guard that initialises both
// exactly once, also when two programs attach at the same moment.
//
// The desktop hands the segment out zeroed when it makes it, so a fresh area
// reads "fresh" and the first program to claim it initialises it; every
// other program waits until it reads "ready". The desktop drops the segment
// after the last program holding it has gone, so the next program starts
// again from the initial values.

#include "LibraryState.h"

#include <cstdint>
#include <pthread.h>

namespace pathwise::lodestar {

inline constexpr const char* kSegmentName = "LODESTAR";

struct SharedArea {
    // Readiness and the initialiser's process id are used only through
    // std::atomic_ref, so the area stays a plain structure.
    std::uint32_t readiness;  // kFresh, kInitialising or kReady
    std::int32_t initialiser; // the process that claimed the initialisation
    std::uint32_t layout;     // kLayoutTag once ready: the same build of the layout
    pthread_mutex_t mutex;
    LibraryState state;
};

// Makes `area` ready for use: initialises it when this program is the first,
// else waits for the program that is. False when the area belongs to an
// incompatible build of the library or never became ready.
bool prepareSharedArea(SharedArea& area);

// Initialises an area that no other program can see (a scratch state).
void initialiseSharedArea(SharedArea& area);

} // namespace pathwise::lodestar
