/*
 * Reads question files of other tools as text and turns their questions into question records, and
 * writes UTF-8 lines back for them. readWith calls readFile, which checks the size and reads the
 * bytes, then decode, which refuses NUL bytes, drops a UTF-8 byte-order mark, falls back to the
 * unmarked code page and splits lines; the lines then go to the given parser with the file's base
 * name as title. A parser checks each question with makeRecord and calls refuse to drop everything
 * on a fatal error. The reasonText functions give the translated messages.
 */
#include "questionimport.h"

#include "ansitext.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

QuestionImport &QuestionImport::refuse(int line, const QString &why)
{
    // Nothing taken so far survives a refusal; title and ok are not touched.
    records.clear();
    skipped.clear();
    error = why;
    errorLine = line;
    return *this;
}

QString QuestionImport::reasonText(Skip reason)
{
    switch (reason) {
    case Skip::TooManyAnswers:
        return QCoreApplication::translate("QuestionImport", "more than five answers");
    case Skip::TooFewAnswers:
        return QCoreApplication::translate("QuestionImport", "no wrong answer");
    case Skip::SeveralRight:
        return QCoreApplication::translate("QuestionImport", "more than one right answer");
    case Skip::OtherType:
        return QCoreApplication::translate("QuestionImport", "not a multiple-choice question");
    case Skip::EmptyText:
        return QCoreApplication::translate("QuestionImport", "an empty question or answer");
    case Skip::StarAtEnd:
        return QCoreApplication::translate("QuestionImport", "an answer ending with *");
    case Skip::CharacterSet:
        return QCoreApplication::translate("QuestionImport", "characters a question file cannot hold");
    case Skip::Unfinished:
        return QCoreApplication::translate("QuestionImport", "no ANSWER line before the end of the file");
    case Skip::Picture:
        return QCoreApplication::translate("QuestionImport", "a picture, which would be lost");
    case Skip::SeveralLists:
        return QCoreApplication::translate("QuestionImport", "answers in more than one place");
    }
    // Reached only for a value outside the enum, giving an empty text.
    return {};
}

namespace QuestionImportText {

QString LeftOut::reasonText(Reason reason)
{
    switch (reason) {
    case Reason::EmptyText:
        return QCoreApplication::translate("LeftOut", "no question text or no right answer");
    case Reason::NoWrongAnswer:
        return QCoreApplication::translate("LeftOut", "no wrong answer");
    case Reason::LikeChoice:
        return QCoreApplication::translate("LeftOut", "its text begins like an answer (\"A.\" or \"A)\"); GIFT keeps it");
    case Reason::LikeAnswerLine:
        return QCoreApplication::translate("LeftOut", "its text begins with \"ANSWER:\"; GIFT keeps it");
    case Reason::TooShort:
        return QCoreApplication::translate("LeftOut", "its text is one character, which Aiken passes over; GIFT keeps it");
    }
    return {};
}

Format guessFormat(const QStringList &lines)
{
    for (const QString &line : lines) {
        const QString trimmed = line.trimmed();
        // A "{" on a comment line does not make the file GIFT.
        if (trimmed.startsWith(QLatin1String("//")))
            continue;
        if (trimmed.contains(u'{') || trimmed.startsWith(QLatin1String("::"))
            || trimmed.startsWith(QLatin1String("$CATEGORY:"), Qt::CaseInsensitive))
            return Format::Gift;
    }
    // With no such line, empty input included, the file is taken for Aiken.
    return Format::Aiken;
}

QuestionImport readWith(const QString &path, Parser parse)
{
    const Decoded text = readFile(path);
    if (!text.ok)
        return QuestionImport().refuse(text.badLine, text.error);
    // completeBaseName drops only the last extension: "bank.v2.txt" gives the title "bank.v2".
    return parse(text.lines, QFileInfo(path).completeBaseName());
}

Decoded readFile(const QString &path)
{
    Decoded result;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.error = file.errorString();
        return result;
    }
    // Checked before reading, so a large file is never loaded; the read below is capped at one
    // byte over the limit in case the file grows meanwhile.
    if (file.size() > maxFileSize) {
        result.error = QCoreApplication::translate("QuestionImport", "the file is larger than %1 MB").arg(maxFileSize / (1024 * 1024));
        return result;
    }
    const QByteArray bytes = file.read(maxFileSize + 1);
    if (file.error() != QFileDevice::NoError) {
        result.error = file.errorString();
        return result;
    }
    return decode(bytes);
}

Decoded decode(const QByteArray &bytes)
{
    Decoded result;
    const qsizetype nul = bytes.indexOf('\0');
    if (nul >= 0) {
        result.error = QCoreApplication::translate("QuestionImport", "this is not a text file");
        result.badLine = int(bytes.left(nul).count('\n')) + 1;
        return result;
    }
    QByteArray body = bytes;
    // Dropped before decoding so the mark does not start the first line.
    if (body.startsWith("\xEF\xBB\xBF"))
        body.remove(0, 3);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(body);
    // Stateless decoding of the whole body: any invalid sequence makes all of it decode in the
    // code page, never a mix.
    if (utf8.hasError())
        text = AnsiText::decode(body, AnsiText::unmarkedCodePage());
    // Lines end at LF, CR LF or a lone CR (old Mac editors).
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // Only after CR LF has become LF; replacing CR first would turn each CR LF into two breaks and
    // an empty line.
    text.replace(u'\r', u'\n');
    result.lines = text.split(u'\n');
    // A final line break leaves one empty string: "a\nb\n" gives two lines, not three.
    if (!result.lines.isEmpty() && result.lines.last().isEmpty())
        result.lines.removeLast();
    result.ok = true;
    return result;
}

bool makeRecord(const QString &question, const QStringList &right, QStringList wrong, QuestionRecord *record,
                QuestionImport::Skip *reason)
{
    // Empty wrong answers are left out before counting, so they neither count toward four nor give
    // EmptyText; blank ones like " " stay.
    wrong.removeAll(QString());
    using Skip = QuestionImport::Skip;
    auto fail = [reason](Skip why) {
        *reason = why;
        return false;
    };
    // The order of the checks picks the reason: two right answers and no wrong one give
    // SeveralRight.
    if (right.size() > 1)
        return fail(Skip::SeveralRight);
    if (right.isEmpty())
        return fail(Skip::OtherType);
    if (wrong.isEmpty())
        return fail(Skip::TooFewAnswers);
    // One right and four wrong fill the five answers exactly.
    if (wrong.size() > 4)
        return fail(Skip::TooManyAnswers);
    const QStringList answers = right + wrong;
    if (question.isEmpty())
        return fail(Skip::EmptyText);
    for (const QString &answer : answers) {
        if (answer.isEmpty())
            return fail(Skip::EmptyText);
        if (QuestionFile::isEmptyAnswer(answer))
            return fail(Skip::StarAtEnd);
    }
    for (const QString &text : QStringList{question} + answers)
        if (!AnsiText::firstUnwritable(text).isEmpty())
            return fail(Skip::CharacterSet);
    QuestionRecord made;
    made.question = question;
    for (int a = 0; a < 5; ++a)
        made.answers[a] = a < answers.size() ? answers[a] : QuestionFile::emptyAnswer;
    *record = made;
    return true;
}

QStringList wrongAnswers(const QuestionRecord &record)
{
    QStringList wrong;
    // Starts at 1 to pass over the correct answer; trimming first makes " ***** " count as empty.
    for (int a = 1; a < 5; ++a) {
        const QString answer = record.answers[a].trimmed();
        if (!answer.isEmpty() && !QuestionFile::isEmptyAnswer(answer))
            wrong.append(answer);
    }
    return wrong;
}

bool writeUtf8Lines(const QString &path, const QStringList &lines, QString *error)
{
    QByteArray bytes;
    for (const QString &line : lines) {
        bytes += line.toUtf8();
        // Every line, the last one too, ends with CR LF.
        bytes += "\r\n";
    }
    return AnsiText::saveAtomically(path, bytes, error);
}

}  // namespace QuestionImportText
