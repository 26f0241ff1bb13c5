#include "core/LogsFile.h"

#include "core/Globals.h"
#include "core/RecordText.h"
#include "platform/Folders.h"
#include "platform/TextFile.h"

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
    if (!platform::Folders::ensureDataFolder())
        return false;
    return platform::saveLines(fileName(), {logsLine(texts)});
}

bool load(LogTexts& texts)
{
    auto stream = platform::TextInputStream::open(fileName());
    if (!stream)
        return false;
    texts = readLogsLine(stream->readLine());
    return true;
}

} // namespace LogsFile
