// Whatever a person types, pastes or drops, or a file brings, every record
// file the program writes from it is one its reader takes back whole: no
// character of the text makes the file unreadable or moves a field.
#include "core/ContactsAndMedicationFiles.h"
#include "core/DayDetailsFile.h"
#include "core/HeadingsFile.h"
#include "core/LinksFile.h"
#include "core/LogsFile.h"
#include "core/RecordText.h"
#include "platform/DataFiles.h"

#include "support/DataFiles.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Every kind of character that can reach a text: a NUL (pasted or dropped),
// controls, tab, every form of line break, letters beyond ASCII and beyond
// the first plane, a byte-order mark, the escape character and every
// separator and marker of the record files.
QString everyKind()
{
    return QStringLiteral("a") + QChar(0) + QStringLiteral("b\t\x01\x1b\x7f|\u00e9\u20ac") + QChar(0xD83D) + QChar(0xDE00)
        + QStringLiteral("|\r\n|\n|\r|\u2028|\u2029|\uFEFF\u00a0|@#@|$%$|@@@|###|") + QChar(0xFDD0)
        + QStringLiteral("|\"\\,endofmeds") + QChar(0);
}

// The same text as a file keeps it: the NULs left out.
QString withoutNul(QString text)
{
    return text.remove(QChar(0));
}

struct SavedFile {
    const char* name;
    QString path;
    // Saves the text in every field the file has and gives back what its
    // reader then reads in each.
    std::function<QStringList(const QString& text)> saveAndRead;
    // What a field keeps of the text: a heading keeps to one line.
    bool oneLine = false;
};

} // namespace

TEST(SavedTexts, EveryKindOfCharacterComesBackFromEveryFile)
{
    namespace Files = ContactsAndMedicationFiles;
    const QDate day(2026, 12, 4);
    const auto recordFile = [](Files::RecordFile file) {
        return [file](const QString& text) {
            const std::vector<QStringList> rows{QStringList(file.fieldCount, text), QStringList(file.fieldCount, text)};
            platform::DataFiles::save(Files::path(file), platform::linesText(Files::lines(rows)));
            QStringList read;
            platform::DataFiles::load(Files::path(file), [&](QString saved) {
                for (const QStringList& row : Files::readRows(file, saved))
                    read << row;
            });
            return read;
        };
    };
    const SavedFile files[] = {
        {"logs and journal", LogsFile::fileName(),
         [](const QString& text) {
             LogsFile::save({text, text, text, text});
             LogsFile::LogTexts read;
             LogsFile::load(read);
             return QStringList{read.exercise, read.food, read.journal, read.medication};
         }},
        {"day details", DayDetailsFile::filePath(day),
         [day](const QString& text) {
             DayDetailsFile::save(day, {{{text, text, text}, {text, text, text}}, text, text});
             const DayDetailsFile::DayDetails read = DayDetailsFile::load(day).details;
             QStringList texts;
             for (const DayDetailsFile::MedicationRow& row : read.medications)
                 texts << row.type << row.dose << row.when;
             return texts << read.food << read.exercise;
         }},
        {"links", LinksFile::filePath(),
         [](const QString& text) {
             LinksFile::save({{text, text}, {text, text}});
             QStringList texts;
             for (const LinksFile::Link& link : LinksFile::load().links)
                 texts << link.name << link.target;
             return texts;
         }},
        {"contacts", Files::path(Files::contacts), recordFile(Files::contacts)},
        {"medications", Files::path(Files::medications), recordFile(Files::medications)},
        {"headings", HeadingsFile::fileName(),
         [](const QString& text) {
             HeadingsFile::save(QStringList(HeadingsFile::headingCount, text));
             return HeadingsFile::read().value_or(QStringList());
         },
         true},
    };
    const QString text = everyKind();
    for (const SavedFile& file : files) {
        SCOPED_TRACE(file.name);
        const QStringList read = file.saveAndRead(text);
        const QByteArray bytes = testsupport::dataFileBytes(file.path);
        EXPECT_FALSE(bytes.isEmpty());
        EXPECT_FALSE(bytes.contains('\0'));
        EXPECT_EQ(platform::readTextFile(file.path).reading, platform::FileReading::Read);
        const QString kept = file.oneLine ? RecordText::withoutLineBreaks(withoutNul(text)) : withoutNul(text);
        ASSERT_FALSE(read.isEmpty());
        for (const QString& field : read)
            EXPECT_EQ(field, kept);
    }
}
