#pragma once

#include "questionimport.h"

namespace Fuzz {

// What every reader of another tool's questions promises: a refused file
// names a line of the file and takes nothing; a taken question has a text, a
// correct answer and five answers that a question file can hold on one line
// each; a skipped question names a line of the file; every question taken,
// written again as Aiken and as GIFT, reads back the same or is left out by
// the writer with a reason.
void checkImport(const QuestionImport &import, qsizetype lineCount);

}  // namespace Fuzz
