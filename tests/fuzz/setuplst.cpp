// One line of setup.lst as the installer checks it: an accepted entry names
// a place inside the installation folder and nothing else, however the line
// was made.
#include "fuzzsupport.h"

#include "ansitext.h"
#include "paths.h"
#include "setuplist.h"

#include <QDir>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString base = QStringLiteral("/install/root");
    for (const QString &line : AnsiText::splitLines(bytes)) {
        const SetupList::Entry entry = SetupList::check(line);
        if (!entry.accepted()) {
            FUZZ_CHECK(entry.parts.isEmpty());
            continue;
        }
        FUZZ_CHECK(!entry.parts.isEmpty());
        for (const QString &part : entry.parts)
            FUZZ_CHECK(Paths::isBareFileName(part));
        const QString target = QDir::cleanPath(base + u'/' + entry.parts.join(u'/'));
        FUZZ_CHECK(target.startsWith(base + u'/'));
    }
    return 0;
}
