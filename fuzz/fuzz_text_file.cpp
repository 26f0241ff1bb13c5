// A file's bytes as text (UTF-8, or Latin-1 when they are not UTF-8) and its
// lines: every reader starts here. What is read and saved reads back the same.
#include "FuzzInput.h"

#include "platform/TextFile.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = platform::textOfBytes(fuzz::bytesOf(data, size));
    if (platform::textOfBytes(text.toUtf8()) != text)
        std::abort();
    platform::TextInputStream lines(text);
    qsizetype count = 0;
    while (!lines.atEnd() && count <= text.size()) {
        lines.readLineView();
        ++count;
    }
    if (count > text.size())
        std::abort();
    return 0;
}
