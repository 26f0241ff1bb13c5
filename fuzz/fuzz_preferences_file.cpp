// The preferences file's eight lines on any text.
#include "FuzzInput.h"

#include "core/PreferencesFile.h"
#include "platform/TextFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    platform::TextInputStream stream(platform::textOfBytes(fuzz::bytesOf(data, size)));
    QStringList lines;
    // Exactly eight lines are taken whatever the text's length; there is no check, so only a crash
    // or hang fails.
    for (int i = 0; i < 8; ++i)
        lines << stream.readLine();
    PreferencesFile::readLines(lines);
    PreferencesFile::lines();
    return 0;
}
