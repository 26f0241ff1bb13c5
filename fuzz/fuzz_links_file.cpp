// The resource links file's reader on any text; the links it reads, written
// and read again, come back the same, and the file stays one line.
#include "FuzzInput.h"

#include "core/LinksFile.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QList<LinksFile::Link> read = LinksFile::parse(fuzz::recordishText(data, size));
    const QString written = LinksFile::text(read);
    if (written.count(u'\n') != 1 || written.contains(u'\r') || LinksFile::parse(written) != read)
        std::abort();
    // Working out what a link opens never fails, whatever its target.
    for (const LinksFile::Link& link : read)
        LinksFile::urlToOpen(link.target);
    return 0;
}
