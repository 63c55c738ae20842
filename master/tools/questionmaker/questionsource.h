#pragma once

#include "questionfile.h"

#include <QString>

// Where the Question Maker takes its questions from. One call reads one
// source file into records or says why it cannot; other source formats plug
// in here beside the question files (.que).
namespace QuestionSource {

struct Loaded {
    QuestionFile file;
    // Empty when the file was read whole; else the message box to show.
    QString errorTitle;
    QString errorText;

    bool ok() const { return errorText.isEmpty(); }
};

// Reads a question file in the current layout (seven lines a record,
// whatever the file's date). A file that ends inside a record is refused
// as a whole, so the caller keeps what it had.
Loaded load(const QString &path);

}  // namespace QuestionSource
