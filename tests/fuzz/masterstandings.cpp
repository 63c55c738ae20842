// The master's standings step on any long line: the table rebuilt from its
// records and the players still waiting (the first byte says how many), the
// ranking, both player list layouts and a removal.
#include "fuzzsupport.h"

#include "ansitext.h"
#include "standings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    Fuzz::Input input(data, size);
    const int waitingCount = input.byte() % 8;
    const int removal = input.byte();
    const QString longLine = AnsiText::decode(input.rest());
    QList<PlayerEntry> waiting;
    for (int i = 0; i < waitingCount; ++i)
        waiting.append(PlayerEntry{QStringLiteral("Wait%1").arg(i), 0, 0, 100 + i});

    Standings standings;
    standings.chopuplongline(longLine, waiting);
    FUZZ_CHECK(standings.count() >= waitingCount);
    standings.rank();
    for (int k = 2; k <= standings.count(); ++k)
        FUZZ_CHECK(standings.entry(k - 1)->total >= standings.entry(k)->total);
    FUZZ_CHECK(standings.listLines().size() == standings.count());
    const int before = standings.count();
    FUZZ_CHECK(standings.remove(removal) == (removal >= 1 && removal <= before));
    FUZZ_CHECK(standings.removalLines().size() == standings.count());
    return 0;
}
