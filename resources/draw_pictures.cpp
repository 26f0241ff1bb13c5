// Draws every picture the program shows into the folder given as argument.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>

namespace {

struct Picture {
    const char* name;
    int width;
    int height;
    QColor colour;
};

const Picture kPictures[] = {
    {"actionMenuButton.tif", 42, 26, Qt::gray}, {"AddButton.tif", 42, 26, Qt::gray},
    {"DeleteButton.tiff", 42, 26, Qt::gray}, {"RemoveButton.tif", 42, 26, Qt::gray},
    {"blackBar.tiff", 746, 26, Qt::black}, {"cal2.tiff", 32, 36, Qt::red},
    {"saveSource2.tiff", 39, 33, Qt::blue}, {"printItem3.tif", 39, 39, Qt::darkGray},
    {"emailIcon.tiff", 24, 22, Qt::blue}, {"webFileIcon.tif", 32, 32, Qt::blue},
    {"firstAid3.tif", 37, 35, Qt::red}, {"over2.tiff", 12, 12, Qt::red},
    {"caution2.tiff", 12, 12, QColor(255, 160, 0)}, {"zone2.tiff", 12, 12, Qt::green},
    {"low3.tiff", 12, 12, Qt::cyan}, {"under3.tiff", 12, 12, Qt::magenta},
    {"QBKiconMed3.tif", 58, 64, Qt::darkBlue}, {"QBKicon128.tiff", 128, 128, Qt::darkBlue},
    {"printer4.tiff", 45, 35, Qt::darkGray}, {"bathroomscale3.tif", 30, 32, Qt::darkGray},
    {"firstAid.png", 48, 48, Qt::red}, {"folderFiles.png", 48, 48, Qt::blue},
    {"graphIcon.png", 48, 48, Qt::darkGreen}, {"iCal.png", 48, 48, Qt::red},
    {"log.png", 48, 48, Qt::darkYellow}, {"gear48.png", 48, 48, Qt::gray},
    {"headings.jpg", 744, 46, Qt::black},
};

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
        QImage image(picture.width, picture.height, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(picture.colour);
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(QRectF(1, 1, picture.width - 2, picture.height - 2));
        painter.end();
        const QString path = folder + u'/' + QString::fromLatin1(picture.name);
        if (!image.save(path)) {
            std::fprintf(stderr, "could not write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
