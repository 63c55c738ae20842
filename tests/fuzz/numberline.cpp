// The number lines of the slot files (time.txt, speed.txt, the correct
// answer's position in general.txt) and the numbers inside messages: the
// numeric reading of any text, and the written forms read back.
#include "fuzzsupport.h"

#include "ansitext.h"
#include "numbers.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text = AnsiText::decode(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    const double value = Numbers::numericValue(text);
    FUZZ_CHECK(std::isfinite(value));
    const qint64 whole = Numbers::integerValue(text);
    // A whole number that a double holds exactly reads back from its written forms.
    if (std::fabs(double(whole)) < 9007199254740992.0) {
        FUZZ_CHECK(Numbers::integerValue(Numbers::numberLine(whole)) == whole);
        FUZZ_CHECK(Numbers::integerValue(Numbers::blankSigned(whole)) == whole);
        FUZZ_CHECK(Numbers::blankSigned(whole).startsWith(u' ') == (whole >= 0));
    }
    return 0;
}
