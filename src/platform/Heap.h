#pragma once

#include <cstddef>

namespace platform {

// Makes the next `bytes` of the main heap ready ahead: the memory a start
// is about to ask for, taken from the system in one go on a thread of its
// own rather than a page at a time, each page's first touch a fault, as the
// start runs. Call it first thing in main, before other threads exist.
// Changes nothing that the program can see: where the system cannot do it
// the memory simply comes as before.
void prepareHeap(std::size_t bytes);

} // namespace platform
