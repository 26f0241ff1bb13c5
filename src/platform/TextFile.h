#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>
#include <optional>

// Text files as every file of the program uses them: UTF-8, one LF after
// each line when written; LF, CRLF or a lone CR accepted when read. A file
// whose bytes are not UTF-8 (written by an older program or an editor) is
// read as Latin-1, so every byte keeps its character and goes back as UTF-8.
// A file that holds a NUL byte is no text at all (a picture, another
// program's file, a damaged disk): it counts as unreadable, unless its
// reader keeps such bytes.
namespace platform {

// What reading a whole file found.
enum class FileReading {
    Missing,    // there is no such file: nothing to load
    Read,       // the whole text is there
    Unreadable, // it exists but could not be read completely
};

struct FileContents {
    FileReading reading = FileReading::Missing;
    QString text;
    // Why an unreadable file could not be read, in plain words.
    QString reason;
};

// What a NUL byte makes of a file: no text the program writes holds one,
// but a file the person chose to import or view is taken as it stands.
enum class NulBytes {
    Unreadable,
    Kept,
};

// Reads a regular file (or a link to one) whole. Anything else that stands
// under the name, a folder, a device or a pipe, is unreadable: opening it
// never waits and reading it never runs without end.
FileContents readTextFile(const QString& path, NulBytes nulBytes = NulBytes::Unreadable);

// The text of a file's bytes: UTF-8 when they are UTF-8, else Latin-1.
QString textOfBytes(const QByteArray& bytes);

class TextInputStream {
public:
    // The file's whole text, NUL bytes and all, or nothing when it is missing
    // or cannot be read.
    static std::optional<TextInputStream> open(const QString& path);
    // A stream over text already in memory.
    explicit TextInputStream(QString text);

    // The next line without its terminator; past the end, the empty text.
    QString readLine();
    QStringView readLineView();
    bool atEnd() const { return position_ >= text_.size(); }
    // Everything not yet read.
    QString readAll();

private:
    QString text_;
    qsizetype position_ = 0;
};

// The one way a whole file is saved: the bytes go to a new copy that replaces
// the file in one atomic step, so a failed or interrupted save leaves the
// previous file as it was. NUL bytes are left out, so what is saved is
// always text. On failure, why says why in plain words.
bool saveBytes(const QString& path, const QByteArray& bytes, QString* why = nullptr);
// The same for bytes handed over a piece at a time, in order: produce calls
// put with each piece, so a long file need never stand whole in memory.
using BytePieces = std::function<void(const std::function<void(QByteArrayView piece)>& put)>;
bool savePieces(const QString& path, const BytePieces& produce, QString* why = nullptr);
// Replaces the file with this text exactly.
bool saveText(const QString& path, QStringView text, QString* why = nullptr);
// Replaces the file with these lines, each followed by LF.
bool saveLines(const QString& path, const QStringList& lines, QString* why = nullptr);

// The lines of a text as one text, each followed by LF.
QString linesText(const QStringList& lines);

// Tests make reading or saving one file fail as the system would (root, who
// runs them, ignores permissions): with an error number, or, for reading,
// by running out of memory part-way.
namespace FileFaults {
void failReading(const QString& path, int error);
void runOutOfMemoryReading(const QString& path);
void failSaving(const QString& path, int error);
void clear();
// Asked by the data files' loader, which runs out of memory half-way then.
bool runsOutOfMemoryReading(const QString& path);
} // namespace FileFaults

} // namespace platform
