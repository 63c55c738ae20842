#pragma once

#include "questionfile.h"

#include <QString>

// Where the Question Maker takes its questions from. One call reads one
// source file into records or says why it cannot: a question file (.que),
// or a multiple-choice file from Moodle, GIFT (.gift) or, for a .txt file,
// Aiken or GIFT as its content shows. Any other name is read as a question
// file.
namespace QuestionSource {

struct Loaded {
    QuestionFile file;
    // Empty when the file was read whole; else the message box to show.
    QString errorTitle;
    QString errorText;
    // A Moodle file whose questions did not all fit: which were skipped and
    // why, for the teacher. Empty when nothing was skipped.
    QString skippedText;

    bool ok() const { return errorText.isEmpty(); }
};

// Reads a source file. A question file is read in the layout its date gives
// (six lines a record before March 2006, else seven), each picture's source
// being its place in the file's picture folder. A file that ends inside a
// record, a malformed or unreadable Moodle file, and a Moodle file without
// a question that fits are refused as a whole, so the caller keeps what it had.
Loaded load(const QString &path);

// The name offered when the new file is saved: the source's own name for a
// question file, else the source's name with ".que" in place of its
// extension (saving must never offer to overwrite a Moodle file with a
// question file).
QString saveName(const QString &sourcePath);

}  // namespace QuestionSource
