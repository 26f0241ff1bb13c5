// The main window's share of the report details reader: one day's details
// file as the day-table report prints it.
#include "mainwindow/Window1.h"

#include "core/DayDetailsFile.h"
#include "core/DayTableColumns.h"
#include "platform/Dates.h"

namespace {
// The report's texts end their lines with carriage returns.
QString withCarriageReturns(QString text)
{
    return text.replace(u'\n', u'\r');
}
} // namespace

void Window1::getDetails(qint32 row)
{
    theMeds.clear();
    theExercises.clear();
    theFoods.clear();
    medLines = 0;
    const std::optional<QDate> date = platform::parseDate(listBox1_->cell(row, DayTableColumns::kDate));
    if (!date)
        return;
    const DayDetailsFile::Loaded loaded = DayDetailsFile::load(*date);
    if (loaded.status != DayDetailsFile::LoadStatus::Read)
        return;
    const QString blanks(5, u' ');
    for (const DayDetailsFile::MedicationRow& medication : loaded.details.medications)
        theMeds += medication.type + blanks + medication.dose + blanks + medication.when + u'\r';
    theFoods = withCarriageReturns(loaded.details.food);
    theExercises = withCarriageReturns(loaded.details.exercise);
    medLines = loaded.details.medicationSectionLines;
}
