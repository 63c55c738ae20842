#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// A strict reader that follows Moodle's own Aiken and GIFT import rules step
// by step, quirks included, with its default "stop on error". It tells what
// Moodle makes of a file, so that a test can hold Tessarin's reader to it and
// check that Moodle reads every file Tessarin writes as it was meant.
namespace MoodleReader {

struct Result {
    bool ok = false;  // false: Moodle refuses the whole file
    QString error;
    // One entry a question Moodle imports: a multiple-choice question with
    // one right answer as "question|right|wrong|...", the question prefixed by
    // its format where that is not plain ("[html]<b>x</b>"), an answer where
    // its format is not the question's; any other question
    // by its kind ("truefalse", "shortanswer", "match", "numerical", "essay",
    // "description", "multichoice-multi" for several or partly right answers).
    QStringList questions;
};

Result aiken(const QByteArray &bytes);
Result gift(const QByteArray &bytes);

}  // namespace MoodleReader
