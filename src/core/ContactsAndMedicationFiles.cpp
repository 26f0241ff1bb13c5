/*
 * Finds the record files in the data folder and passes the reading and writing of their lines to
 * RecordText's shared storage rule.
 */
#include "core/ContactsAndMedicationFiles.h"

#include "platform/Folders.h"
#include "core/RecordText.h"

namespace ContactsAndMedicationFiles {

QString path(RecordFile file)
{
    return platform::Folders::dataFile(file.name.toString());
}

std::vector<QStringList> readRows(RecordFile file, QStringView text)
{
    return RecordText::rowsOfStoredLines(text, file.fieldCount);
}

QStringList lines(const std::vector<QStringList>& rows)
{
    return RecordText::storedLines(rows);
}

} // namespace ContactsAndMedicationFiles
