// The question file reader in either layout (the first byte's lowest bit:
// set for the old layout without picture lines), and the property that what
// a writer makes of the file reads back as the same file.
#include "fuzzsupport.h"

#include "ansitext.h"
#include "questionfile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    Fuzz::Input input(data, size);
    const std::uint8_t control = input.byte();
    const auto layout = (control & 1) ? QuestionFile::Layout::Old : QuestionFile::Layout::Current;
    const auto titleCase = (control & 2) ? QuestionFile::TitleCase::Upper : QuestionFile::TitleCase::AsTyped;
    QuestionFileStatus status;
    QuestionFile file = QuestionFile::parse(AnsiText::splitLines(input.rest()), layout, &status);
    FUZZ_CHECK(status.ok() || !status.error.isEmpty());
    for (const QuestionRecord &record : std::as_const(file.records)) {
        (void)record.hasPicture();
        for (const QString &answer : record.answers)
            (void)QuestionFile::isEmptyAnswer(answer);
    }

    const QStringList lines = file.toLines(titleCase);
    // Every line of a written file is one line; what does not fit
    // Windows-1252 is written in UTF-8 and must read back the same.
    for (const QString &line : lines)
        FUZZ_CHECK(!line.contains(u'\n'));
    QuestionFileStatus again;
    const QuestionFile reread =
        QuestionFile::parse(AnsiText::splitLines(AnsiText::joinLines(lines)), QuestionFile::Layout::Current, &again);
    FUZZ_CHECK(again.ok());
    FUZZ_CHECK(reread.title == lines.first());
    FUZZ_CHECK(reread.records == file.records);
    return 0;
}
