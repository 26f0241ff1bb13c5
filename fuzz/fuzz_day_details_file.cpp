// The day details file's reader on any text; the day it reads, written and
// read again, comes back the same.
#include "FuzzInput.h"

#include "core/DayDetailsFile.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const DayDetailsFile::DayDetails read = DayDetailsFile::parse(fuzz::recordishText(data, size));
    const DayDetailsFile::DayDetails again = DayDetailsFile::parse(DayDetailsFile::text(read));
    // The writer always ends the medication lines with "endofmeds".
    if (again.medications != read.medications || again.food != read.food || again.exercise != read.exercise
        || again.medicationSectionLines != read.medications.size() + 1)
        std::abort();
    return 0;
}
