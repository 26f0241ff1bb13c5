#pragma once

// Printed output as a reader sees it: poppler's pdfinfo and pdftotext, and
// its pages drawn by pdftoppm as a printer would put them on paper.
#include <QImage>
#include <QMarginsF>
#include <QProcess>
#include <QRegularExpression>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace testsupport {

inline QByteArray runToolForBytes(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return {};
    return process.readAllStandardOutput();
}

inline QString runTool(const QString& program, const QStringList& arguments)
{
    return QString::fromUtf8(runToolForBytes(program, arguments));
}

// The number of pages, or -1 when the file is no readable PDF.
inline int pdfPageCount(const QString& path)
{
    const QString info = runTool(QStringLiteral("pdfinfo"), {path});
    const auto match = QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption)
                           .match(info);
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

// The text of one page (counted from 1), or of every page.
inline QString pdfText(const QString& path, int page = 0)
{
    QStringList arguments{QStringLiteral("-layout")};
    if (page > 0)
        arguments << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l") << QString::number(page);
    arguments << path << QStringLiteral("-");
    return runTool(QStringLiteral("pdftotext"), arguments);
}

// Each word of one page with its box in points: xMin, yMin, xMax, yMax.
struct PdfWord {
    QString text;
    double xMin, yMin, xMax, yMax;
};

inline std::vector<PdfWord> pdfWords(const QString& path, int page)
{
    const QString html = runTool(QStringLiteral("pdftotext"),
                                 {QStringLiteral("-bbox"), QStringLiteral("-f"), QString::number(page),
                                  QStringLiteral("-l"), QString::number(page), path, QStringLiteral("-")});
    static const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    std::vector<PdfWord> words;
    for (const auto& match : word.globalMatch(html))
        words.push_back({match.captured(5), match.captured(1).toDouble(), match.captured(2).toDouble(),
                         match.captured(3).toDouble(), match.captured(4).toDouble()});
    return words;
}

// The paper of one page (counted from 1) in points; empty when unreadable.
inline QSizeF pdfPaperSize(const QString& path, int page)
{
    const QString info = runTool(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QString::number(page),
                                                             QStringLiteral("-l"), QString::number(page), path});
    const auto match = QRegularExpression(QStringLiteral("^Page\\s+%1 size:\\s+([\\d.]+) x ([\\d.]+) pts").arg(page),
                                          QRegularExpression::MultilineOption)
                           .match(info);
    return match.hasMatch() ? QSizeF(match.captured(1).toDouble(), match.captured(2).toDouble()) : QSizeF();
}

// How far the ink of one page stays from each edge of its paper, in points:
// the page drawn at 144 dots per inch, every pixel that is not pure white
// counted as ink, the faintest shade and the edge of a smoothed line too.
// Nothing when the page is blank or cannot be drawn.
inline std::optional<QMarginsF> pdfInkMargins(const QString& path, int page)
{
    constexpr int dotsPerInch = 144;
    constexpr double pointsPerDot = 72.0 / dotsPerInch;
    const QByteArray drawn = runToolForBytes(
        QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(dotsPerInch), QStringLiteral("-gray"),
                                     QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                     QString::number(page), path});
    const QImage image = QImage::fromData(drawn, "PGM").convertToFormat(QImage::Format_Grayscale8);
    if (image.isNull())
        return std::nullopt;
    int left = image.width(), top = image.height(), right = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const uchar* row = image.constScanLine(y);
        for (int x = 0; x < image.width(); ++x) {
            if (row[x] == 255)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0)
        return std::nullopt;
    return QMarginsF(left * pointsPerDot, top * pointsPerDot, (image.width() - 1 - right) * pointsPerDot,
                     (image.height() - 1 - bottom) * pointsPerDot);
}

// Every page of the printout is of the paper given (within a point) and
// keeps its ink, text and lines alike, at least a quarter inch (18 points)
// from every edge of the paper, which no printer cuts off.
inline ::testing::AssertionResult printedWithinMargins(const QString& path, QSizeF paper)
{
    constexpr double quarterInch = 18;
    const auto points = [](double value) { return QString::number(value, 'f', 1).toStdString(); };
    const int pages = pdfPageCount(path);
    if (pages < 1)
        return ::testing::AssertionFailure() << "no readable PDF";
    for (int page = 1; page <= pages; ++page) {
        const QSizeF size = pdfPaperSize(path, page);
        if (std::abs(size.width() - paper.width()) > 1 || std::abs(size.height() - paper.height()) > 1)
            return ::testing::AssertionFailure() << "page " << page << " is " << points(size.width()) << " x "
                                                 << points(size.height()) << " points, not "
                                                 << points(paper.width()) << " x " << points(paper.height());
        const std::optional<QMarginsF> ink = pdfInkMargins(path, page);
        if (!ink)
            return ::testing::AssertionFailure() << "page " << page << " is blank or could not be drawn";
        if (std::min({ink->left(), ink->top(), ink->right(), ink->bottom()}) < quarterInch)
            return ::testing::AssertionFailure()
                   << "page " << page << " has ink " << points(ink->left()) << ", " << points(ink->top()) << ", "
                   << points(ink->right()) << " and " << points(ink->bottom())
                   << " points from its left, top, right and bottom edges";
    }
    return ::testing::AssertionSuccess();
}

// The papers as the printouts expect them, in points.
inline const QSizeF kLetterPaper(612, 792);
inline const QSizeF kA4Paper(595.3, 841.9);

} // namespace testsupport
