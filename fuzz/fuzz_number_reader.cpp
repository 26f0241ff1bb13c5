// The number reader on any text, and the texts of what it reads.
#include "FuzzInput.h"

#include "platform/NumberText.h"
#include "platform/TextFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const double value = platform::numberOf(platform::textOfBytes(fuzz::bytesOf(data, size)));
    platform::numberText(value);
    for (const char16_t* mask : {u"##.#", u"###.#", u"#", u"-#.0#", u"###.00"})
        platform::formatNumber(value, mask);
    return 0;
}
