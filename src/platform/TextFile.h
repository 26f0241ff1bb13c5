#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

// Text files as every data file of the program uses them: UTF-8, one LF
// after each line when written; LF, CRLF or a lone CR accepted when read.
namespace platform {

class TextInputStream {
public:
    // The file's whole text, or nothing when it is missing or cannot be read.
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

// Replaces the file with these lines, each followed by LF, in one atomic step:
// a failed or interrupted save leaves the previous file as it was.
bool saveLines(const QString& path, const QStringList& lines);
// Replaces the file with this text exactly.
bool saveText(const QString& path, QStringView text);
bool saveBytes(const QString& path, const QByteArray& bytes);

} // namespace platform
