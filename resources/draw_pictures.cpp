// Draws every picture the program shows into the folder given as argument.
#include "drawing/Pictures.h"

#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QPainter>

#include <cstdio>

namespace {

enum class Backdrop {
    // White is the picture's transparent colour: the background is pure white
    // and no pixel of the drawing is.
    WhiteKey,
    // The drawing covers the whole picture.
    Opaque,
    // A real alpha channel (the toolbar's PNG icons).
    Alpha,
};

using DrawFunction = void (*)(QPainter&, const QSizeF&);

struct Picture {
    const char* name;
    int width;
    int height;
    Backdrop backdrop;
    DrawFunction draw;
};

using namespace drawing;

const Picture kPictures[] = {
    {"over2.tiff", 12, 12, Backdrop::WhiteKey, drawTooHighLight},
    {"caution2.tiff", 12, 12, Backdrop::WhiteKey, drawHighLight},
    {"zone2.tiff", 12, 12, Backdrop::WhiteKey, drawTargetZoneLight},
    {"low3.tiff", 12, 12, Backdrop::WhiteKey, drawLowLight},
    {"under3.tiff", 12, 12, Backdrop::WhiteKey, drawTooLowLight},
    {"AddButton.tif", 42, 26, Backdrop::WhiteKey, drawAddButton},
    {"RemoveButton.tif", 42, 26, Backdrop::WhiteKey, drawRemoveButton},
    {"DeleteButton.tiff", 42, 26, Backdrop::WhiteKey, drawDeleteButton},
    {"actionMenuButton.tif", 42, 26, Backdrop::WhiteKey, drawActionMenuButton},
    {"cal2.tiff", 32, 36, Backdrop::WhiteKey, drawInsertDate},
    {"printItem3.tif", 39, 39, Backdrop::WhiteKey, drawPrintItem},
    {"saveSource2.tiff", 39, 33, Backdrop::WhiteKey, drawSaveToDisk},
    {"emailIcon.tiff", 24, 22, Backdrop::WhiteKey, drawEnvelope},
    {"firstAid3.tif", 37, 35, Backdrop::WhiteKey, drawFirstAidKitButton},
    {"printer4.tiff", 45, 35, Backdrop::WhiteKey, drawGraphPrinter},
    {"bathroomscale3.tif", 30, 32, Backdrop::WhiteKey, drawBathroomScale},
    {"webFileIcon.tif", 32, 32, Backdrop::WhiteKey, drawWebLink},
    {"blackBar.tiff", 746, 26, Backdrop::Opaque, drawBlackBar},
    {"QBKiconMed3.tif", 58, 64, Backdrop::WhiteKey, drawApplicationIcon},
    {"QBKicon128.tiff", 128, 128, Backdrop::WhiteKey, drawApplicationIcon},
    {"folderFiles.png", 48, 48, Backdrop::Alpha, drawFolderWithFiles},
    {"gear48.png", 48, 48, Backdrop::Alpha, drawHeadingsGear},
    {"log.png", 48, 48, Backdrop::Alpha, drawLogNotebook},
    {"firstAid.png", 48, 48, Backdrop::Alpha, drawFirstAidToolbar},
    {"graphIcon.png", 48, 48, Backdrop::Alpha, drawLineChart},
    {"iCal.png", 48, 48, Backdrop::Alpha, drawDayPage},
    {"headings.jpg", 744, 46, Backdrop::Opaque, drawHeadingsMiniature},
};

// Edges of a white-keyed picture are blended toward this mid tone instead of
// white, so they leave no pale halo on the window or on a blue row stripe;
// pixels covered less than kKeyCoverage stay white, that is transparent.
const QColor kEdgeTone(196, 204, 216);
constexpr int kKeyCoverage = 80;

QRgb keyedPixel(QRgb drawn)
{
    const int coverage = qAlpha(drawn);
    if (coverage < kKeyCoverage)
        return qRgb(255, 255, 255);
    const auto channel = [coverage](int premultiplied, int tone) {
        return premultiplied + (255 - coverage) * tone / 255;
    };
    const int red = channel(qRed(drawn), kEdgeTone.red());
    const int green = channel(qGreen(drawn), kEdgeTone.green());
    const int blue = channel(qBlue(drawn), kEdgeTone.blue());
    if (red >= 255 && green >= 255 && blue >= 255)
        return qRgb(254, 254, 254);
    return qRgb(red, green, blue);
}

QImage finished(const QImage& drawn, Backdrop backdrop)
{
    switch (backdrop) {
    case Backdrop::Alpha:
        return drawn.convertToFormat(QImage::Format_ARGB32);
    case Backdrop::Opaque: {
        QImage flat(drawn.size(), QImage::Format_RGB32);
        flat.fill(Qt::white);
        QPainter painter(&flat);
        painter.drawImage(0, 0, drawn);
        return flat;
    }
    case Backdrop::WhiteKey:
        break;
    }
    QImage keyed(drawn.size(), QImage::Format_RGB32);
    for (int y = 0; y < drawn.height(); ++y) {
        const auto* source = reinterpret_cast<const QRgb*>(drawn.constScanLine(y));
        auto* target = reinterpret_cast<QRgb*>(keyed.scanLine(y));
        for (int x = 0; x < drawn.width(); ++x)
            target[x] = keyedPixel(source[x]);
    }
    return keyed;
}

QImage drawn(const Picture& picture)
{
    QImage canvas(picture.width, picture.height, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    picture.draw(painter, QSizeF(picture.width, picture.height));
    painter.end();
    return finished(canvas, picture.backdrop);
}

bool written(const QImage& image, const QString& path)
{
    QImageWriter writer(path);
    if (path.endsWith(u".jpg"))
        writer.setQuality(95);
    // TIFF pictures stay uncompressed, so the program reads them itself,
    // without the TIFF library (platform/Picture.cpp).
    else if (path.endsWith(u".tif") || path.endsWith(u".tiff"))
        writer.setCompression(0);
    if (!writer.write(image)) {
        std::fprintf(stderr, "could not write %s: %s\n", qPrintable(path), qPrintable(writer.errorString()));
        return false;
    }
    // The format plugins are loaded at run time; a picture that does not load
    // back at its size would show as nothing in the program.
    const QImage loaded(path);
    if (loaded.size() != image.size()) {
        std::fprintf(stderr, "%s does not load back at %dx%d\n", qPrintable(path), image.width(), image.height());
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: draw_pictures <folder>\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    for (const Picture& picture : kPictures) {
        if (!written(drawn(picture), folder + u'/' + QString::fromLatin1(picture.name)))
            return 1;
    }
    return 0;
}
