// The student's reading of a standings message: at most 50 records, ranked,
// the standings box's title and rows drawn for the player named in the
// first bytes.
#include "fuzzsupport.h"

#include "ansitext.h"
#include "reception.h"
#include "standingsbox.h"
#include "textmeasure.h"

namespace {

// A measure whose sizes depend only on character count and point size, so the standings box can be
// laid out without fonts and gives the same numbers every run: 3 characters at 8 points are 240
// wide, and a line at 8 points is 160 high.
class PlainMeasure : public TextMeasure
{
public:
    double width(const QString &text, double pointSize, bool) const override { return text.size() * pointSize * 10; }
    double height(double pointSize, bool) const override { return pointSize * 20; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    Fuzz::Input input(data, size);
    // The first byte modulo 16 gives the length of the player's name, 0 to 15 bytes.
    const QString player = AnsiText::decode(input.bytes(input.byte() % 16));
    // The fixed prefix puts the rest of the input where a standings message's records would stand.
    const QString message = QStringLiteral("StandsAnswer") + AnsiText::decode(input.rest());
    QList<Protocol::StandingRecord> records = Reception::chopupdata(message);
    FUZZ_CHECK(records.size() <= Reception::maxStandings);
    // The check below allows equal totals side by side.
    StandingsBox::rank(records);
    for (qsizetype k = 1; k < records.size(); ++k)
        FUZZ_CHECK(records[k - 1].total >= records[k].total);
    const PlainMeasure measure;
    const int rows = StandingsBox::rowCount(int(records.size()));
    FUZZ_CHECK(rows >= 0 && rows <= records.size() && rows <= StandingsBox::maxRows);
    (void)StandingsBox::title(int(records.size()));
    (void)StandingsBox::heading(int(records.size()), measure);
    // Rows are 1-based and row i draws records[i - 1]. The check above keeps rows within
    // records.size(), so the index stays in range.
    for (int i = 1; i <= rows; ++i)
        (void)StandingsBox::row(i, records[i - 1], player, measure);
    return 0;
}
