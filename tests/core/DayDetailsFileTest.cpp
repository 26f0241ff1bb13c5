#include "core/DayDetailsFile.h"
#include "platform/DataFiles.h"
#include "platform/Dates.h"
#include "platform/Folders.h"

#include "support/DataFiles.h"
#include "support/Printers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSet>

#include <gtest/gtest.h>

using DayDetailsFile::DayDetails;
using DayDetailsFile::LoadStatus;
using DayDetailsFile::MedicationRow;

namespace {

const QDate march1(2024, 3, 1);

QString detailsFolder()
{
    return platform::Folders::dataFolder() + QStringLiteral("/Details");
}

void writeDetailsFile(const QString& name, const QByteArray& bytes)
{
    QDir().mkpath(detailsFolder());
    QFile file(detailsFolder() + u'/' + name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

} // namespace

// Readable failures for the whole day.
namespace DayDetailsFile {
void PrintTo(const DayDetails& d, std::ostream* out)
{
    for (const MedicationRow& row : d.medications)
        *out << "[" << row.type.toStdString() << "|" << row.dose.toStdString() << "|" << row.when.toStdString() << "] ";
    *out << "food \"" << d.food.toStdString() << "\" exercise \"" << d.exercise.toStdString() << "\" lines "
         << d.medicationSectionLines;
}
} // namespace DayDetailsFile

// What a file on disk gives both readers, and what the writer makes of the
// same day; the names are worked out by hand from en_US's "3/1/24".
TEST(DayDetailsFile, FilesReadAsBothReadersReadThem)
{
    const struct {
        const char* what;
        QByteArray bytes;
        DayDetails details;
        bool writtenBack;  // the writer gives these exact bytes for the details
    } cases[] = {
        {"a day without details", "endofmeds\n\n\n", {{}, {}, {}, 1}, true},
        {"two rows, food of two paragraphs",
         "Insulin@@@4 units@@@breakfast\nMetformin@@@500 mg@@@\nendofmeds\nOats$%$Apple and tea\nwalked 30 min\n",
         {{{"Insulin", "4 units", "breakfast"}, {"Metformin", "500 mg", ""}}, "Oats\nApple and tea", "walked 30 min", 3},
         true},
        {"endofmeds first", "endofmeds\nsoup\nswim\n", {{}, "soup", "swim", 1}, true},
        {"an empty file", "", {{{"", "", ""}}, {}, {}, 1}, false},
        {"a single @@@", "Insulin@@@4 units\nendofmeds\n\n\n", {{{"Insulin", "4 units", ""}}, {}, {}, 2}, false},
        {"no endofmeds", "a@@@b@@@c\nd@@@e@@@f\n", {{{"a", "b", "c"}, {"d", "e", "f"}}, {}, {}, 2}, false},
        {"text after a third @@@ dropped", "a@@@b@@@c@@@d\nendofmeds\nx\ny", {{{"a", "b", "c"}}, "x", "y", 2}, false},
        {"endofmeds in capitals, CR LF ends", "A@@@1@@@2\r\nENDOFMEDS\r\nsoup\r\n\r\n",
         {{{"A", "1", "2"}}, "soup", {}, 2}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writeDetailsFile(QStringLiteral("3%2F1%2F24"), c.bytes);
        const DayDetailsFile::Loaded loaded = DayDetailsFile::load(march1);
        EXPECT_EQ(loaded.status, LoadStatus::Read);
        EXPECT_EQ(loaded.details, c.details);
        EXPECT_EQ(DayDetailsFile::parse(QString::fromUtf8(c.bytes)), c.details);
        if (c.writtenBack) {
            QFile::remove(detailsFolder() + QStringLiteral("/3%2F1%2F24"));
            ASSERT_TRUE(DayDetailsFile::save(march1, c.details));
            EXPECT_EQ(testsupport::dataFileBytes(detailsFolder() + QStringLiteral("/3%2F1%2F24")), c.bytes);
        }
    }
}

// Rows with the same date share a file, whatever form of the date a row
// holds; different dates never share one, and no name leaves "Details".
TEST(DayDetailsFile, OneFilePerDateInsideTheDetailsFolder)
{
    const QString expected = detailsFolder() + QStringLiteral("/3%2F1%2F24");
    for (const char* text : {"3/1/24", "3/1/2024", "Fri, Mar 1, 2024", "Friday, March 1, 2024", "2024-03-01"}) {
        const std::optional<QDate> date = platform::parseDate(QString::fromLatin1(text));
        ASSERT_TRUE(date) << text;
        EXPECT_EQ(DayDetailsFile::filePath(*date), expected) << text;
    }

    const QLocale formerLocale;
    for (const QLocale& locale : {QLocale(QLocale::English, QLocale::UnitedStates), QLocale(QLocale::German),
                                  QLocale(QLocale::Dutch, QLocale::Belgium), QLocale(QLocale::Japanese)}) {
        QLocale::setDefault(locale);
        QSet<QString> names;
        for (QDate day(2023, 12, 25); day <= QDate(2025, 1, 5); day = day.addDays(1)) {
            const QString path = DayDetailsFile::filePath(day);
            EXPECT_EQ(QFileInfo(path).absolutePath(), detailsFolder()) << path.toStdString();
            EXPECT_FALSE(DayDetailsFile::fileName(day).contains(u'/'));
            names.insert(DayDetailsFile::fileName(day));
        }
        EXPECT_EQ(names.size(), QDate(2023, 12, 25).daysTo(QDate(2025, 1, 5)) + 1) << locale.name().toStdString();
    }
    QLocale::setDefault(formerLocale);
}

TEST(DayDetailsFile, MissingUnreadableAndFirstSave)
{
    QDir(platform::Folders::dataFolder()).removeRecursively();
    EXPECT_EQ(DayDetailsFile::load(march1).status, LoadStatus::Missing);
    EXPECT_FALSE(QFileInfo::exists(platform::Folders::dataFolder()));

    // The first save makes the data folder and "Details".
    const DayDetails day{{{"Insulin", "4", "noon"}}, "soup", "walk", 2};
    ASSERT_TRUE(DayDetailsFile::save(march1, day));
    EXPECT_EQ(testsupport::dataFileBytes(DayDetailsFile::filePath(march1)),
              QByteArray("Insulin@@@4@@@noon\nendofmeds\nsoup\nwalk\n"));

    // A file that exists but cannot be read is told apart and never replaced:
    // what is saved for that day is kept beside it.
    const QDate march2(2024, 3, 2);
    ASSERT_TRUE(QDir().mkpath(DayDetailsFile::filePath(march2)));
    EXPECT_EQ(DayDetailsFile::load(march2).status, LoadStatus::Unreadable);
    EXPECT_TRUE(DayDetailsFile::save(march2, day));
    EXPECT_TRUE(QFileInfo(DayDetailsFile::filePath(march2)).isDir());
    EXPECT_EQ(testsupport::dataFileBytes(platform::DataFiles::keptAsidePath(DayDetailsFile::filePath(march2))),
              QByteArray("Insulin@@@4@@@noon\nendofmeds\nsoup\nwalk\n"));
}

// Cells and texts that hold the file's own separators, markers or line
// breaks of any form come back unchanged, each in its own place.
TEST(DayDetailsFile, ReservedTextsComeBackInTheirOwnPlaces)
{
    const DayDetails day{{{"a@@@b", "x@", "###"},
                          {"endofmeds", "", "@"},
                          {"two\nlines", "CR\rLF\r\n", "\xe2\x80\xa8sep\xe2\x80\xa9"},
                          {"", "", ""}},
                         "typed $%$ and\nOats$%",
                         "endofmeds\n\nwalk",
                         5};
    ASSERT_TRUE(DayDetailsFile::save(march1, day));
    const QByteArray bytes = testsupport::dataFileBytes(DayDetailsFile::filePath(march1));
    EXPECT_EQ(bytes.count('\n'), 4 + 3);
    EXPECT_FALSE(bytes.contains('\r'));
    EXPECT_EQ(DayDetailsFile::load(march1).details, day);
}
