/*
 * Moves the four log texts between Globals, the one stored line and the data folder's BKYLogData
 * file. On the line the fields stand as exercise, food, journal, medication, unlike the order in
 * which Globals declares them. readLogsLine must read them in the order logsLine writes them.
 */
#include "core/LogsFile.h"

#include "core/Globals.h"
#include "core/RecordText.h"
#include "platform/DataFiles.h"
#include "platform/Folders.h"

namespace LogsFile {

QString fileName()
{
    return platform::Folders::dataFile(QStringLiteral("BKYLogData"));
}

QString logsLine(const LogTexts& texts)
{
    return RecordText::storedLine({texts.exercise, texts.food, texts.journal, texts.medication});
}

LogTexts readLogsLine(QStringView line)
{
    // The 4 asks for as many texts as logsLine stores.
    const QStringList texts = RecordText::textsOfStoredLine(line, 4);
    return {texts[0], texts[1], texts[2], texts[3]};
}

LogTexts fromGlobals()
{
    return {Globals::gExercise, Globals::gFood, Globals::gJournal, Globals::gMedication};
}

void toGlobals(const LogTexts& texts)
{
    Globals::gExercise = texts.exercise;
    Globals::gFood = texts.food;
    Globals::gJournal = texts.journal;
    Globals::gMedication = texts.medication;
}

bool save(const LogTexts& texts)
{
    return platform::DataFiles::save(fileName(), platform::linesText({logsLine(texts)}));
}

bool load(LogTexts& texts)
{
    LogTexts read;
    const auto reading = platform::DataFiles::load(fileName(), [&read](QString text) {
        // Only the file's first line is read; any further lines are ignored.
        read = readLogsLine(platform::TextInputStream(std::move(text)).readLineView());
    });
    if (reading != platform::FileReading::Read)
        return false;
    // texts is assigned only after a successful read, so a failed load leaves the caller's texts
    // as they were.
    texts = read;
    return true;
}

} // namespace LogsFile
