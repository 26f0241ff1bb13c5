/*
 * Checks that StyledTextPrinter draws a QTextDocument in blocks of a given height. Each drawBlock
 * call draws the lines that fit, eof tells when the whole text is drawn, and the printer's width
 * decides where lines wrap.
 */
#include "platform/StyledTextPrinter.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace {
// A document whose lines are all the same height, and that height.
struct Lines {
    QTextDocument document;
    double lineHeight = 0;

    explicit Lines(int count)
    {
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(12);
        document.setDefaultFont(font);
        QStringList lines;
        for (int i = 0; i < count; ++i)
            lines << QStringLiteral("line %1").arg(i);
        // With no lines the text is left empty, and lineHeight stays 0 instead of being divided by
        // zero.
        document.setPlainText(count ? lines.join(u'\n') : QString());
        document.setDocumentMargin(0);
        document.setTextWidth(400);
        // With a fixed 12-pixel font, no margin and short lines that never wrap, each line is the
        // same height, so the document's height divided by the count gives it.
        lineHeight = count ? document.size().height() / count : 0;
    }
};

int blocksToPrint(Lines& lines, double blockHeight)
{
    QImage page(500, 800, QImage::Format_ARGB32);
    QPainter painter(&page);
    platform::StyledTextPrinter printer(painter, lines.document, 400);
    int blocks = 0;
    // The cap of 1000 ends the loop should eof never turn true.
    while (!printer.eof() && blocks < 1000) {
        printer.drawBlock(10, 10, blockHeight);
        ++blocks;
    }
    return blocks;
}
} // namespace

TEST(StyledTextPrinter, DrawsWholeLinesBlockByBlock)
{
    Lines ten(10);
    ASSERT_GT(ten.lineHeight, 0);
    EXPECT_EQ(blocksToPrint(ten, ten.lineHeight * 10), 1);
    EXPECT_EQ(blocksToPrint(ten, ten.lineHeight * 5), 2);
    // For ten lines: a block of 4.9 lines holds only 4 whole lines, so 4, 4 and 2 lines take 3
    // blocks; below, blocks of 3 lines take 3, 3, 3 and 1, which is 4 blocks.
    EXPECT_EQ(blocksToPrint(ten, ten.lineHeight * 4.9), 3);
    EXPECT_EQ(blocksToPrint(ten, ten.lineHeight * 3), 4);
    // A block lower than one line still moves on, a line at a time.
    EXPECT_EQ(blocksToPrint(ten, ten.lineHeight / 2), 10);
}

TEST(StyledTextPrinter, EmptyTextIsDrawnAtOnce)
{
    Lines none(0);
    EXPECT_EQ(blocksToPrint(none, 100), 0);
}

TEST(StyledTextPrinter, WidthDecidesWhereLinesWrap)
{
    QTextDocument document;
    document.setPlainText(QStringLiteral("word ").repeated(200));
    QImage page(600, 800, QImage::Format_ARGB32);
    QPainter painter(&page);
    platform::StyledTextPrinter wide(painter, document, 540);
    // Both printers start at 540, and only narrow is then set to 200, so the width alone differs
    // between them.
    platform::StyledTextPrinter narrow(painter, document, 540);
    narrow.setWidth(200);
    EXPECT_EQ(narrow.width(), 200);
    int wideBlocks = 0, narrowBlocks = 0;
    for (; !wide.eof(); ++wideBlocks) wide.drawBlock(0, 0, 100);
    for (; !narrow.eof(); ++narrowBlocks) narrow.drawBlock(0, 0, 100);
    EXPECT_GT(narrowBlocks, wideBlocks);
}
