#include "core/DayDetailsFile.h"

#include "core/RecordText.h"
#include "platform/DataFiles.h"
#include "platform/Dates.h"
#include "platform/Folders.h"
#include "platform/TextFile.h"


namespace DayDetailsFile {

namespace {
constexpr QStringView kFieldSeparator = u"@@@";
constexpr QStringView kEndOfMedications = u"endofmeds";

bool mustEncode(QChar c)
{
    return c == u'%' || c == u'/' || c == u'\\' || c.unicode() < 0x20 || c.unicode() == 0x7F;
}

// Fields 1 to 3 of a medication line; a missing field is empty and text
// after a third separator is dropped.
MedicationRow medicationRow(QStringView line)
{
    const QList<QStringView> pieces = RecordText::splitAtSeparators(line, kFieldSeparator);
    const auto field = [&pieces](qsizetype k) {
        return k < pieces.size() ? RecordText::textOfStoredField(pieces[k]) : QString();
    };
    return {field(0), field(1), field(2)};
}
} // namespace

QString detailsFolder()
{
    const QString data = platform::Folders::dataFolder();
    return data.isEmpty() ? QString() : data + QStringLiteral("/Details");
}

QString fileName(QDate date)
{
    const QString shortDate = platform::shortDate(date);
    QString name;
    name.reserve(shortDate.size() + 8);
    for (const QChar c : shortDate) {
        if (mustEncode(c))
            name += QStringLiteral("%%1").arg(c.unicode(), 2, 16, QLatin1Char('0')).toUpper();
        else
            name += c;
    }
    // A name of dots alone would name the folder itself or its parent.
    if (!name.isEmpty() && name.count(u'.') == name.size())
        name.replace(u'.', QStringLiteral("%2E"));
    return name;
}

QString filePath(QDate date)
{
    const QString folder = detailsFolder();
    if (folder.isEmpty() || !date.isValid())
        return {};
    return folder + u'/' + fileName(date);
}

DayDetails parse(QStringView text)
{
    platform::TextInputStream stream(text.toString());
    DayDetails details;
    for (;;) {
        const QStringView line = stream.readLineView();
        ++details.medicationSectionLines;
        // The writer writes it in lower case; a medication line always holds separators.
        if (line.compare(kEndOfMedications, Qt::CaseInsensitive) == 0)
            break;
        details.medications << medicationRow(line);
        if (stream.atEnd())
            break;
    }
    details.food = RecordText::textOfStoredField(stream.readLineView());
    details.exercise = RecordText::textOfStoredField(stream.readLineView());
    return details;
}

QString text(const DayDetails& details)
{
    QString result;
    for (const MedicationRow& row : details.medications) {
        using RecordText::storedText;
        result += RecordText::joinStoredTexts({storedText(row.type), storedText(row.dose), storedText(row.when)},
                                              kFieldSeparator);
        result += u'\n';
    }
    result += kEndOfMedications;
    result += u'\n';
    RecordText::appendStoredText(result, details.food);
    result += u'\n';
    RecordText::appendStoredText(result, details.exercise);
    result += u'\n';
    return result;
}

Loaded load(QDate date)
{
    DayDetails details;
    const auto reading = platform::DataFiles::load(filePath(date), [&details](QString text) { details = parse(text); });
    switch (reading) {
    case platform::FileReading::Read:
        return {LoadStatus::Read, details};
    case platform::FileReading::Unreadable:
        return {LoadStatus::Unreadable, {}};
    case platform::FileReading::Missing:
        break;
    }
    return {LoadStatus::Missing, {}};
}

// The data files' rule guards the file: details that could not be read are
// never written over, and the folders are made as the file needs them.
bool save(QDate date, const DayDetails& details)
{
    const QString path = filePath(date);
    if (path.isEmpty())
        return false;
    return platform::DataFiles::save(path, text(details));
}

} // namespace DayDetailsFile
