#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <vector>

// The two record files of the support team and the medication schedule, in
// the data folder: "BKYContacts", one line per contact holding its role,
// name, phone, e-mail address and postal address, and "BKYMedications", one
// line per medication holding the medication, its dosage and when it is
// taken. Lines keep the order of the lists; texts are joined by "@#@" and
// stored by the rule every record file shares, so an address's line breaks
// are written as "$%$".
namespace ContactsAndMedicationFiles {

struct RecordFile {
    QStringView name;
    int fieldCount;
};

inline constexpr RecordFile contacts{u"BKYContacts", 5};
inline constexpr RecordFile medications{u"BKYMedications", 3};

QString path(RecordFile file);

// The rows of a file's text, fieldCount texts each: fields past the count
// are dropped and missing ones are empty; an empty file gives one empty row.
std::vector<QStringList> readRows(RecordFile file, QStringView text);
// The lines that store these rows, one per row.
QStringList lines(const std::vector<QStringList>& rows);

} // namespace ContactsAndMedicationFiles
