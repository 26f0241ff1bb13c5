// The stored-text rule gives back every text unchanged, and a stored text
// never holds a separator or a line break that would split its record.
#include "FuzzInput.h"

#include "core/RecordText.h"

#include <QStringList>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = fuzz::recordishText(data, size);
    QString stored;
    RecordText::appendStoredText(stored, text);
    if (stored.contains(RecordText::fieldSeparator) || stored.contains(u'\n') || stored.contains(u'\r'))
        std::abort();
    if (RecordText::textOfStoredField(stored) != text)
        std::abort();
    // The same text in a record line, beside itself.
    const QStringList texts{text, text, QString()};
    if (RecordText::textsOfStoredLine(RecordText::storedLine(texts), 3) != texts)
        std::abort();
    return 0;
}
