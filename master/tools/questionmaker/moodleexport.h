#pragma once

#include "questionfile.h"
#include "questionimport.h"

#include <QList>
#include <QString>

// The Question Maker's new file written for Moodle, as Aiken or as GIFT,
// through the formats' own writers.
namespace MoodleExport {

enum class Format { Aiken, Gift };

// The save dialog's filters, Aiken first.
extern const QString aikenFilter;  // "Aiken (*.txt)"
extern const QString giftFilter;   // "GIFT (*.gift)"
QString filters();

// The format a chosen name is written in: a ".gift" name is GIFT whatever
// the filter; any other name takes the filter chosen (Moodle reads GIFT from
// a ".txt" file as well).
Format formatFor(const QString &path, const QString &selectedFilter);
// The chosen name, with the format's extension when it has none.
QString withSuffix(const QString &path, Format format);

struct Written {
    bool ok = false;
    int written = 0;  // questions in the file
    // Questions the format cannot hold as Moodle reads it, left out.
    QList<QuestionImportText::LeftOut> left;
    QString error;    // when not ok and something was to be written
};

// Writes the questions that Moodle reads as they are (a question, its right
// answer and at least one wrong answer, and for Aiken a text that Moodle does
// not take for another line); the rest are left out and listed. When none
// can be written nothing is written. title is the GIFT category (none when
// empty); Aiken has no place for it.
Written write(const QString &path, Format format, const QString &title, const QList<QuestionRecord> &records);

// "2 questions were left out ..." with each one's place and reason, for the
// teacher; empty when none was.
QString leftOutText(const QList<QuestionImportText::LeftOut> &left);

}  // namespace MoodleExport
