#pragma once

#include <QString>
#include <QStringView>

// The logs file "BKYLogData": one line holding the exercise, food, journal
// and medication texts, each with its line breaks as "$%$", joined by "@#@".
// The main window and the logs window both read and write it through here,
// and both keep the texts in Globals as the user sees them (line feeds, no
// markers or escapes), so either writer produces the same line.
namespace LogsFile {

struct LogTexts {
    QString exercise;
    QString food;
    QString journal;
    QString medication;

    bool operator==(const LogTexts&) const = default;
};

QString fileName();

QString logsLine(const LogTexts& texts);
LogTexts readLogsLine(QStringView line);

// The four texts of Globals, and back.
LogTexts fromGlobals();
void toGlobals(const LogTexts& texts);

// The whole file: nothing when it is missing or cannot be read (the data
// files' rule then keeps it as it is).
bool save(const LogTexts& texts);
bool load(LogTexts& texts);

} // namespace LogsFile
