// A class file's bytes as the collector validates them: whatever a student's
// creator (or anything else) left in the shared folder, the verdict agrees
// with the records found, and every record is whole.
#include "fuzzsupport.h"

#include "classfilecheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const ClassFileCheck check = ClassFileCheck::checkvalid(bytes);
    FUZZ_CHECK((check.verdict == ClassFileCheck::Empty) == bytes.isEmpty());
    FUZZ_CHECK(check.damaged() == (check.verdict == ClassFileCheck::CutShort));
    for (const QuestionRecord &record : check.records)
        FUZZ_CHECK(!record.question.contains(u'\n') && !record.picture.contains(u'\n'));
    // The same bytes always give the same result.
    const ClassFileCheck again = ClassFileCheck::checkvalid(bytes);
    FUZZ_CHECK(again.verdict == check.verdict && again.title == check.title && again.records == check.records);
    return 0;
}
