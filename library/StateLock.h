#pragma once

// Holds the shared state's lock for one export's read-modify-write.
//
// The lock is a robust process-shared mutex: when the program that held it
// died in the middle of an export, the next program to take it repairs the
// state (makeConsistent) and marks the mutex consistent again, so every other
// program goes on working.
//
// Never keep a StateLock across a request to the desktop, a message box or
// a message sent to another program: while a program waits there it serves
// messages sent to its own windows, whose handlers may call an export and
// take this lock again (it is not recursive), and another program may be
// waiting for this one with the lock wanted.

#include "SharedArea.h"

namespace pathwise::lodestar {

class StateLock {
public:
    explicit StateLock(SharedArea& area);
    StateLock(StateLock&& other) noexcept;
    StateLock(const StateLock&) = delete;
    StateLock& operator=(const StateLock&) = delete;
    StateLock& operator=(StateLock&&) = delete;
    ~StateLock();

    // False only when the mutex cannot be recovered.
    bool held() const { return area_ != nullptr; }
    LibraryState& state() { return area_->state; }

private:
    SharedArea* area_ = nullptr;
};

} // namespace pathwise::lodestar
