#include "platform/Heap.h"

#include <cstdint>
#include <cstdlib>
#include <thread>

#include <sys/mman.h>
#include <unistd.h>

namespace platform {

namespace {
// The thread that fills the memory in, waited for at exit.
struct Filling {
    std::thread thread;
    ~Filling()
    {
        if (thread.joinable())
            thread.join();
    }
};
} // namespace

void prepareHeap(std::size_t bytes)
{
#ifdef MADV_POPULATE_WRITE
    // The C library's allocator serves a block this large from its own
    // mappings, and once one such block is given back it serves blocks up
    // to that size from the heap and keeps up to twice that free at the
    // heap's end instead of returning it: the block asked for next, just
    // smaller, grows the heap by its size, and given back it stays there,
    // free for what the start allocates.
    // (Held where the compiler must keep them: an allocation given back
    // unused may otherwise never be made.)
    const std::size_t page = std::size_t(::sysconf(_SC_PAGESIZE));
    if (bytes < 2 * page)
        return;
    static void* volatile held;
    held = std::malloc(bytes);
    std::free(held);
    held = std::malloc(bytes - page);
    void* block = held;
    if (!block)
        return;
    const std::uintptr_t from = (reinterpret_cast<std::uintptr_t>(block) + page - 1) & ~(page - 1);
    const std::uintptr_t to = (reinterpret_cast<std::uintptr_t>(block) + bytes - page) & ~(page - 1);
    std::free(block);
    if (to <= from)
        return;
    static Filling filling;
    if (filling.thread.joinable())
        return;
    // Memory the allocator has given back to the system by then is not filled.
    filling.thread = std::thread([from, to] { ::madvise(reinterpret_cast<void*>(from), to - from, MADV_POPULATE_WRITE); });
#else
    (void)bytes;
#endif
}

} // namespace platform
