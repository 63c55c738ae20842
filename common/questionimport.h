#pragma once

#include "questionfile.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// What a reader of another tool's question format (Aiken, GIFT) found. Such a
// file is outside input: a file that cannot be read or understood gives no
// questions at all and says where it went wrong; a question that is well
// formed but does not fit a question file (one correct answer and one to four
// wrong ones, no control character) is skipped and listed.
struct QuestionImport {
    enum class Skip {
        TooManyAnswers,    // more than four wrong answers
        TooFewAnswers,     // no wrong answer
        SeveralRight,      // more than one correct answer, or partial credit
        OtherType,         // true/false, short answer, matching, numerical, essay, description
        EmptyText,         // an empty question or answer
        StarAtEnd,         // an answer ending with "*", which the game takes for an empty one
        CharacterSet,      // a control character that a question file cannot hold
        Unfinished,        // an Aiken question that the file ends before its ANSWER line
        Picture,           // a picture in a text, which would leave the question without it
        SeveralLists,      // GIFT answers in more than one place of the text
    };
    struct Skipped {
        int line = 0;  // where the question starts (1-based)
        Skip reason = Skip::OtherType;
    };

    bool ok = false;
    // A title for the questions: the file's category, or its name without extension.
    QString title;
    // Answer 1 correct, answers 2-5 wrong ("*****" where empty), no picture.
    QList<QuestionRecord> records;
    QList<Skipped> skipped;
    // When not ok: what is wrong, and the line (1-based; 0 when the file
    // could not be read at all).
    QString error;
    int errorLine = 0;

    // Refuses the whole file at line (0: it could not be read): no question
    // taken or skipped stays, only the error. The title is kept.
    QuestionImport &refuse(int line, const QString &why);

    // "more than five answers" and the like, for the teacher's message.
    static QString reasonText(Skip reason);
};

// Text and checks both readers and writers share.
namespace QuestionImportText {

enum class Format { Aiken, Gift };

// Which of the two formats a file's lines are in, for a file whose name does
// not tell (both are usually ".txt"): GIFT when a line that is no comment
// holds a "{" or starts a category or a question name, else Aiken.
Format guessFormat(const QStringList &lines);

// The largest file a reader takes: far more than any question bank.
constexpr qint64 maxFileSize = 16 * 1024 * 1024;

// The file's bytes as text: UTF-8 (a byte-order mark dropped), or, when the
// bytes are no valid UTF-8, the code page of unmarked files (what older
// editors save; AnsiText::unmarkedCodePage()). A file
// that holds a NUL byte is no text file: badLine then gets its line.
struct Decoded {
    bool ok = false;
    QStringList lines;  // split at CR LF or LF
    QString error;
    int badLine = 0;
};
Decoded readFile(const QString &path);
Decoded decode(const QByteArray &bytes);

// Reads the file at path as text and parses its lines with parse, the
// title taken from the file's name; a file that cannot be read as text
// gives the reason and takes nothing.
using Parser = QuestionImport (*)(const QStringList &lines, const QString &title);
QuestionImport readWith(const QString &path, Parser parse);

// Turns a question (answer 1 correct, then the wrong ones) into a record with
// five answers, or says why it does not fit. Empty wrong answers are left out,
// as Moodle leaves them out.
bool makeRecord(const QString &question, const QStringList &right, QStringList wrong,
                QuestionRecord *record, QuestionImport::Skip *reason);

// The answers of a record after the correct one, without blanks around them,
// left out where empty (blank, "*****" or anything the game takes for empty).
QStringList wrongAnswers(const QuestionRecord &record);

// A question that a writer left out because the format, as Moodle reads it,
// cannot hold it as it is.
struct LeftOut {
    enum class Reason {
        EmptyText,      // no question text or no right answer
        NoWrongAnswer,  // Moodle takes a multiple-choice question only with two answers
        LikeChoice,     // Aiken: the text begins like an answer line ("A." or "A)")
        LikeAnswerLine, // Aiken: the text begins with "ANSWER:"
        TooShort,       // Aiken: a text of one character, a line that Moodle passes over
    };
    int question = 0;  // its place in the list written (1-based)
    Reason reason = Reason::EmptyText;

    bool operator==(const LeftOut &) const = default;
    // "its text begins like an answer ..." for the teacher's message.
    static QString reasonText(Reason reason);
};

// UTF-8 lines, each followed by CR LF (what Moodle's editors save on Windows
// and read everywhere), written atomically.
bool writeUtf8Lines(const QString &path, const QStringList &lines, QString *error);

}  // namespace QuestionImportText
