// A GIFT file from another tool as the Question Maker reads it (the bytes
// decoded as the reader decodes a file): a file is taken whole or refused
// with a line, and every question taken fits a question file.
#include "fuzzsupport.h"

#include "giftformat.h"
#include "importchecks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QuestionImportText::Decoded text =
        QuestionImportText::decode(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    if (!text.ok)
        return 0;
    Fuzz::checkImport(GiftFormat::parse(text.lines, QStringLiteral("fuzz")), text.lines.size());
    return 0;
}
