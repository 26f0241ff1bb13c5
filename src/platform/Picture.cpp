#include "platform/Picture.h"

#include "platform/Folders.h"

#include <QFileInfo>
#include <QHash>
#include <QImageReader>

#include <future>

namespace platform {

Picture::Picture(QImage image)
    : image_(image.convertToFormat(QImage::Format_ARGB32))
{
}

PictureRef Picture::create(int width, int height)
{
    QImage image(std::max(width, 0), std::max(height, 0), QImage::Format_ARGB32);
    // New pictures start white, the colour the program treats as background.
    image.fill(Qt::white);
    return std::make_shared<Picture>(image);
}

PictureRef Picture::fromImage(const QImage& image)
{
    return std::make_shared<Picture>(image);
}

void Picture::setTransparent(int mode)
{
    if (transparent_ != mode) {
        transparent_ = mode;
        changed();
    }
}

QImage& Picture::mask()
{
    if (mask_.isNull()) {
        mask_ = QImage(image_.size(), QImage::Format_ARGB32);
        mask_.fill(Qt::black);
        changed();
    }
    return mask_;
}

void Picture::setPixel(int x, int y, QRgb colour)
{
    if (x < 0 || y < 0 || x >= width() || y >= height())
        return;
    image_.setPixel(x, y, colour | 0xff000000u);
    changed();
}

void Picture::setMaskPixel(int x, int y, QRgb grey)
{
    if (x < 0 || y < 0 || x >= width() || y >= height())
        return;
    mask().setPixel(x, y, grey | 0xff000000u);
    changed();
}

QImage Picture::rendered() const
{
    QImage out = image_.convertToFormat(QImage::Format_ARGB32);
    const bool whiteClear = transparent_ == 1;
    const bool masked = !mask_.isNull();
    if (!whiteClear && !masked)
        return out;
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        const auto* maskLine = masked ? reinterpret_cast<const QRgb*>(mask_.constScanLine(y)) : nullptr;
        for (int x = 0; x < out.width(); ++x) {
            int alpha = qAlpha(line[x]);
            if (whiteClear && (line[x] & 0x00ffffffu) == 0x00ffffffu)
                alpha = 0;
            // The mask's grey level is how transparent the pixel is.
            if (maskLine && x < mask_.width())
                alpha = alpha * (255 - qGray(maskLine[x])) / 255;
            line[x] = qRgba(qRed(line[x]), qGreen(line[x]), qBlue(line[x]), alpha);
        }
    }
    return out;
}

const QPixmap& Picture::pixmap() const
{
    if (pixmapVersion_ != version_) {
        pixmap_ = QPixmap::fromImage(rendered());
        pixmapVersion_ = version_;
    }
    return pixmap_;
}

namespace Pictures {

namespace {
QHash<QString, PictureRef>& kept()
{
    static QHash<QString, PictureRef> pictures;
    return pictures;
}

// The bundle's pictures are read by the format their names give. Left to
// guess, the reader would load and ask every image plugin installed before
// it falls back on its own PNG reader, a cost every start would pay.
QImage readPicture(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    const QByteArray format = suffix == u"tif" ? QByteArrayLiteral("tiff")
                            : suffix == u"jpg" ? QByteArrayLiteral("jpeg")
                                                : suffix.toLatin1();
    QImageReader reader(path, format);
    reader.setAutoDetectImageFormat(false);
    QImage image = reader.read();
    // A file whose contents are not what its name says is read as before.
    return image.isNull() ? QImage(path) : image;
}

std::future<QHash<QString, QImage>>& readingAhead()
{
    static std::future<QHash<QString, QImage>> reading;
    return reading;
}

// The picture read ahead under the name, or a null image.
QImage takeReadAhead(const QString& fileName)
{
    static QHash<QString, QImage> read;
    if (readingAhead().valid())
        read.insert(readingAhead().get());
    return read.take(fileName);
}
} // namespace

PictureRef fromResources(const QString& fileName, bool transparent)
{
    if (const auto found = kept().constFind(fileName); found != kept().constEnd()) {
        if (transparent)
            (*found)->setTransparent(1);
        return *found;
    }
    const QString folder = Folders::resourcesFolder();
    if (folder.isEmpty())
        return nullptr;
    QImage image = takeReadAhead(fileName);
    if (image.isNull())
        image = readPicture(folder + u'/' + fileName);
    if (image.isNull())
        return nullptr;
    auto picture = Picture::fromImage(image);
    if (transparent)
        picture->setTransparent(1);
    kept().insert(fileName, picture);
    return picture;
}

void readAhead(const QStringList& fileNames)
{
    const QString folder = Folders::resourcesFolder();
    if (folder.isEmpty() || readingAhead().valid())
        return;
    readingAhead() = std::async(std::launch::async, [folder, fileNames] {
        QHash<QString, QImage> read;
        for (const QString& fileName : fileNames)
            read.insert(fileName, readPicture(folder + u'/' + fileName));
        return read;
    });
}

void finishReadingAhead()
{
    if (readingAhead().valid())
        readingAhead().wait();
}

} // namespace Pictures
} // namespace platform
