/*
 * Keeps each picture's pixels in ARGB32 with a version counter that each change bumps, so pixmap()
 * rebuilds its cached drawing only after a change. rendered() turns the white-transparency mode
 * and the grey mask into alpha on a copy. Pictures::fromResources loads bundle images once by file
 * name into a cache that lasts the process. It reads plain TIFF files with its own strip reader
 * and reads the others in their suffix's format without probing plugins.
 */
#include "platform/Picture.h"

#include "platform/Folders.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>

#include <algorithm>
#include <optional>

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
    // The version moves only on a real change, so the cached pixmap is not rebuilt needlessly.
    if (transparent_ != mode) {
        transparent_ = mode;
        changed();
    }
}

QImage& Picture::mask()
{
    if (mask_.isNull()) {
        mask_ = QImage(image_.size(), QImage::Format_ARGB32);
        // All black leaves every pixel opaque, so a new mask changes nothing drawn.
        mask_.fill(Qt::black);
        changed();
    }
    return mask_;
}

void Picture::setPixel(int x, int y, QRgb colour)
{
    if (x < 0 || y < 0 || x >= width() || y >= height())
        return;
    // Pixels set here are made opaque; transparency comes from mode 1 and the mask.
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
            // Only pure white counts, whatever its alpha; 0xfefefe stays drawn.
            if (whiteClear && (line[x] & 0x00ffffffu) == 0x00ffffffu)
                alpha = 0;
            // The mask's grey level is how transparent the pixel is.
            if (maskLine && x < mask_.width())
                alpha = alpha * (255 - qGray(maskLine[x])) / 255;
            // Worked: an opaque pixel under mask grey 128 keeps alpha 255*(255-128)/255 = 127;
            // pixels past the mask's width keep the alpha they had.
            line[x] = qRgba(qRed(line[x]), qGreen(line[x]), qBlue(line[x]), alpha);
        }
    }
    return out;
}

const QPixmap& Picture::pixmap() const
{
    // pixmapVersion_ starts unlike the initial version 0, so the first call builds the pixmap.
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
    // Entries are never removed, so a loaded picture lives until the process ends and every caller
    // of a name shares one object.
    static QHash<QString, PictureRef> pictures;
    return pictures;
}

// The bundle's TIFF pictures are plain: 8-bit RGB, uncompressed, in strips.
// Read here, they need neither the TIFF image plugin nor the libraries it
// loads, which would cost a start more than all its pictures together. Any
// other TIFF gives a null image, for the plugin to read.
QImage readPlainTiff(const QByteArray& bytes)
{
    const auto* data = reinterpret_cast<const uchar*>(bytes.constData());
    const qsizetype size = bytes.size();
    // The header must begin with "II" (little-endian) or "MM" (big-endian) followed by 42 in that
    // byte order.
    if (size < 8 || !((data[0] == 'I' && data[1] == 'I' && data[2] == 42 && data[3] == 0)
                      || (data[0] == 'M' && data[1] == 'M' && data[2] == 0 && data[3] == 42)))
        return {};
    const bool little = data[0] == 'I';
    // Reads an unsigned integer of width bytes at an offset in the file's byte order, or nothing
    // when it would run past the end; little-endian 08 00 gives 8.
    const auto number = [&](qint64 at, int width) -> std::optional<quint32> {
        if (at < 0 || at + width > size)
            return std::nullopt;
        quint32 value = 0;
        for (int k = 0; k < width; ++k)
            value |= quint32(data[at + (little ? k : width - 1 - k)]) << (8 * k);
        return value;
    };
    // Only the first directory, whose offset sits at byte 4, is read.
    const std::optional<quint32> directory = number(4, 4);
    const std::optional<quint32> entries = directory ? number(*directory, 2) : std::nullopt;
    if (!entries)
        return {};
    // Each field's values: in the entry when they fit in its four bytes, else where it points.
    struct Field {
        quint32 type = 0;
        quint32 count = 0;
        qint64 at = 0;
    };
    QHash<quint32, Field> fields;
    for (quint32 k = 0; k < *entries; ++k) {
        const qint64 entry = qint64(*directory) + 2 + 12 * qint64(k);
        const auto tag = number(entry, 2), type = number(entry + 2, 2), count = number(entry + 4, 4);
        // Only fields of types 3 and 4, two- and four-byte integers, are kept; any other type is
        // skipped.
        if (!tag || !type || !count || (*type != 3 && *type != 4))
            continue;
        const qint64 bytesOfValues = qint64(*count) * (*type == 3 ? 2 : 4);
        // Values taking four bytes or fewer sit in the entry's last four bytes, at entry + 8.
        const std::optional<quint32> pointer = bytesOfValues > 4 ? number(entry + 8, 4) : std::optional<quint32>(0);
        if (!pointer)
            return {};
        fields.insert(*tag, {*type, *count, bytesOfValues > 4 ? qint64(*pointer) : entry + 8});
    }
    // An absent field gives the default passed in; an index past the field's count gives nothing,
    // which fails every check below.
    const auto value = [&](quint32 tag, quint32 index, quint32 absent) -> std::optional<quint32> {
        const auto found = fields.constFind(tag);
        if (found == fields.constEnd())
            return absent;
        if (index >= found->count)
            return std::nullopt;
        const int width = found->type == 3 ? 2 : 4;
        return number(found->at + qint64(index) * width, width);
    };
    const std::optional<quint32> width = value(256, 0, 0), height = value(257, 0, 0);
    const quint32 absent = 0xffffffffu;
    if (!width || !height || *width == 0 || *height == 0 || *width > 16384 || *height > 16384
        || value(259, 0, 1) != 1u || value(262, 0, absent) != 2u || value(277, 0, 1) != 3u
        || value(284, 0, 1) != 1u || value(274, 0, 1) != 1u || fields.contains(338))
        return {};
    // A missing field 258 gives count 0 and then the default 1, which is not 8, so that field must
    // be present.
    const bool oneDepthForAll = fields.value(258).count == 1;
    for (quint32 sample = 0; sample < 3; ++sample)
        if (value(258, oneDepthForAll ? 0 : sample, 1) != 8u)
            return {};
    const std::optional<quint32> rowsPerStrip = value(278, 0, absent);
    if (!rowsPerStrip || *rowsPerStrip == 0 || !fields.contains(273) || !fields.contains(279))
        return {};
    // Traced: a height of 100 with 32 rows per strip needs 4 strips; an absent field 278 gives
    // stripRows equal to the height and one strip.
    const quint32 stripRows = std::min(*rowsPerStrip, *height);
    const quint32 strips = (*height + stripRows - 1) / stripRows;
    if (fields.value(273).count != strips || fields.value(279).count != strips)
        return {};
    const qint64 rowBytes = qint64(*width) * 3;
    QImage image(int(*width), int(*height), QImage::Format_RGB32);
    if (image.isNull())
        return {};
    for (quint32 row = 0; row < *height; ++row) {
        const quint32 strip = row / stripRows;
        const std::optional<quint32> offset = value(273, strip, 0), length = value(279, strip, 0);
        const qint64 first = offset ? qint64(*offset) + qint64(row % stripRows) * rowBytes : -1;
        // Each row must fit inside both the file and its strip's stated length.
        if (!offset || !length || first < 0 || first + rowBytes > size
            || first + rowBytes > qint64(*offset) + qint64(*length))
            return {};
        const uchar* in = data + first;
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(int(row)));
        for (quint32 x = 0; x < *width; ++x, in += 3)
            out[x] = qRgb(in[0], in[1], in[2]);
    }
    return image;
}

// The bundle's pictures are read by the format their names give. Left to
// guess, the reader would load and ask every image plugin installed before
// it falls back on its own PNG reader, a cost every start would pay.
QImage readPicture(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == u"tif" || suffix == u"tiff") {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            if (QImage plain = readPlainTiff(file.readAll()); !plain.isNull())
                return plain;
    }
    // tif and jpg are renamed to the format names Qt's image readers use; other suffixes pass as
    // they are.
    const QByteArray format = suffix == u"tif" ? QByteArrayLiteral("tiff")
                            : suffix == u"jpg" ? QByteArrayLiteral("jpeg")
                                                : suffix.toLatin1();
    QImageReader reader(path, format);
    reader.setAutoDetectImageFormat(false);
    QImage image = reader.read();
    // A file whose contents are not what its name says is read as before.
    return image.isNull() ? QImage(path) : image;
}
} // namespace

PictureRef fromResources(const QString& fileName, bool transparent)
{
    if (const auto found = kept().constFind(fileName); found != kept().constEnd()) {
        // A hit switches mode 1 on for every holder of the shared picture; passing false never
        // turns it off.
        if (transparent)
            (*found)->setTransparent(1);
        return *found;
    }
    const QString folder = Folders::resourcesFolder();
    // Failures are not cached, so the next call tries the file again.
    if (folder.isEmpty())
        return nullptr;
    const QImage image = readPicture(folder + u'/' + fileName);
    if (image.isNull())
        return nullptr;
    auto picture = Picture::fromImage(image);
    if (transparent)
        picture->setTransparent(1);
    kept().insert(fileName, picture);
    return picture;
}

} // namespace Pictures
} // namespace platform
