#include "shell/GlobalsIcon.h"

#include <QDir>

#include <gtest/gtest.h>

TEST(Globals, IconIsASmallIconOnATransparentSquare)
{
    const QPixmap icon = Globals::getIcon(QDir::homePath());
    ASSERT_EQ(icon.size(), QSize(32, 32));
    const QImage image = icon.toImage();
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(image.pixel(9, 20)), 0);
    EXPECT_EQ(qAlpha(image.pixel(31, 31)), 0);
}
