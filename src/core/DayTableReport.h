#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>

// The day-table report's arithmetic, apart from any paper: how many body
// lines a page holds, how a detail text breaks into lines, and on which page
// and body line each part of the report lands. The window draws the parts
// where this puts them, body line Y at baseline Y * h + 80 of its page.
namespace DayTableReport {

enum class Variant { PrintAll, PrintSelected };

struct Options {
    bool medication = false;
    bool exercise = false;
    bool food = false;
    bool any() const { return medication || exercise || food; }
};

// Lines per page K: 650 / h, but for Print All 450 / h when the page setup's
// page is no higher than 600; fewer when the page is too short for K body
// lines with the averages line two lines below the last of them; at least one.
int linesPerPage(Variant variant, double lineHeight, double setupPageHeight, double printableHeight,
                 double descent);

// How wide a text is drawn on the page.
using TextWidth = std::function<double(QStringView text)>;

// The lines a text is drawn in at that width: a line for each of its lines
// (a line break ends one; the empty text has none, a final line break adds
// an empty last line), each broken at blanks into pieces no wider than the
// width, a word wider than the width broken where it must.
QStringList wrapLines(QStringView text, double width, const TextWidth& measure);
// The number of those lines.
int countLines(QStringView text, double width, const TextWidth& measure);

// What the report prints of one day's details file.
struct DayDetails {
    // One line per medication row, each ended by a carriage return.
    QString medication;
    QString exercise;
    QString food;
    // The lines read in the medication section, its closing line included.
    int medicationLines = 0;
};

constexpr double kDetailWidth = 450;

// What the report is laid out on: the day table, the details files and the
// pages of the print job.
class Sheet {
public:
    virtual ~Sheet() = default;
    // Read again before every row.
    virtual int rowCount() = 0;
    virtual bool printsRow(int row) = 0;
    virtual DayDetails details(int row) = 0;
    virtual TextWidth textWidth() = 0;
    // The width detail texts wrap at: kDetailWidth, where the page has room.
    virtual double detailWidth() { return kDetailWidth; }

    virtual void headingBlock() = 0;
    virtual void newPage() = 0;
    virtual void dayLine(int row, int line) = 0;
    // The label ("Medication: " ...) stands on a block's first line only.
    virtual void detailLine(QStringView label, QStringView text, int line) = 0;
    virtual void averagesLine(int line) = 0;
};

inline const QString kMedicationLabel = QStringLiteral("Medication: ");
inline const QString kExerciseLabel = QStringLiteral("Exercise: ");
inline const QString kFoodLabel = QStringLiteral("Food: ");

// The heading block on the first page, a day line for each printed row with
// the detail lines the options ask for and an empty line, then the averages
// line; a page holds body lines 0 to K - 1, the averages line may stand on
// K or K + 1. A part that would pass line K - 1 starts the next page, and a
// detail text longer than a page goes on over as many pages as it needs.
void layOut(Sheet& sheet, int linesPerPage, const Options& options);

} // namespace DayTableReport
