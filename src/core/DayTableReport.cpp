#include "core/DayTableReport.h"

#include <algorithm>
#include <cmath>

namespace DayTableReport {

namespace {

// The first line of the body stands 80 below the page's top, and the
// averages line may stand two lines below the last body line.
constexpr double kBodyTop = 80;

bool isLineBreak(QChar c)
{
    return c == u'\r' || c == u'\n';
}

// The length of the longest start of text no wider than width; at least one character.
qsizetype fittingCharacters(QStringView text, double width, const TextWidth& measure)
{
    qsizetype low = 1;
    qsizetype high = text.size();
    while (low < high) {
        const qsizetype middle = (low + high + 1) / 2;
        if (measure(text.first(middle)) <= width)
            low = middle;
        else
            high = middle - 1;
    }
    return low;
}

void wrapParagraph(QStringView paragraph, double width, const TextWidth& measure, QStringList& lines)
{
    // Most details fit on one line: one measure settles them.
    if (paragraph.isEmpty() || measure(paragraph) <= width) {
        lines << paragraph.toString();
        return;
    }
    while (!paragraph.isEmpty()) {
        // The longest run of whole words that fits, the blanks after it left at the break.
        qsizetype end = 0;
        qsizetype next = 0;
        for (qsizetype i = 0; i <= paragraph.size(); ++i) {
            if (i < paragraph.size() && paragraph[i] != u' ')
                continue;
            if (i > 0 && paragraph[i - 1] != u' ') {
                if (measure(paragraph.first(i)) > width)
                    break;
                end = i;
            }
            next = i;
        }
        if (end == 0) {
            // The first word alone is wider than the line.
            end = fittingCharacters(paragraph, width, measure);
            next = end;
        } else {
            while (next < paragraph.size() && paragraph[next] == u' ')
                ++next;
        }
        lines << paragraph.first(end).toString();
        paragraph = paragraph.sliced(std::max(next, end));
        if (paragraph.isEmpty())
            break;
        if (measure(paragraph) <= width) {
            lines << paragraph.toString();
            break;
        }
    }
}

// The line counter Y of the report and its page-break test.
class Lines {
public:
    Lines(Sheet& sheet, int linesPerPage) : sheet_(sheet), k_(linesPerPage) {}

    int y = 0;

    // Starts the next page when n lines pass the page's last body line;
    // a page with nothing on it yet is not left for another.
    void breakUnlessFits(int n)
    {
        if (k_ < n && y > 0) {
            sheet_.newPage();
            y = 0;
        }
    }

    void block(QStringView label, const QStringList& lines)
    {
        for (qsizetype i = 0; i < lines.size(); ++i) {
            breakUnlessFits(y + 1);
            sheet_.detailLine(i == 0 ? label : QStringView(), lines[i], y);
            ++y;
        }
    }

private:
    Sheet& sheet_;
    int k_;
};

QStringView withoutFinalLineBreak(QStringView text)
{
    if (text.endsWith(u'\n'))
        text.chop(1);
    if (text.endsWith(u'\r'))
        text.chop(1);
    return text;
}

} // namespace

int linesPerPage(Variant variant, double lineHeight, double setupPageHeight, double printableHeight, double descent)
{
    if (!(lineHeight > 0))
        return 1;
    const double body = variant == Variant::PrintAll && setupPageHeight <= 600 ? 450 : 650;
    const double asked = std::floor(body / lineHeight);
    const double fitting = std::floor((printableHeight - kBodyTop - descent) / lineHeight) - 1;
    return int(std::clamp(std::min(asked, fitting), 1.0, 100000.0));
}

QStringList wrapLines(QStringView text, double width, const TextWidth& measure)
{
    QStringList lines;
    if (text.isEmpty())
        return lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && !isLineBreak(text[i]))
            continue;
        wrapParagraph(text.sliced(start, i - start), width, measure, lines);
        if (i + 1 < text.size() && text[i] == u'\r' && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    return lines;
}

int countLines(QStringView text, double width, const TextWidth& measure)
{
    return int(wrapLines(text, width, measure).size());
}

void layOut(Sheet& sheet, int linesPerPage, const Options& options)
{
    const TextWidth measure = sheet.textWidth();
    const double width = sheet.detailWidth();
    Lines lines(sheet, std::max(linesPerPage, 1));
    sheet.headingBlock();
    lines.y = 2;
    for (int row = 0; row < sheet.rowCount(); ++row) {
        if (!sheet.printsRow(row))
            continue;
        lines.breakUnlessFits(lines.y + 1);
        sheet.dayLine(row, lines.y);
        ++lines.y;
        const DayDetails details = options.any() ? sheet.details(row) : DayDetails();
        lines.breakUnlessFits(lines.y);
        if (options.medication) {
            // One line per medication row, its line end no line of its own.
            const QStringList medication = wrapLines(withoutFinalLineBreak(details.medication), width, measure);
            lines.breakUnlessFits(lines.y + std::max(details.medicationLines, int(medication.size())));
            lines.block(kMedicationLabel, medication);
        }
        lines.breakUnlessFits(lines.y);
        if (options.exercise) {
            const QStringList exercise = wrapLines(details.exercise, width, measure);
            lines.breakUnlessFits(lines.y + int(exercise.size()));
            lines.block(kExerciseLabel, exercise);
        }
        lines.breakUnlessFits(lines.y);
        if (options.food) {
            const QStringList food = wrapLines(details.food, width, measure);
            lines.breakUnlessFits(lines.y + int(food.size()));
            lines.block(kFoodLabel, food);
        }
        lines.breakUnlessFits(lines.y);
        // The empty line that ends every day.
        ++lines.y;
        lines.breakUnlessFits(lines.y);
    }
    sheet.averagesLine(lines.y + 1);
}

} // namespace DayTableReport
