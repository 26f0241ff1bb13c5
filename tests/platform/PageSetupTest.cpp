#include "platform/PageSetup.h"

#include <QLocale>

#include <gtest/gtest.h>

// Every printout starts from one page: the paper the locale prints on, in
// points as a ruler gives them, and a margin no printer cuts into.
TEST(DefaultPageLayout, ThePaperOfTheLocaleWithAQuarterInchOrMoreOnEverySide)
{
    const struct {
        const char* locale;
        QSizeF paper;
    } cases[] = {
        {"en_US", {612, 792}},        // 8.5 x 11 inches
        {"de_DE", {595.3, 841.9}},    // 210 x 297 mm
        {"en_GB", {595.3, 841.9}},    // imperial in part, but printing on A4
        {"en_CA", {595.3, 841.9}},
        {"C", {595.3, 841.9}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.locale);
        const QPageLayout layout = platform::defaultPageLayout(QLocale(QString::fromLatin1(row.locale)));
        const QRectF paper = layout.fullRect(QPageLayout::Point);
        EXPECT_NEAR(paper.width(), row.paper.width(), 1);
        EXPECT_NEAR(paper.height(), row.paper.height(), 1);
        EXPECT_EQ(layout.orientation(), QPageLayout::Portrait);
        const QMarginsF margins = layout.margins(QPageLayout::Point);
        EXPECT_GE(margins.left(), 18);
        EXPECT_GE(margins.top(), 18);
        EXPECT_GE(margins.right(), 18);
        EXPECT_GE(margins.bottom(), 18);
    }
}

// A new page setup takes the locale the program runs in.
TEST(DefaultPageLayout, ANewPageSetupFollowsTheProgramsLocale)
{
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QRectF metric = platform::PageSetup().layout.fullRect(QPageLayout::Point);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const QRectF inches = platform::PageSetup().layout.fullRect(QPageLayout::Point);
    QLocale::setDefault(before);
    EXPECT_NEAR(metric.height(), 841.9, 1);
    EXPECT_NEAR(inches.height(), 792, 1);
}
