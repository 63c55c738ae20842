#include "giftformat.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <optional>

namespace {

using LeftOut = QuestionImportText::LeftOut;

// The special characters that a backslash escapes.
const QString special = QStringLiteral("~=#{}:\\");

// The first occurrence of needle from position from on that no backslash escapes, or -1.
qsizetype findUnescaped(const QString &text, QStringView needle, qsizetype from = 0)
{
    for (qsizetype i = from; i < text.size(); ++i) {
        if (text[i] == u'\\') {
            ++i;
            continue;
        }
        if (QStringView(text).mid(i).startsWith(needle))
            return i;
    }
    return -1;
}

QString unescape(const QString &text)
{
    QString plain;
    plain.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\\' && i + 1 < text.size()) {
            const QChar next = text[i + 1];
            if (next == u'n' || special.contains(next)) {
                plain += next == u'n' ? QChar(u'\n') : next;
                ++i;
                continue;
            }
        }
        plain += text[i];
    }
    return plain;
}

// What a text's format makes of it: Moodle's default "moodle" format and
// "html" are HTML, "markdown" is Markdown (which may hold HTML as well).
enum class Format { Moodle, Html, Plain, Markdown };

// A text's own format marker ("[html]", in lower case as Moodle wants it),
// taken off the text; a text without one keeps the format given.
Format takeFormat(QString *text, Format fallback)
{
    if (!text->startsWith(u'['))
        return fallback;
    const qsizetype end = text->indexOf(u']');
    const std::pair<const char *, Format> names[] = {
        {"moodle", Format::Moodle}, {"html", Format::Html}, {"plain", Format::Plain}, {"markdown", Format::Markdown}};
    for (const auto &[name, format] : names) {
        if (end >= 0 && QStringView(*text).mid(1, end - 1) == QLatin1String(name)) {
            text->remove(0, end + 1);
            return format;
        }
    }
    return fallback;
}

// HTML as a browser shows it, without its tags: only "<" with a letter (or
// "/", "!") after it opens a tag, so "1 < 2" stays as it is.
QString withoutMarkup(QString text)
{
    static const QRegularExpression tag(QStringLiteral("<!--.*?-->|<[/!]?([A-Za-z][A-Za-z0-9]*)[^<>]*>"),
                                        QRegularExpression::DotMatchesEverythingOption);
    // Tags that break the line; others (<b>, <span>) sit inside a word.
    static const QRegularExpression breaking(
        QStringLiteral("^(p|br|div|li|ul|ol|tr|td|th|table|h[1-6]|hr|blockquote|pre)$"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression numeric(QStringLiteral("&#(x[0-9a-fA-F]+|[0-9]+);"));
    QString untagged;
    qsizetype from = 0;
    for (QRegularExpressionMatchIterator it = tag.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        untagged += QStringView(text).mid(from, m.capturedStart() - from);
        untagged += breaking.match(m.captured(1)).hasMatch() ? QStringLiteral(" ") : QString();
        from = m.capturedEnd();
    }
    untagged += QStringView(text).mid(from);
    text = untagged;
    QString decoded;
    qsizetype last = 0;
    for (QRegularExpressionMatchIterator it = numeric.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        decoded += QStringView(text).mid(last, m.capturedStart() - last);
        const QString digits = m.captured(1);
        bool ok = false;
        const uint code = digits.startsWith(u'x') ? digits.mid(1).toUInt(&ok, 16) : digits.toUInt(&ok, 10);
        const char32_t character = code;
        decoded += ok && code > 0 && code <= 0x10FFFF ? QString::fromUcs4(&character, 1) : m.captured(0);
        last = m.capturedEnd();
    }
    decoded += QStringView(text).mid(last);
    const std::pair<const char *, const char *> named[] = {{"&nbsp;", " "}, {"&lt;", "<"},    {"&gt;", ">"},
                                                           {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}};
    for (const auto &[entity, character] : named)
        decoded.replace(QLatin1String(entity), QLatin1String(character));
    return decoded.simplified();
}

// Markdown as it reads once shown: emphasis, code marks, headings and quote
// marks dropped, a link shown as its text.
QString withoutMarkdown(QString text)
{
    using RE = QRegularExpression;
    static const std::pair<RE, QString> rules[] = {
        {RE(QStringLiteral("^[ \\t]{0,3}(?:#{1,6}[ \\t]+|>[ \\t]?)"), RE::MultilineOption), QString()},
        {RE(QStringLiteral("\\[([^\\]]*)\\]\\([^)]*\\)")), QStringLiteral("\\1")},
        {RE(QStringLiteral("`+([^`]*)`+")), QStringLiteral("\\1")},
        {RE(QStringLiteral("(\\*\\*|__)(?=\\S)(.+?)(?<=\\S)\\1")), QStringLiteral("\\2")},
        {RE(QStringLiteral("(?<![\\w*])([*_])(?=\\S)(.+?)(?<=\\S)\\1(?![\\w*])")), QStringLiteral("\\2")},
        {RE(QStringLiteral("\\\\([\\\\`*_\\[\\]()#+.!>-])")), QStringLiteral("\\1")},
    };
    for (const auto &[pattern, replacement] : rules)
        text.replace(pattern, replacement);
    return withoutMarkup(text);
}

struct Text {
    QString text;
    bool picture = false;  // it shows a picture, which the question file would not get
};

// A text as the question file holds it: escapes undone, markup taken out as
// its format says, line breaks made blanks.
Text cleanText(const QString &raw, Format format)
{
    static const QRegularExpression image(QStringLiteral("<img\\b"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression markdownImage(QStringLiteral("!\\[[^\\]]*\\]\\("));
    const QString text = unescape(raw);
    switch (format) {
    case Format::Plain:
        break;
    case Format::Moodle:
    case Format::Html:
        return {withoutMarkup(text), text.contains(image)};
    case Format::Markdown:
        return {withoutMarkdown(text), text.contains(image) || text.contains(markdownImage)};
    }
    QStringList parts;
    for (const QString &line : text.split(u'\n')) {
        const QString trimmed = line.trimmed();
        if (!trimmed.isEmpty())
            parts.append(trimmed);
    }
    return {parts.join(u' ')};
}

// The last part of a category path ("$course$/top/History" is "History"); "//" is a slash in a name.
QString categoryName(const QString &path)
{
    QString marked = path;
    marked.replace(QStringLiteral("//"), QStringLiteral("\x01"));
    QStringList parts = marked.split(u'/', Qt::SkipEmptyParts);
    return parts.isEmpty() ? QString() : parts.last().replace(u'\x01', u'/').trimmed();
}

struct Block {
    int firstLine = 0;
    QStringList lines;
};

struct Answers {
    QList<Text> right;
    QList<Text> wrong;
    bool partial = false;  // a weight between 0 and 100 %
};

// The answers between the braces, cut at each unescaped "~" or "=" (text
// before the first one is a wrong answer, as for Moodle), with their weights
// and feedback taken off; each text in the given format unless it carries
// its own marker.
Answers splitAnswers(const QString &answers, Format format)
{
    // Moodle's answer weight: "%50%", "%-33.3%", "%100%".
    static const QRegularExpression weight(QStringLiteral("^%(-*)([0-9]{1,2}\\.?[0-9]*)%"));
    QList<qsizetype> starts{-1};
    for (qsizetype i = 0; i < answers.size(); ++i) {
        if (answers[i] == u'\\')
            ++i;
        else if (answers[i] == u'=' || answers[i] == u'~')
            starts.append(i);
    }
    starts.append(answers.size());
    Answers split;
    for (qsizetype s = 0; s + 1 < starts.size(); ++s) {
        const QChar marker = starts[s] < 0 ? QChar(u'~') : answers[starts[s]];
        QString body = answers.mid(starts[s] + 1, starts[s + 1] - starts[s] - 1).trimmed();
        // Moodle drops the text before the first answer when it is empty or "0".
        if (starts[s] < 0 && (body.isEmpty() || body == u"0"))
            continue;
        // Only a "~" answer carries a weight; "=" is right whatever follows.
        std::optional<double> percent;
        const QRegularExpressionMatch w = weight.match(body);
        if (marker == u'~' && w.hasMatch()) {
            percent = w.captured(2).toDouble() * (w.captured(1).isEmpty() ? 1 : -1);
            body = body.mid(w.capturedLength());
        }
        const qsizetype feedback = findUnescaped(body, u"#");
        if (feedback >= 0)
            body = body.left(feedback);
        body = body.trimmed();
        const Format own = takeFormat(&body, format);
        const bool isRight = percent ? *percent >= 100 : marker == u'=';
        if (percent && *percent > 0 && *percent < 100)
            split.partial = true;
        (isRight ? split.right : split.wrong).append(cleanText(body, own));
    }
    return split;
}

// Reads one question (text between blank lines) as Moodle reads it, taking
// it when it is multiple-choice with one right answer and skipping it with
// its reason otherwise.
void readQuestion(const Block &question, QuestionImport *result)
{
    using Skip = QuestionImport::Skip;
    auto skip = [result, &question](Skip reason) { result->skipped.append({question.firstLine, reason}); };
    QString text = question.lines.join(u'\n').trimmed();
    if (text.startsWith(QLatin1String("::"))) {
        // A name not closed is no name for Moodle: the text goes on after the "::".
        const qsizetype end = findUnescaped(text, u"::", 2);
        text = text.mid(end < 0 ? 2 : end + 2).trimmed();
    }
    const Format format = takeFormat(&text, Format::Moodle);

    const qsizetype open = findUnescaped(text, u"{");
    if (open < 0)
        return skip(Skip::OtherType);  // a description: text without answers
    const qsizetype close = findUnescaped(text, u"}", open + 1);
    if (findUnescaped(text, u"{", close + 1) >= 0)
        return skip(Skip::SeveralLists);
    const Text before = cleanText(text.left(open), format);
    const Text after = cleanText(text.mid(close + 1), format);
    const QString questionText =
        after.text.isEmpty() ? before.text : (before.text + QStringLiteral(" _____ ") + after.text).trimmed();

    QString answers = text.mid(open + 1, close - open - 1).trimmed();
    // General feedback follows the last "####".
    qsizetype generalFeedback = -1;
    for (qsizetype at = findUnescaped(answers, u"####"); at >= 0; at = findUnescaped(answers, u"####", at + 1))
        generalFeedback = at;
    if (generalFeedback >= 0)
        answers = answers.left(generalFeedback).trimmed();
    // As in Moodle, a "~" makes a multiple-choice question, even with "->" in
    // an answer; without one it is essay, numerical, matching, true/false or
    // short answer.
    if (answers.isEmpty() || answers.startsWith(u'#') || findUnescaped(answers, u"~") < 0)
        return skip(Skip::OtherType);

    const Answers split = splitAnswers(answers, format);
    bool picture = before.picture || after.picture;
    QStringList right;
    QStringList wrong;
    for (const Text &answer : split.right) {
        right.append(answer.text);
        picture = picture || answer.picture;
    }
    for (const Text &answer : split.wrong) {
        wrong.append(answer.text);
        picture = picture || answer.picture;
    }
    if (split.partial)
        return skip(Skip::SeveralRight);
    if (picture)
        return skip(Skip::Picture);
    QuestionRecord record;
    Skip reason;
    if (QuestionImportText::makeRecord(questionText, right, wrong, &record, &reason))
        result->records.append(record);
    else
        skip(reason);
}

}  // namespace

namespace GiftFormat {

QuestionImport read(const QString &path)
{
    return QuestionImportText::readWith(path, parse);
}

QuestionImport parse(const QStringList &lines, const QString &title)
{
    QuestionImport result;

    // Questions end at a blank line outside the braces; comment lines are dropped.
    QList<Block> blocks;
    Block block;
    QString category;
    bool inAnswers = false;
    int openedAt = 0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const int lineNumber = int(i) + 1;
        const QString &line = lines[i];
        const QString trimmed = line.trimmed();
        if (trimmed.startsWith(QLatin1String("//")))
            continue;
        if (!inAnswers && trimmed.isEmpty()) {
            if (!block.lines.isEmpty())
                blocks.append(block);
            block = {};
            continue;
        }
        // A category line stands alone, even without a blank line before it.
        if (!inAnswers && trimmed.startsWith(QLatin1String("$CATEGORY:"), Qt::CaseInsensitive)) {
            if (category.isEmpty())
                category = categoryName(trimmed.mid(10).trimmed());
            if (!block.lines.isEmpty())
                blocks.append(block);
            block = {};
            continue;
        }
        for (qsizetype c = 0; c < line.size(); ++c) {
            if (line[c] == u'\\') {
                ++c;
            } else if (line[c] == u'{') {
                if (inAnswers)
                    return result.refuse(lineNumber, QCoreApplication::translate("GiftFormat", "a { inside the answers"));
                inAnswers = true;
                openedAt = lineNumber;
            } else if (line[c] == u'}') {
                if (!inAnswers)
                    return result.refuse(lineNumber, QCoreApplication::translate("GiftFormat", "a } without a {"));
                inAnswers = false;
            }
        }
        if (block.lines.isEmpty())
            block.firstLine = lineNumber;
        block.lines.append(line);
    }
    if (inAnswers)
        return result.refuse(openedAt, QCoreApplication::translate("GiftFormat", "the { is never closed"));
    if (!block.lines.isEmpty())
        blocks.append(block);
    result.title = category.isEmpty() ? title : category;

    for (const Block &question : blocks)
        readQuestion(question, &result);
    result.ok = true;
    return result;
}

QString escape(const QString &text)
{
    QString escaped;
    escaped.reserve(text.size() + 8);
    for (const QChar c : text) {
        if (special.contains(c))
            escaped += u'\\';
        escaped += c;
    }
    return escaped;
}

QStringList toLines(const QString &title, const QList<QuestionRecord> &records, QList<LeftOut> *left)
{
    QStringList lines;
    if (!title.trimmed().isEmpty()) {
        QString path = title.trimmed();
        path.replace(u'/', QStringLiteral("//"));
        lines << QStringLiteral("$CATEGORY: ") + path << QString();
    }
    QList<LeftOut> leftOut;
    for (qsizetype r = 0; r < records.size(); ++r) {
        const QuestionRecord &record = records[r];
        const QString question = record.question.trimmed();
        const QString right = record.answers[0].trimmed();
        const QStringList wrong = QuestionImportText::wrongAnswers(record);
        // Without a wrong answer it would read back as a short-answer question.
        if (question.isEmpty() || right.isEmpty() || wrong.isEmpty()) {
            leftOut.append({int(r) + 1, wrong.isEmpty() && !question.isEmpty() && !right.isEmpty()
                                            ? LeftOut::Reason::NoWrongAnswer
                                            : LeftOut::Reason::EmptyText});
            continue;
        }
        // Plain text: what the teacher typed shows as typed, markup included.
        // The answers take the question's format; one that begins with "["
        // gets the marker as well, so that Moodle does not take its start
        // ("[html]") for a marker of its own.
        auto answer = [](const QString &text) {
            return (text.startsWith(u'[') ? QStringLiteral("[plain]") : QString()) + escape(text);
        };
        lines.append(QStringLiteral("[plain]") + escape(question) + QStringLiteral(" {"));
        lines.append(QStringLiteral("\t=") + answer(right));
        for (const QString &text : wrong) {
            // A wrong answer that starts like a weight ("%50%...") gets its weight written out.
            lines.append(QStringLiteral("\t~") + (text.startsWith(u'%') ? QStringLiteral("%0%") : QString()) +
                         answer(text));
        }
        lines << QStringLiteral("}") << QString();
    }
    if (left)
        *left = leftOut;
    return lines;
}

bool write(const QString &path, const QString &title, const QList<QuestionRecord> &records, QString *error,
           QList<LeftOut> *left)
{
    return QuestionImportText::writeUtf8Lines(path, toLines(title, records, left), error);
}

}  // namespace GiftFormat
