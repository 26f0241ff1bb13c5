#pragma once

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QString>

#include <memory>

namespace platform {

class Picture;
// Pictures are shared: a control that shows a picture holds the same object
// as everyone else who holds it, and "is this the picture shown" compares
// these references, never the pixels.
using PictureRef = std::shared_ptr<Picture>;

// A 32-bit picture with the two ways of leaving pixels undrawn that the
// program uses: transparency mode 1 (pure white pixels are not drawn) and an
// optional grey mask (white fully transparent, black opaque).
class Picture {
public:
    explicit Picture(QImage image);
    static PictureRef create(int width, int height);
    static PictureRef fromImage(const QImage& image);

    int width() const { return image_.width(); }
    int height() const { return image_.height(); }

    // The pixels as stored; changing them through here needs changed().
    QImage& image() { return image_; }
    const QImage& image() const { return image_; }
    void changed() { ++version_; }

    int transparent() const { return transparent_; }
    void setTransparent(int mode);

    bool hasMask() const { return !mask_.isNull(); }
    // The mask, made on first use: all black (everything opaque).
    QImage& mask();

    QRgb pixel(int x, int y) const { return image_.pixel(x, y); }
    void setPixel(int x, int y, QRgb colour);
    void setMaskPixel(int x, int y, QRgb grey);

    // The picture as it is drawn, with transparency and mask applied.
    const QPixmap& pixmap() const;
    QImage rendered() const;

private:
    QImage image_;
    QImage mask_;
    int transparent_ = 0;
    quint64 version_ = 0;
    mutable quint64 pixmapVersion_ = ~quint64(0);
    mutable QPixmap pixmap_;
};

namespace Pictures {

// A picture of the application folder's Resources, loaded by file name on
// first use and kept; null while the file cannot be read (tried again at the
// next use). transparent switches mode 1 on for the kept picture.
PictureRef fromResources(const QString& fileName, bool transparent = false);

} // namespace Pictures
} // namespace platform
