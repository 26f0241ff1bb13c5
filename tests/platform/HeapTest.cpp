#include "platform/Heap.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <thread>
#include <vector>

#include <sys/mman.h>
#include <unistd.h>

namespace {
// How many of the block's whole pages are in memory, found without touching it.
std::size_t residentPages(const void* block, std::size_t bytes)
{
    const std::size_t page = std::size_t(sysconf(_SC_PAGESIZE));
    const std::uintptr_t from = (reinterpret_cast<std::uintptr_t>(block) + page - 1) & ~(page - 1);
    const std::uintptr_t to = (reinterpret_cast<std::uintptr_t>(block) + bytes) & ~(page - 1);
    std::vector<unsigned char> resident((to - from) / page);
    if (mincore(reinterpret_cast<void*>(from), to - from, resident.data()) != 0)
        return 0;
    std::size_t count = 0;
    for (const unsigned char flag : resident)
        count += flag & 1;
    return count;
}
} // namespace

// Memory asked for after the heap was made ready is in place before the
// program first touches it; and it is memory like any other.
TEST(Heap, MemoryAskedForAfterItWasMadeReadyIsAlreadyInPlace)
{
    const std::size_t bytes = 1 << 20;
    platform::prepareHeap(2 << 20);
    auto* block = static_cast<unsigned char*>(std::malloc(bytes));
    ASSERT_NE(block, nullptr);
    const std::size_t pages = bytes / std::size_t(sysconf(_SC_PAGESIZE)) - 1;
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (residentPages(block, bytes) < pages && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_GE(residentPages(block, bytes), pages);
    for (std::size_t i = 0; i < bytes; ++i)
        block[i] = static_cast<unsigned char>(i);
    EXPECT_EQ(block[bytes - 1], static_cast<unsigned char>(bytes - 1));
    std::free(block);
}
