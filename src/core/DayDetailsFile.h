#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringView>

// A day's details file: the medication taken that day, what was eaten and
// the exercise done, one file per date in the folder "Details" of the data
// folder. Its lines: one per medication row (type, dose and when joined by
// "@@@"), the line "endofmeds", the food text, the exercise text, each line
// break of the two texts as "$%$". The details drawer writes it; the drawer
// and the day-table reports read it through here.
namespace DayDetailsFile {

struct MedicationRow {
    QString type, dose, when;

    bool operator==(const MedicationRow&) const = default;
};

struct DayDetails {
    QList<MedicationRow> medications;
    QString food, exercise;
    // The lines read in the medication section, "endofmeds" included.
    int medicationSectionLines = 0;

    bool operator==(const DayDetails&) const = default;
};

// The file's name: the date's short-date text, with every "/" (and "\",
// "%" and control character) percent-encoded, so that the name is one file
// inside "Details" and different dates always get different names.
QString fileName(QDate date);
// The data folder's "Details"; empty when there is no data folder.
QString detailsFolder();
// The file in the data folder's "Details"; empty when there is no data folder.
QString filePath(QDate date);

// The lines of a file as both readers take them: medication lines up to
// "endofmeds" or the end, a line being read before the end is tested, then
// the food and the exercise line.
DayDetails parse(QStringView text);
// The lines the drawer writes, each ended by a line feed.
QString text(const DayDetails& details);

enum class LoadStatus { Read, Missing, Unreadable };

struct Loaded {
    LoadStatus status = LoadStatus::Missing;
    DayDetails details;
};

// The date's file; a missing file (or folder) is told from one that exists
// but cannot be read.
Loaded load(QDate date);
// Creates the data folder and "Details" when needed and replaces the date's
// file. A file that exists but cannot be read is never replaced: the details
// go beside it (platform::DataFiles). False when they could not be written.
bool save(QDate date, const DayDetails& details);

} // namespace DayDetailsFile
