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
#include <utility>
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

// A text to print whose words all differ and carry their number: prefix1,
// prefix2, ... prefixN, so many to a line.
inline QString numberedWords(const QString& prefix, int count, int perLine)
{
    QStringList lines;
    for (int first = 1; first <= count; first += perLine) {
        QStringList line;
        for (int word = first; word < first + perLine && word <= count; ++word)
            line << prefix + QString::number(word);
        lines << line.join(u' ');
    }
    return lines.join(u'\n');
}

// Numbered words handed out a few at a time, for texts to print: prefix1,
// prefix2, ... each once.
class NumberedWords {
public:
    explicit NumberedWords(QString prefix) : prefix_(std::move(prefix)) {}

    // The next so many words, one blank apart.
    QString next(int many)
    {
        QStringList words;
        for (int word = 0; word < many; ++word)
            words << prefix_ + QString::number(++count_);
        return words.join(u' ');
    }

    const QString& prefix() const { return prefix_; }
    // How many have been handed out.
    int count() const { return count_; }

private:
    QString prefix_;
    int count_ = 0;
};

// Which of those numbered words the printout's text lacks, or has more than
// once, each named; empty when every one is there once.
inline QStringList numberedWordsAmiss(const QString& path, const QString& prefix, int count)
{
    std::vector<int> seen(std::size_t(count) + 1, 0);
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    for (const QString& word : pdfText(path).split(blanks, Qt::SkipEmptyParts)) {
        bool number = false;
        const int n = word.startsWith(prefix) ? word.sliced(prefix.size()).toInt(&number) : 0;
        if (number && n >= 1 && n <= count)
            ++seen[std::size_t(n)];
    }
    QStringList amiss;
    for (int n = 1; n <= count; ++n)
        if (seen[std::size_t(n)] != 1)
            amiss << QStringLiteral("%1%2 (%3 times)").arg(prefix).arg(n).arg(seen[std::size_t(n)]);
    return amiss;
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
// keeps its ink, text and lines alike, out of the margins given: at least
// so many points from each edge of the paper.
inline ::testing::AssertionResult printedWithinMargins(const QString& path, QSizeF paper, const QMarginsF& margins)
{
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
        if (ink->left() < margins.left() || ink->top() < margins.top() || ink->right() < margins.right()
            || ink->bottom() < margins.bottom())
            return ::testing::AssertionFailure()
                   << "page " << page << " has ink " << points(ink->left()) << ", " << points(ink->top()) << ", "
                   << points(ink->right()) << " and " << points(ink->bottom())
                   << " points from its left, top, right and bottom edges, within margins of "
                   << points(margins.left()) << ", " << points(margins.top()) << ", " << points(margins.right())
                   << " and " << points(margins.bottom());
    }
    return ::testing::AssertionSuccess();
}

// The same with a quarter inch (18 points) on every side, which no printer
// cuts off.
inline ::testing::AssertionResult printedWithinMargins(const QString& path, QSizeF paper)
{
    constexpr double quarterInch = 18;
    return printedWithinMargins(path, paper, QMarginsF(quarterInch, quarterInch, quarterInch, quarterInch));
}

// The papers as the printouts expect them, in points.
inline const QSizeF kLetterPaper(612, 792);
inline const QSizeF kA4Paper(595.3, 841.9);

} // namespace testsupport
