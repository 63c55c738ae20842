#include "importchecks.h"

#include "ansitext.h"
#include "fuzzsupport.h"

namespace Fuzz {

namespace {
bool fitsOneLine(const QString &text)
{
    return AnsiText::canEncode(text) && !text.contains(u'\n') && !text.contains(u'\r');
}
}  // namespace

void checkImport(const QuestionImport &import, qsizetype lineCount)
{
    if (!import.ok) {
        FUZZ_CHECK(!import.error.isEmpty());
        FUZZ_CHECK(import.errorLine >= 1 && import.errorLine <= lineCount);
        FUZZ_CHECK(import.records.isEmpty());
        return;
    }
    for (const QuestionRecord &record : import.records) {
        FUZZ_CHECK(!record.question.isEmpty() && fitsOneLine(record.question));
        FUZZ_CHECK(!QuestionFile::isEmptyAnswer(record.answers[0]));
        for (const QString &answer : record.answers)
            FUZZ_CHECK(!answer.isEmpty() && fitsOneLine(answer));
    }
    for (const QuestionImport::Skipped &skipped : import.skipped)
        FUZZ_CHECK(skipped.line >= 1 && skipped.line <= lineCount);
}

}  // namespace Fuzz
