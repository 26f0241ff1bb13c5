/*
 * Checks two shell pieces. Globals::getIcon is compared pixel for pixel with the platform icon
 * provider's 16x16 icon painted at (10, 7) on a transparent 32x32 image. FileTypes1::initialise
 * must register three named file types that platform::FileTypes::byName finds with the listed
 * extensions and type and creator codes, and that FileTypes1's pAll, pText and pTxt also hold.
 */
#include "shell/FileTypes1.h"
#include "shell/GlobalsIcon.h"

#include "support/Printers.h"

#include <QDir>
#include <QFileIconProvider>
#include <QPainter>

#include <gtest/gtest.h>

// The desktop's small icon of the file, at (10, 7) of a transparent square.
TEST(Globals, IconIsTheFilesSmallIconOnATransparentSquare)
{
    const QString path = QDir::homePath();
    // Converted to the same format as the expected image, so QImage equality compares pixels
    // rather than formats.
    const QImage icon = Globals::getIcon(path).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    ASSERT_EQ(icon.size(), QSize(32, 32));
    const QImage small = QFileIconProvider().icon(QFileInfo(path)).pixmap(16, 16).toImage();
    ASSERT_FALSE(small.isNull());
    QImage expected(32, 32, QImage::Format_ARGB32_Premultiplied);
    expected.fill(Qt::transparent);
    QPainter(&expected).drawImage(10, 7, small);
    EXPECT_EQ(icon, expected);
    // Counts the non-transparent pixels in the 16x16 area (x 10 to 25, y 7 to 22). An empty
    // provider icon would also match the expected image, so more than 16 of the 256 pixels must be
    // drawn.
    int drawn = 0;
    for (int y = 7; y < 23; ++y)
        for (int x = 10; x < 26; ++x)
            drawn += qAlpha(icon.pixel(x, y)) > 0;
    EXPECT_GT(drawn, 16);
}

TEST(FileTypes1, TheThreeTypesByName)
{
    FileTypes1::initialise();
    // Only txt has an extension and an empty creator; all and text have none.
    const struct { const char* name; QStringList extensions; const char* type; const char* creator; } types[] = {
        {"all", {}, "????", "????"},
        {"text", {}, "TEXT", "????"},
        {"txt", {QStringLiteral("txt")}, "TEXT", ""},
    };
    for (const auto& expected : types) {
        const std::optional<platform::FileType> type = platform::FileTypes::byName(QString::fromLatin1(expected.name));
        ASSERT_TRUE(type.has_value()) << expected.name;
        EXPECT_EQ(type->name, QString::fromLatin1(expected.name));
        EXPECT_EQ(type->extensions, expected.extensions) << expected.name;
        EXPECT_EQ(type->macType, QString::fromLatin1(expected.type)) << expected.name;
        EXPECT_EQ(type->macCreator, QString::fromLatin1(expected.creator)) << expected.name;
    }
    EXPECT_EQ(FileTypes1::pAll.name, QStringLiteral("all"));
    EXPECT_EQ(FileTypes1::pText.name, QStringLiteral("text"));
    EXPECT_EQ(FileTypes1::pTxt.name, QStringLiteral("txt"));
}
