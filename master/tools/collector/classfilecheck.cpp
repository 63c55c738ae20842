/*
 * Splits the bytes into lines, takes the first as the title and each following seven as a record,
 * and judges only how the last record ends.
 */
#include "classfilecheck.h"

#include "ansitext.h"

ClassFileCheck ClassFileCheck::checkvalid(const QByteArray &bytes)
{
    ClassFileCheck result;
    if (bytes.isEmpty())
        return result;
    const QStringList lines = AnsiText::splitLines(bytes);
    result.verdict = Intact;
    result.title = lines.value(0);
    qsizetype line = 1;
    while (line < lines.size()) {
        if (line + 6 > lines.size()) {
            result.verdict = CutShort;
            break;
        }
        QuestionRecord record;
        record.question = lines[line];
        for (int a = 0; a < 5; ++a)
            record.answers[a] = lines[line + 1 + a];
        if (line + 6 == lines.size())
            result.verdict = NoPictureAtEnd;
        else
            record.picture = lines[line + 6];
        result.records.append(std::move(record));
        line += 7;
    }
    return result;
}
