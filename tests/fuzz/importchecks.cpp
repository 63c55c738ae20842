/*
 * Checks what a parsed import of another tool's questions must hold. checkImport accepts a refused
 * file only with an error, an in-range line and no records, and stops there. For a taken file it
 * checks each record and each skipped line, then hands the records to checkWriteBack.
 * checkWriteBack writes them in both formats and parses each result again.
 */
#include "importchecks.h"

#include "aikenformat.h"
#include "ansitext.h"
#include "fuzzsupport.h"
#include "giftformat.h"

#include <algorithm>

namespace Fuzz {

namespace {
// A text fits when AnsiText::firstUnwritable finds nothing it cannot write, so an empty result is
// the pass.
bool fitsOneLine(const QString &text)
{
    return AnsiText::firstUnwritable(text).isEmpty();
}

// Every question taken, written again in either format, reads back the same,
// unless the writer leaves it out and says so.
void checkWriteBack(const QList<QuestionRecord> &records)
{
    // false writes Aiken and true writes GIFT, so the same records go through both writers and
    // readers.
    for (const bool gift : {false, true}) {
        QList<QuestionImportText::LeftOut> left;
        const QStringList lines =
            gift ? GiftFormat::toLines(QStringLiteral("fuzz"), records, &left) : AikenFormat::toLines(records, &left);
        const QuestionImport back =
            gift ? GiftFormat::parse(lines, QStringLiteral("fuzz")) : AikenFormat::parse(lines, QStringLiteral("fuzz"));
        FUZZ_CHECK(back.ok && back.skipped.isEmpty());
        FUZZ_CHECK(back.records.size() + left.size() == records.size());
        // next walks back.records only over the questions the writer kept. left names questions by
        // 1-based position, hence r + 1: if left holds question 2, records[1] is skipped and
        // records[2] is compared with back.records[1].
        qsizetype next = 0;
        for (qsizetype r = 0; r < records.size(); ++r) {
            if (std::any_of(left.cbegin(), left.cend(), [r](const auto &l) { return l.question == r + 1; }))
                continue;
            const QuestionRecord &read = back.records[next++];
            // Surrounding blanks are not expected to survive a round trip, so the original is
            // trimmed before it is compared.
            FUZZ_CHECK(read.question == records[r].question.trimmed());
            FUZZ_CHECK(read.answers[0] == records[r].answers[0].trimmed());
            FUZZ_CHECK(QuestionImportText::wrongAnswers(read) == QuestionImportText::wrongAnswers(records[r]));
        }
    }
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
    checkWriteBack(import.records);
}

}  // namespace Fuzz
