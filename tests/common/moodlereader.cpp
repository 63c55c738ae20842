/*
 * Reproduces how Moodle imports Aiken and GIFT quiz files and turns each imported question into
 * one string that a test can compare against. Both readers first decode the whole file with
 * readLines, and any refusal returns at once through refused, with ok left false. aiken walks the
 * lines keeping one pending question and its collected choices. gift gathers blank-line separated
 * blocks and hands each block to giftQuestion. giftQuestion hides escapes with escapedPre, picks
 * the kind from the text between the braces and, for one right answer, builds the flat string
 * through withFormat and escapedPost.
 */
#include "moodlereader.h"

#include <QRegularExpression>
#include <QStringDecoder>

#include <optional>

namespace {

// PHP's trim(): only these characters, not every Unicode blank.
QString phpTrim(const QString &text)
{
    // Only space, tab, LF, CR, vertical tab and NUL count as blanks: "\t x \r" becomes "x", but a
    // leading no-break space stays.
    static const QString blanks = QStringLiteral(" \t\n\r\v") + QChar(u'\0');
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && blanks.contains(text[begin]))
        ++begin;
    while (end > begin && blanks.contains(text[end - 1]))
        --end;
    return text.mid(begin, end - begin);
}

// Moodle takes only UTF-8 files; file() splits at LF and keeps it; a
// byte-order mark on the first line goes.
bool readLines(const QByteArray &bytes, QStringList *lines)
{
    // Stateless decoding runs over the whole buffer, and any malformed sequence sets hasError, so
    // the file is refused rather than patched with replacement characters.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (utf8.hasError())
        return false;
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    *lines = text.split(u'\n');
    return true;
}

MoodleReader::Result refused(const QString &why)
{
    MoodleReader::Result result;
    result.error = why;
    return result;
}

// The GIFT escapes as Moodle undoes them: "\\" first, then the seven escapes
// become placeholders that the text keeps until it is stored.
const QStringList escapes{"\\:", "\\#", "\\=", "\\{", "\\}", "\\~", "\\n"};
const QStringList placeholders{"&&058;", "&&035;", "&&061;", "&&123;", "&&125;", "&&126;", "&&010"};
const QStringList characters{":", "#", "=", "{", "}", "~", "\n"};

QString escapedPre(QString text)
{
    // Escaped backslashes are hidden first. For example, a\\:b becomes a&&092;:b, so the colon is
    // not taken as an escape, and then it becomes a\:b.
    text.replace(QLatin1String("\\\\"), QLatin1String("&&092;"));
    for (qsizetype i = 0; i < escapes.size(); ++i)
        text.replace(escapes[i], placeholders[i]);
    return text.replace(QLatin1String("&&092;"), QLatin1String("\\"));
}

QString escapedPost(QString text)
{
    for (qsizetype i = 0; i < placeholders.size(); ++i)
        text.replace(placeholders[i], characters[i]);
    return text;
}

struct Formatted {
    QString text;
    QString format;
    // The text with its format in front where that differs from the one given.
    QString shown(const QString &given = QStringLiteral("plain")) const
    {
        return format == given ? text : "[" + format + "]" + text;
    }
};

Formatted withFormat(const QString &text, const QString &fallback)
{
    Formatted result{text, fallback};
    if (text.startsWith(u'[')) {
        const qsizetype end = text.indexOf(u']');
        const QString name = end < 0 ? QString() : text.mid(1, end - 1);
        if (QStringList{"moodle", "html", "plain", "markdown"}.contains(name)) {
            result.format = name;
            result.text = text.mid(end + 1);
        }
    }
    // Placeholders turn back into characters only after the format prefix is read, and the trim
    // comes last, so an escaped newline at either end is trimmed away.
    result.text = phpTrim(escapedPost(result.text));
    return result;
}

// One GIFT question; empty when the block is a category; refused on error.
std::optional<QString> giftQuestion(QStringList lines, QString *error)
{
    // A line that starts with // once trimmed is a comment; it becomes one space, and the join and
    // trim below drop it at either end.
    for (QString &line : lines)
        if (phpTrim(line).startsWith(QLatin1String("//")))
            line = QStringLiteral(" ");
    QString text = escapedPre(phpTrim(lines.join(u'\n')));
    // A category or an empty block yields an empty string, which means no question and no error;
    // gift skips it.
    if (text.isEmpty() || text.startsWith(QLatin1String("$CATEGORY:")))
        return QString();
    // A ::title:: is dropped. With no closing :: only the opening pair goes, and the title stays
    // in the text.
    if (text.startsWith(QLatin1String("::"))) {
        text = text.mid(2);
        const qsizetype end = text.indexOf(QLatin1String("::"));
        if (end >= 0)
            text = phpTrim(text.mid(end + 2));
    }
    // Only the first { and the first } count; escaped braces are placeholders by now and are not
    // seen.
    const qsizetype open = text.indexOf(u'{');
    const qsizetype close = text.indexOf(u'}');
    if (open < 0 && close < 0)
        return QStringLiteral("description");
    if (open < 0 || close < 0) {
        *error = QStringLiteral("brace error");
        return std::nullopt;
    }
    QString answers = phpTrim(text.mid(open + 1, close - open - 1));
    QString question = text;
    // "Paris is in {=France ~Spain} today" becomes "Paris is in _____ today"; braces that end the
    // text simply vanish.
    question.replace(open, close - open + 1, text.endsWith(u'}') ? QString() : QStringLiteral("_____"));
    const qsizetype general = answers.lastIndexOf(QLatin1String("####"));
    if (general >= 0)
        answers = phpTrim(answers.left(general));
    // With no [format] prefix the question takes "moodle", which differs from plain, so it is
    // later shown as "[moodle]text".
    const Formatted questionText = withFormat(question, QStringLiteral("moodle"));
    if (answers.isEmpty())
        return QStringLiteral("essay");
    if (answers.startsWith(u'#'))
        return QStringLiteral("numerical");
    if (!answers.contains(u'~')) {
        if (answers.contains(u'=') && answers.contains(QLatin1String("->")))
            return QStringLiteral("match");
        // Feedback after a # is ignored unless # comes first. The match is case-sensitive, so
        // "true" or "=Paris" gives shortanswer.
        const QString check = answers.indexOf(u'#') > 0 ? phpTrim(answers.left(answers.indexOf(u'#'))) : answers;
        return QStringList{"T", "TRUE", "F", "FALSE"}.contains(check) ? QStringLiteral("truefalse")
                                                                      : QStringLiteral("shortanswer");
    }
    const bool single = answers.contains(u'=');
    // Example: "=Paris ~London ~Rome" becomes "~=Paris ~London ~Rome" and splits into "", "=Paris
    // ", "London ", "Rome".
    QStringList pieces = answers.replace(u'=', QLatin1String("~=")).split(u'~');
    pieces[0] = phpTrim(pieces[0]);
    // Text before the first marker is dropped only when it is empty or "0"; otherwise it counts as
    // an answer.
    if (pieces[0].isEmpty() || pieces[0] == u"0")
        pieces.removeFirst();
    if (pieces.size() < 2) {
        *error = QStringLiteral("fewer than two answers");
        return std::nullopt;
    }
    static const QRegularExpression weight(QStringLiteral("^%\\-*([0-9]{1,2})\\.?([0-9]*)%"));
    QString right;
    QStringList wrong;
    bool oneRight = single;
    for (QString piece : pieces) {
        piece = phpTrim(piece);
        double fraction = 0;
        if (piece.startsWith(u'=')) {
            fraction = 1;
            piece = piece.mid(1);
        } else if (weight.match(piece).hasMatch()) {
            const qsizetype end = piece.indexOf(u'%', 1);
            // "%-50%Rome" gives -50 / 100 = -0.5, a wrong answer named "Rome"; "%50%Rome" gives
            // 0.5, a partly right answer.
            fraction = piece.mid(1, end - 1).toDouble() / 100;
            piece = piece.mid(end + 1);
        }
        const Formatted answer = withFormat(phpTrim(piece.section(u'#', 0, 0)), questionText.format);
        if (answer.text.isEmpty())
            continue;  // an empty answer is not stored
        // The first full-credit answer is the right one; a second full-credit answer or any
        // positive part credit clears oneRight.
        if (fraction == 1 && right.isNull())
            right = answer.shown(questionText.format);
        else if (fraction <= 0)
            wrong.append(answer.shown(questionText.format));
        else
            oneRight = false;
    }
    // The result is multi also when no = appeared at all (credit only by percent, even %100%) or
    // when the right answer was empty and skipped.
    if (!oneRight || right.isNull())
        return QStringLiteral("multichoice-multi");
    return (QStringList{questionText.shown(), right} + wrong).join(u'|');
}

}  // namespace

namespace MoodleReader {

Result aiken(const QByteArray &bytes)
{
    // "A) Paris" and "B.Rome" match, but "a) x" does not.
    static const QRegularExpression choice(QStringLiteral("^[A-Z][).][ \\t]?"));
    QStringList fileLines;
    if (!readLines(bytes, &fileLines))
        return refused(QStringLiteral("not UTF-8"));
    Result result;
    std::optional<QString> question;
    QStringList answers;
    for (const QString &fileLine : fileLines) {
        // Splitting on CR as well handles files with CR-only line ends and drops the CR that CRLF
        // leaves.
        for (const QString &part : fileLine.split(u'\r')) {
            const QString line = phpTrim(part);
            // Lines under two UTF-8 bytes are skipped: a lone ASCII character is ignored, but a
            // lone é is not.
            if (line.toUtf8().size() < 2)
                continue;
            if (choice.match(line).hasMatch()) {
                if (!question)
                    return refused(QStringLiteral("an answer before its question: ") + line);
                answers.append(phpTrim(line.mid(2)));
            } else if (line.startsWith(QLatin1String("ANSWER:"))) {
                if (!question)
                    return refused(QStringLiteral("an ANSWER line before its question"));
                if (answers.size() < 2)
                    return refused(QStringLiteral("fewer than two answers"));
                const QByteArray said = phpTrim(line.mid(7)).toUtf8();
                // The first byte picks the choice: "B" gives 1, the second choice. A lowercase or
                // missing letter falls out of range and refuses the file.
                const qsizetype right = said.isEmpty() ? -1 : said[0] - 'A';
                if (right < 0 || right >= answers.size() || answers[right].isEmpty())
                    return refused(QStringLiteral("no right answer"));
                // The right choice is taken out first, so removing empty choices affects only the
                // wrong ones.
                QStringList flat{*question, answers.takeAt(right)};
                answers.removeAll(QString());
                result.questions.append((flat + answers).join(u'|'));
                question.reset();
                answers.clear();
            } else {
                if (question)
                    return refused(QStringLiteral("a question without its ANSWER line: ") + *question);
                question = line;
            }
        }
    }
    // A question still waiting for its ANSWER line at the end is not added and does not refuse the
    // file.
    result.ok = true;
    return result;
}

Result gift(const QByteArray &bytes)
{
    QStringList fileLines;
    if (!readLines(bytes, &fileLines))
        return refused(QStringLiteral("not UTF-8"));
    Result result;
    QStringList block;
    // The added empty line ends the final block even when the file has no trailing blank line.
    fileLines.append(QString());  // the last question ends with the file
    for (const QString &fileLine : fileLines) {
        const QString line = phpTrim(fileLine);
        if (!line.isEmpty() && line != u"0") {  // PHP's empty() is true for "0"
            block.append(line);
            continue;
        }
        if (block.isEmpty())
            continue;
        QString error;
        const std::optional<QString> question = giftQuestion(block, &error);
        // The first failing block refuses the whole file; the message gives the error and the
        // block's trimmed lines joined by spaces.
        if (!question)
            return refused(error + QStringLiteral(": ") + block.join(u' '));
        if (!question->isEmpty())
            result.questions.append(*question);
        block.clear();
    }
    result.ok = true;
    return result;
}

}  // namespace MoodleReader
