#include "core/PieceBuffer.h"

#include <gtest/gtest.h>

#include <mutex>
#include <set>
#include <thread>

namespace {
// Item i as a line of its number, with a long line now and then that needs
// more room than a piece holds.
void writeItems(int first, int end, const PieceBuffer::Put& put)
{
    PieceBuffer pieces(put);
    for (int item = first; item < end; ++item) {
        const QByteArray line = item % 25000 == 7 ? QByteArray(100000, 'x') + '\n' : QByteArray::number(item) + '\n';
        pieces.append(line);
    }
    pieces.finish();
}
} // namespace

// Whatever ranges the items are cut into and whichever finishes first, the
// bytes come out in the items' order, none twice and none missing.
TEST(PieceBuffer, RangesMadeSideBySideComeOutInOrder)
{
    for (const int count : {0, 1, 16383, 100003}) {
        SCOPED_TRACE(count);
        QByteArray expected;
        writeItems(0, count, [&expected](QByteArrayView piece) { expected.append(piece); });

        std::set<std::thread::id> threads;
        std::mutex threadsHeld;
        QByteArray bytes;
        writeInRanges(
            count,
            [&](int first, int end, const PieceBuffer::Put& put) {
                {
                    const std::lock_guard hold(threadsHeld);
                    threads.insert(std::this_thread::get_id());
                }
                writeItems(first, end, put);
            },
            [&bytes](QByteArrayView piece) { bytes.append(piece); });
        EXPECT_TRUE(bytes == expected);
        if (count > 100000 && std::thread::hardware_concurrency() > 1) {
            EXPECT_GT(threads.size(), 1u);
        }
    }
}
