// The date parser on any text; a date it reads, written as the short date
// (the day details file's name), reads back as the same day while its year
// is one a two-digit year can name (the short date may show two digits).
#include "FuzzInput.h"

#include "platform/Dates.h"
#include "platform/TextFile.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::optional<QDate> date = platform::parseDate(platform::textOfBytes(fuzz::bytesOf(data, size)));
    const int thisYear = QDate::currentDate().year();
    const bool nameable = date && date->isValid() && date->year() > thisYear - 80 && date->year() <= thisYear + 19;
    if (nameable && platform::parseDate(platform::shortDate(*date)) != date)
        std::abort();
    return 0;
}
