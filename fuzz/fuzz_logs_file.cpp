// The logs file's line on any text; the four texts it reads, written and
// read again, come back the same.
#include "FuzzInput.h"

#include "core/LogsFile.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const LogsFile::LogTexts texts = LogsFile::readLogsLine(fuzz::recordishText(data, size));
    if (LogsFile::readLogsLine(LogsFile::logsLine(texts)) != texts)
        std::abort();
    return 0;
}
