#include "platform/TextFile.h"

#include <QFile>
#include <QSaveFile>

namespace platform {

std::optional<TextInputStream> TextInputStream::open(const QString& path)
{
    if (path.isEmpty())
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return TextInputStream(QString::fromUtf8(bytes));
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
    while (end < size && data[end] != u'\n' && data[end] != u'\r')
        ++end;
    const QStringView line(data + position_, end - position_);
    if (end < size && data[end] == u'\r' && end + 1 < size && data[end + 1] == u'\n')
        position_ = end + 2;
    else
        position_ = end + 1;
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

bool saveBytes(const QString& path, const QByteArray& bytes)
{
    if (path.isEmpty())
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

bool saveText(const QString& path, QStringView text)
{
    return saveBytes(path, text.toUtf8());
}

bool saveLines(const QString& path, const QStringList& lines)
{
    qsizetype size = 0;
    for (const QString& line : lines)
        size += line.size() + 1;
    QString text;
    text.reserve(size);
    for (const QString& line : lines) {
        text += line;
        text += u'\n';
    }
    return saveText(path, text);
}

} // namespace platform
