/*
 * Collects output in a 64 KiB piece that is handed to a callback whenever the next write would
 * overflow it. Callers write through makeRoom followed by written, or through append. finish must
 * come at the end, or the last bytes are never handed over. writeInRanges spreads large item
 * counts over up to four threads. It keeps the output in item order by sending the caller's own
 * range first and then each thread's pieces in range order.
 */
#include "core/PieceBuffer.h"

#include <algorithm>
#include <future>
#include <thread>
#include <vector>

namespace {
constexpr qsizetype kPieceSize = 64 * 1024;
// Fewer items than this are made on the caller's thread alone: starting a
// thread costs more than they take.
constexpr int kItemsPerRange = 16384;
constexpr unsigned kMostRanges = 4;
} // namespace

PieceBuffer::PieceBuffer(Put put) : put_(std::move(put))
{
    piece_.resize(kPieceSize);
}

char* PieceBuffer::makeRoom(qsizetype length)
{
    if (used_ + length > piece_.size()) {
        finish();
        // A write longer than the piece grows the piece to that length, and it keeps that size
        // afterwards.
        if (length > piece_.size())
            piece_.resize(length);
    }
    // The pointer holds only until the next makeRoom, which may hand the piece over or resize it.
    return piece_.data() + used_;
}

void PieceBuffer::append(QByteArrayView bytes)
{
    std::copy_n(bytes.data(), bytes.size(), makeRoom(bytes.size()));
    written(bytes.size());
}

void PieceBuffer::finish()
{
    if (used_ > 0)
        put_(QByteArrayView(piece_.constData(), used_));
    used_ = 0;
}

void writeInRanges(int count, const RangeWriter& writeRange, const PieceBuffer::Put& put)
{
    // Example: 100000 items on eight cores give min(8, 6, 4) = 4 ranges, while fewer than 32768
    // items give at most one range, written directly; a hardware_concurrency of 0 also gives one.
    const unsigned ranges = std::min({std::thread::hardware_concurrency(), unsigned(count / kItemsPerRange), kMostRanges});
    if (ranges <= 1) {
        writeRange(0, count, put);
        return;
    }
    // The 64-bit product keeps count times range from overflowing; 100000 items in 4 ranges start
    // at 0, 25000, 50000 and 75000, and the last range ends at 100000.
    const auto firstOf = [count, ranges](unsigned range) { return int(qint64(count) * range / ranges); };
    std::vector<std::future<std::vector<QByteArray>>> later;
    for (unsigned range = 1; range < ranges; ++range) {
        // writeRange and firstOf are captured by reference; they outlive the threads because every
        // get below runs before the function returns.
        later.push_back(std::async(std::launch::async, [&writeRange, &firstOf, range] {
            std::vector<QByteArray> pieces;
            writeRange(firstOf(range), firstOf(range + 1),
                       [&pieces](QByteArrayView piece) { pieces.emplace_back(piece.data(), piece.size()); });
            return pieces;
        }));
    }
    writeRange(0, firstOf(1), put);
    for (auto& range : later) {
        // get waits for that range's thread, so the ranges reach put in order, and an exception
        // thrown in a thread is rethrown here.
        for (const QByteArray& piece : range.get())
            put(piece);
    }
}
