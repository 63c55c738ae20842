#pragma once

#include "questionfile.h"

#include <QByteArray>
#include <QList>
#include <QString>

// What a class file holds, read from its bytes alone: its title (the
// category) and its questions, and whether it ends where a record ends.
// A class file is written by a student's creator into a shared folder, so it
// can be cut short by a crash or a full disk while being written.
struct ClassFileCheck {
    enum Verdict {
        Intact,          // title, then whole records of seven lines
        NoPictureAtEnd,  // the last record stops after its fifth answer
        CutShort,        // the file ends before a record's fifth answer
        Empty            // not a byte: no title, no questions
    };

    Verdict verdict = Empty;
    QString title;
    // Every record whose question and five answers are there, in file order;
    // the record of NoPictureAtEnd is the last one, with no picture. A
    // record cut before its fifth answer is not among them.
    QList<QuestionRecord> records;

    // A damaged file is one the collector must not leave among the class
    // files: it ends inside a record's answers.
    bool damaged() const { return verdict == CutShort; }

    // Pure: the same bytes always give the same result, whatever they hold.
    static ClassFileCheck checkvalid(const QByteArray &bytes);
};
