// The contacts and medication schedule files' reader on any text; the rows
// it reads, written and read again, come back the same.
#include "FuzzInput.h"

#include "core/ContactsAndMedicationFiles.h"
#include "platform/TextFile.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    namespace Files = ContactsAndMedicationFiles;
    const QString text = fuzz::recordishText(data, size);
    for (const Files::RecordFile file : {Files::contacts, Files::medications}) {
        const auto rows = Files::readRows(file, text);
        if (Files::readRows(file, platform::linesText(Files::lines(rows))) != rows)
            std::abort();
    }
    return 0;
}
