#pragma once

// For a test program that links FailingAllocation.cpp, which replaces the
// allocation functions: allocations of the calling thread can be made to
// fail, as when memory runs out. Other threads allocate as usual.

#include <cstddef>

namespace pathwise::testing {

// Every allocation fails from now on, until allowAllocations().
void failAllocations();
// The next allocation of at least `atLeast` bytes fails; later ones do not.
void failNextAllocation(std::size_t atLeast = 1);
void allowAllocations();

} // namespace pathwise::testing
