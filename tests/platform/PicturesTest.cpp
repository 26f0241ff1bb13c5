/*
 * Checks the pictures the program ships in its resources folder. Each must load at its listed
 * size, and platform::Pictures must read it to the same pixels QImage's own format detection
 * gives. Lights and white-keyed pictures must sit on pure white. Lights must also be round, dark
 * at the rim and far apart in colour even under simulated colour blindness. Toolbar icons need
 * real alpha, and buttons and bands must fill their width. The last test points the contents
 * folder at a temporary folder to check the TIFF fallback to the image plugin.
 */
#include "platform/Folders.h"
#include "platform/Picture.h"

#include <QDir>
#include <QImage>
#include <QImageWriter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <string>

namespace {

// One expected resource: its file name in the resources folder and its size in pixels.
struct ExpectedPicture {
    const char* name;
    int width;
    int height;
};

using Family = std::span<const ExpectedPicture>;

// The colour test indexes this array in order and assumes exactly five lights.
const ExpectedPicture kLights[] = {
    {"over2.tiff", 12, 12}, {"caution2.tiff", 12, 12}, {"zone2.tiff", 12, 12}, {"low3.tiff", 12, 12},
    {"under3.tiff", 12, 12},
};

// Pictures whose white pixels the program leaves undrawn.
const ExpectedPicture kWhiteKeyed[] = {
    {"cal2.tiff", 32, 36}, {"printItem3.tif", 39, 39}, {"saveSource2.tiff", 39, 33}, {"emailIcon.tiff", 24, 22},
    {"firstAid3.tif", 37, 35}, {"printer4.tiff", 45, 35}, {"bathroomscale3.tif", 30, 32},
    {"webFileIcon.tif", 32, 32}, {"QBKiconMed3.tif", 58, 64}, {"QBKicon128.tiff", 128, 128},
};

const ExpectedPicture kButtons[] = {
    {"AddButton.tif", 42, 26}, {"RemoveButton.tif", 42, 26}, {"DeleteButton.tiff", 42, 26},
    {"actionMenuButton.tif", 42, 26},
};

const ExpectedPicture kToolbarIcons[] = {
    {"folderFiles.png", 48, 48}, {"gear48.png", 48, 48}, {"log.png", 48, 48}, {"firstAid.png", 48, 48},
    {"graphIcon.png", 48, 48}, {"iCal.png", 48, 48},
};

const ExpectedPicture kBands[] = {{"blackBar.tiff", 746, 26}, {"headings.jpg", 744, 46}};

// Reads with QImage's format detection; a missing or unreadable file yields a null image, which
// the size test asserts against.
QImage resourcePicture(const char* name)
{
    return QImage(platform::Folders::resourcesFolder() + u'/' + QString::fromLatin1(name));
}

bool isWhite(QRgb pixel)
{
    // Masks off alpha, so a transparent white pixel counts as white too.
    return (pixel & 0xFFFFFF) == 0xFFFFFF;
}

using Colour = std::array<double, 3>;

double linear(double channel)
{
    channel /= 255;
    // sRGB decoding from 0..255 to linear 0..1: 255 gives 1, and 10 falls in the straight segment,
    // giving about 0.003.
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

// CIE L*a*b* of a colour given in linear RGB.
Colour lab(const Colour& linearRgb)
{
    const auto [r, g, b] = linearRgb;
    // Dividing by the white point's X and Z maps linear white (1, 1, 1) to x, y and z near 1, so
    // it lands at L 100 with a and b near 0.
    const double x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047;
    const double y = 0.2126 * r + 0.7152 * g + 0.0722 * b;
    const double z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883;
    // Below the threshold a straight line replaces the cube root; at 0 it gives 16/116, so black
    // comes out at L 0.
    const auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116; };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

double distance(const Colour& a, const Colour& b)
{
    // Plain Euclidean distance in Lab; the colour test demands more than 25 between every pair of
    // lights.
    return std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
}

// How a colour looks without working red or green cones (Viénot, Brettel and
// Mollon's simulation in linear RGB).
using Vision = std::array<std::array<double, 3>, 3>;
const Vision kNormal = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
// The identical first two rows give equal red and green outputs.
const Vision kProtanopia = {{{0.11238, 0.88762, 0}, {0.11238, 0.88762, 0}, {0.00401, -0.00401, 1}}};
const Vision kDeuteranopia = {{{0.29275, 0.70725, 0}, {0.29275, 0.70725, 0}, {-0.02234, 0.02234, 1}}};

Colour seen(const Colour& linearRgb, const Vision& vision)
{
    Colour result {};
    // Each output channel is one matrix row applied to the input; clamping to 0..1 catches the
    // small negative or over-one results that the negative coefficients can give.
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column)
            result[row] += vision[row][column] * linearRgb[column];
        result[row] = std::clamp(result[row], 0.0, 1.0);
    }
    return lab(result);
}

// The average colour of a light's own (non-white) pixels, in linear RGB.
Colour lightColour(const QImage& light)
{
    Colour sum {};
    int count = 0;
    for (int y = 0; y < light.height(); ++y) {
        for (int x = 0; x < light.width(); ++x) {
            const QRgb pixel = light.pixel(x, y);
            if (isWhite(pixel))
                continue;
            sum[0] += linear(qRed(pixel));
            sum[1] += linear(qGreen(pixel));
            sum[2] += linear(qBlue(pixel));
            ++count;
        }
    }
    // The max with 1 turns an all-white image into black instead of dividing by zero.
    for (double& channel : sum)
        channel /= std::max(count, 1);
    return sum;
}

bool touchesWhite(const QImage& image, int x, int y)
{
    for (const auto& [dx, dy] : {std::pair(-1, 0), std::pair(1, 0), std::pair(0, -1), std::pair(0, 1)}) {
        const QPoint neighbour(x + dx, y + dy);
        // Positions outside the image count as white, so every border pixel touches white.
        if (!image.valid(neighbour) || isWhite(image.pixel(neighbour)))
            return true;
    }
    return false;
}

} // namespace

TEST(Pictures, EveryPictureLoadsAtItsSize)
{
    int checked = 0;
    for (Family family : {Family(kLights), Family(kWhiteKeyed), Family(kButtons),
             Family(kToolbarIcons), Family(kBands)}) {
        for (const ExpectedPicture& expected : family) {
            SCOPED_TRACE(expected.name);
            const QImage picture = resourcePicture(expected.name);
            ASSERT_FALSE(picture.isNull());
            EXPECT_EQ(picture.size(), QSize(expected.width, expected.height));
            ++checked;
        }
    }
    // Five families of 5, 10, 4, 6 and 2 pictures.
    EXPECT_EQ(checked, 27);
}

// The program reads each picture by the format its name gives (tif, tiff,
// png, jpg) and gets the very pixels a reader that guesses would.
TEST(Pictures, TheProgramReadsEveryPictureByItsNameAsItIs)
{
    for (Family family : {Family(kLights), Family(kWhiteKeyed), Family(kButtons),
             Family(kToolbarIcons), Family(kBands)}) {
        for (const ExpectedPicture& expected : family) {
            SCOPED_TRACE(expected.name);
            const platform::PictureRef picture = platform::Pictures::fromResources(QString::fromLatin1(expected.name));
            ASSERT_TRUE(picture);
            // Passing needs the program's image to equal the ARGB32 form of what QImage decodes
            // from the same file.
            EXPECT_EQ(picture->image(), resourcePicture(expected.name).convertToFormat(QImage::Format_ARGB32));
        }
    }
}

TEST(Pictures, WhiteKeyedPicturesStandOnPureWhite)
{
    // Lights sit on white too, so they are checked with the white-keyed family.
    for (Family family : {Family(kLights), Family(kWhiteKeyed)}) {
        for (const ExpectedPicture& expected : family) {
            SCOPED_TRACE(expected.name);
            const QImage picture = resourcePicture(expected.name);
            const int right = picture.width() - 1;
            const int bottom = picture.height() - 1;
            // qRgb gives alpha 255, so each corner must be opaque pure white, not just white in
            // colour.
            for (const QPoint corner : {QPoint(0, 0), QPoint(right, 0), QPoint(0, bottom), QPoint(right, bottom)})
                EXPECT_EQ(picture.pixel(corner), qRgb(255, 255, 255));
            // A drawn centre rules out a blank white picture.
            EXPECT_FALSE(isWhite(picture.pixel(picture.width() / 2, picture.height() / 2)));
        }
    }
}

TEST(Pictures, LightsAreRoundWithoutPaleHalo)
{
    for (const ExpectedPicture& expected : kLights) {
        SCOPED_TRACE(expected.name);
        const QImage light = resourcePicture(expected.name);
        int drawn = 0;
        for (int y = 0; y < light.height(); ++y) {
            for (int x = 0; x < light.width(); ++x) {
                const QRgb pixel = light.pixel(x, y);
                if (isWhite(pixel))
                    continue;
                ++drawn;
                // An edge pixel next to the transparent white would show as a
                // pale ring on the blue row stripe.
                if (touchesWhite(light, x, y)) {
                    EXPECT_LT(qGray(pixel), 200) << "at " << x << ", " << y;
                }
            }
        }
        // A disc of diameter 12 covers about 113 pixels.
        EXPECT_GT(drawn, 90);
        // 144 is the full 12 by 12 square, so a square light fails.
        EXPECT_LT(drawn, 144);
    }
}

TEST(Pictures, LightsDifferClearlyInColourAlsoForColourBlindEyes)
{
    std::array<Colour, 5> colours;
    for (size_t index = 0; index < colours.size(); ++index)
        colours[index] = lightColour(resourcePicture(kLights[index].name));
    // Ten pairs of lights under each of three visions, thirty checks in all.
    for (const Vision* vision : {&kNormal, &kProtanopia, &kDeuteranopia}) {
        for (size_t first = 0; first < colours.size(); ++first) {
            for (size_t second = first + 1; second < colours.size(); ++second) {
                SCOPED_TRACE(std::string(kLights[first].name) + " and " + kLights[second].name);
                EXPECT_GT(distance(seen(colours[first], *vision), seen(colours[second], *vision)), 25);
            }
        }
    }
}

TEST(Pictures, ToolbarIconsHaveRealTransparency)
{
    for (const ExpectedPicture& expected : kToolbarIcons) {
        SCOPED_TRACE(expected.name);
        const QImage icon = resourcePicture(expected.name);
        ASSERT_TRUE(icon.hasAlphaChannel());
        EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0);
        int opaque = 0;
        for (int y = 0; y < icon.height(); ++y) {
            for (int x = 0; x < icon.width(); ++x)
                opaque += qAlpha(icon.pixel(x, y)) == 255 ? 1 : 0;
        }
        // More than a third fully opaque: over 768 of 2304 pixels for a 48 by 48 icon.
        EXPECT_GT(opaque, icon.width() * icon.height() / 3);
    }
}

TEST(Pictures, ButtonsAndBandsCoverTheirWholeArea)
{
    for (Family family : {Family(kButtons), Family(kBands)}) {
        for (const ExpectedPicture& expected : family) {
            SCOPED_TRACE(expected.name);
            const QImage picture = resourcePicture(expected.name);
            // A step of width / 40 samples about forty columns: 18 for the 746-wide bar, but 1 for
            // the 42-wide buttons, so every button column is checked.
            for (int x = 0; x < picture.width(); x += std::max(1, picture.width() / 40)) {
                EXPECT_FALSE(isWhite(picture.pixel(x, 0)));
                EXPECT_FALSE(isWhite(picture.pixel(x, picture.height() - 1)));
            }
        }
    }
}

// A TIFF the program's own reader does not take (compressed, or with an
// alpha channel) is read by the image plugin: the pixels are the plugin's.
TEST(Pictures, AnyOtherTiffIsReadAsTheImagePluginReadsIt)
{
    // Saved so the redirect below can be undone at the end.
    const QString bundle = platform::Folders::contentsFolder();
    QTemporaryDir contents;
    ASSERT_TRUE(QDir(contents.path()).mkpath(u"Resources"_qs));
    // Pictures::fromResources now looks in the temporary folder's Resources, where the files below
    // are written.
    platform::Folders::setContentsFolder(contents.path());
    QImage opaque(7, 5, QImage::Format_RGB32);
    QImage translucent(6, 4, QImage::Format_ARGB32);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x) {
            opaque.setPixel(x, y, qRgb(30 * x, 40 * y, 200));
            // The loop covers seven columns and five rows, so modulo wraps column 6 and row 4 onto
            // 0 and later writes win: pixel (0, 0) ends as qRgba(120, 200, 90, 240).
            translucent.setPixel(x % 6, y % 4, qRgba(20 * x, 50 * y, 90, 60 * y));
        }
    // Compression 1 asks the tiff writer to compress; the second file stays uncompressed but
    // carries alpha.
    const struct {
        const char* name;
        const QImage& image;
        int compression;
    } cases[] = {{"lzw-plain.tiff", opaque, 1}, {"alpha-plain.tif", translucent, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = contents.path() + u"/Resources/"_qs + QString::fromLatin1(c.name);
        QImageWriter writer(path, "tiff");
        writer.setCompression(c.compression);
        ASSERT_TRUE(writer.write(c.image));
        const platform::PictureRef picture = platform::Pictures::fromResources(QString::fromLatin1(c.name));
        ASSERT_TRUE(picture);
        // The expected pixels come from QImage reading the same file through the image plugin.
        EXPECT_EQ(picture->image(), QImage(path).convertToFormat(QImage::Format_ARGB32));
    }
    // Restoring lets later tests read the bundle's own resources.
    platform::Folders::setContentsFolder(bundle);
}
