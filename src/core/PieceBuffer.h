#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <functional>

// A file's bytes gathered in pieces small enough to stay in the processor's
// cache, each handed over as it fills: a long table's file is written while
// it is made and never stands whole in memory.
class PieceBuffer {
public:
    using Put = std::function<void(QByteArrayView piece)>;
    explicit PieceBuffer(Put put);

    // Room for length more bytes, the piece handed over first if need be.
    char* makeRoom(qsizetype length);
    // The room's first length bytes now hold bytes of the file.
    void written(qsizetype length) { used_ += length; }
    void append(QByteArrayView bytes);
    // Hands over what is left, after the last bytes.
    void finish();

private:
    Put put_;
    QByteArray piece_;
    qsizetype used_ = 0;
};

// The bytes of count items handed to put in order, writeRange(first, end,
// put) writing those of items first to end - 1. Many items are cut into
// ranges whose bytes are made side by side on threads of their own, so
// writeRange must be safe to call from several threads at once: the first
// range goes to put as it is made, the bytes of the others wait in memory
// for their turn.
using RangeWriter = std::function<void(int first, int end, const PieceBuffer::Put& put)>;
void writeInRanges(int count, const RangeWriter& writeRange, const PieceBuffer::Put& put);
