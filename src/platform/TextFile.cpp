/*
 * Reads whole files into text and saves text through a replacing copy, with a per-path fault table
 * checked first by both. readTextFile opens without blocking, accepts only regular files, reads to
 * the end and decodes through textOfBytes; TextInputStream hands that text out line by line.
 * saveBytes, saveText and saveLines all end in savePieces, which strips NUL bytes and commits a
 * QSaveFile.
 */
#include "platform/TextFile.h"

#include <QFile>
#include <QHash>
#include <QSaveFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <new>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {
// A planted fault: which operation it hits and the error number reported for it.
struct Fault {
    enum Kind { Reading, OutOfMemory, Saving } kind;
    int error = 0;
};

// One table for the whole program, made on first use; inserting a path again replaces its fault,
// so a path holds one kind at a time.
QHash<QString, Fault>& faults()
{
    static QHash<QString, Fault> table;
    return table;
}

// A fault planted for another kind of operation on the same path counts as none here.
std::optional<Fault> faultFor(const QString& path, Fault::Kind kind)
{
    const auto found = faults().constFind(path);
    if (found == faults().constEnd() || found->kind != kind)
        return std::nullopt;
    return *found;
}

QString errorText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

FileContents unreadable(const QString& reason)
{
    return {FileReading::Unreadable, QString(), reason};
}

// Reads what the descriptor holds to its end.
bool readToEnd(int descriptor, qint64 expectedSize, QByteArray& bytes, int& error)
{
    // Starts at the size fstat gave but keeps reading past it: a file reporting size 0 gets a
    // first 65536-byte buffer, and a file that grew meanwhile gets 65536 more bytes each time the
    // buffer fills.
    bytes.resize(qsizetype(expectedSize));
    qsizetype filled = 0;
    for (;;) {
        if (filled == bytes.size())
            bytes.resize(bytes.size() + 65536);
        const ssize_t got = ::read(descriptor, bytes.data() + filled, size_t(bytes.size() - filled));
        if (got < 0) {
            if (errno == EINTR)
                continue;
            error = errno;
            return false;
        }
        if (got == 0)
            break;
        filled += got;
    }
    // Cuts off the unused tail of the last growth: 70000 bytes read into a 131072-byte buffer
    // leaves 70000.
    bytes.truncate(filled);
    return true;
}
} // namespace

QString textOfBytes(const QByteArray& bytes)
{
    // Invalid UTF-8 falls back to Latin-1, which maps every byte to one character, so no byte is
    // lost.
    if (bytes.isValidUtf8())
        return QString::fromUtf8(bytes);
    return QString::fromLatin1(bytes);
}

FileContents readTextFile(const QString& path, NulBytes nulBytes)
{
    if (path.isEmpty())
        return {};
    if (const auto fault = faultFor(path, Fault::Reading))
        return unreadable(errorText(fault->error));
    const QByteArray name = QFile::encodeName(path);
    // Without O_NONBLOCK, opening a pipe would wait for a writer forever.
    const int descriptor = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (descriptor < 0) {
        // A missing file, or a missing folder on the way to it: nothing to load.
        if (errno == ENOENT || errno == ENOTDIR)
            return {};
        return unreadable(errorText(errno));
    }
    struct stat status {};
    // Each branch below fills contents, so a single close after them releases the descriptor.
    FileContents contents;
    if (::fstat(descriptor, &status) != 0) {
        contents = unreadable(errorText(errno));
    } else if (S_ISDIR(status.st_mode)) {
        contents = unreadable(QStringLiteral("it is a folder, not a file"));
    } else if (!S_ISREG(status.st_mode)) {
        contents = unreadable(QStringLiteral("it is not an ordinary file"));
    } else {
        // A buffer that cannot be allocated gives an unreadable result with a reason instead of
        // ending the program.
        try {
            QByteArray bytes;
            int error = 0;
            if (!readToEnd(descriptor, status.st_size, bytes, error))
                contents = unreadable(errorText(error));
            else if (nulBytes == NulBytes::Unreadable && std::memchr(bytes.constData(), 0, size_t(bytes.size())))
                contents = unreadable(QStringLiteral("it holds bytes that are not text"));
            else
                contents = {FileReading::Read, textOfBytes(bytes), QString()};
        } catch (const std::bad_alloc&) {
            contents = unreadable(QStringLiteral("there was not enough memory to read it"));
        }
    }
    ::close(descriptor);
    return contents;
}

std::optional<TextInputStream> TextInputStream::open(const QString& path)
{
    FileContents contents = readTextFile(path, NulBytes::Kept);
    if (contents.reading != FileReading::Read)
        return std::nullopt;
    return TextInputStream(std::move(contents.text));
}

TextInputStream::TextInputStream(QString text)
    : text_(std::move(text))
{
}

QStringView TextInputStream::readLineView()
{
    const qsizetype size = text_.size();
    if (position_ >= size)
        return {};
    const QChar* data = text_.constData();
    qsizetype end = position_;
    // A line ends at LF or CR, and CRLF counts as one terminator: "a\r\nb" gives "a" then "b",
    // while "a\r\rb" gives "a", an empty line, then "b".
    while (end < size && data[end] != u'\n' && data[end] != u'\r')
        ++end;
    const QStringView line(data + position_, end - position_);
    if (end < size && data[end] == u'\r' && end + 1 < size && data[end + 1] == u'\n')
        position_ = end + 2;
    else
        position_ = end + 1;
    // The view points into text_; an empty view past the end looks like an empty line, and atEnd
    // tells them apart.
    return line;
}

QString TextInputStream::readLine()
{
    return readLineView().toString();
}

QString TextInputStream::readAll()
{
    if (position_ >= text_.size())
        return {};
    QString rest = text_.mid(position_);
    position_ = text_.size();
    return rest;
}

bool saveBytes(const QString& path, const QByteArray& bytes, QString* why)
{
    return savePieces(path, [&bytes](const auto& put) { put(bytes); }, why);
}

bool savePieces(const QString& path, const BytePieces& produce, QString* why)
{
    // Every failure goes through fail, which fills why when it is given and returns false.
    const auto fail = [why](const QString& reason) {
        if (why)
            *why = reason;
        return false;
    };
    if (path.isEmpty())
        return fail(QStringLiteral("there is no place to save it"));
    if (const auto fault = faultFor(path, Fault::Saving))
        return fail(errorText(fault->error));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return fail(file.errorString());
    // Every reader of the program takes a file that holds a NUL byte for no
    // text at all, so a NUL character that reached a text (pasted, dropped,
    // imported) is left out: a save never writes a file the next start refuses.
    bool written = true;
    // Splits each piece at NUL bytes and writes the runs between them: "ab\0cd" writes "ab", skips
    // the NUL and writes "cd". After a short write, written stays false and later pieces are
    // skipped.
    produce([&](QByteArrayView piece) {
        while (written && !piece.isEmpty()) {
            const void* nul = std::memchr(piece.data(), 0, size_t(piece.size()));
            const qsizetype length = nul ? static_cast<const char*>(nul) - piece.data() : piece.size();
            written = file.write(piece.data(), length) == length;
            piece = piece.sliced(nul ? length + 1 : length);
        }
    });
    // A failed write discards the new copy, leaving the old file untouched.
    if (!written) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return fail(reason);
    }
    if (!file.commit())
        return fail(file.errorString());
    return true;
}

bool saveText(const QString& path, QStringView text, QString* why)
{
    return saveBytes(path, text.toUtf8(), why);
}

QString linesText(const QStringList& lines)
{
    // Reserves each line's length plus one for its LF, so the text is built without growing.
    qsizetype size = 0;
    for (const QString& line : lines)
        size += line.size() + 1;
    QString text;
    text.reserve(size);
    for (const QString& line : lines) {
        text += line;
        text += u'\n';
    }
    return text;
}

bool saveLines(const QString& path, const QStringList& lines, QString* why)
{
    return saveText(path, linesText(lines), why);
}

namespace FileFaults {
void failReading(const QString& path, int error)
{
    faults().insert(path, {Fault::Reading, error});
}

void runOutOfMemoryReading(const QString& path)
{
    faults().insert(path, {Fault::OutOfMemory, ENOMEM});
}

void failSaving(const QString& path, int error)
{
    faults().insert(path, {Fault::Saving, error});
}

void clear()
{
    faults().clear();
}

bool runsOutOfMemoryReading(const QString& path)
{
    return faultFor(path, Fault::OutOfMemory).has_value();
}
} // namespace FileFaults

} // namespace platform
