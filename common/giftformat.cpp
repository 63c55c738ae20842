#include "giftformat.h"

#include <QRegularExpression>

#include <optional>

namespace {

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

QString withoutMarkup(QString text)
{
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    static const QRegularExpression numeric(QStringLiteral("&#(x[0-9a-fA-F]+|[0-9]+);"));
    text.replace(tag, QStringLiteral(" "));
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

// A text as the question file holds it: escapes undone, line breaks made blanks.
QString cleanText(const QString &raw, bool html)
{
    QString text = unescape(raw);
    if (html)
        return withoutMarkup(text);
    QStringList parts;
    for (const QString &line : text.split(u'\n')) {
        const QString trimmed = line.trimmed();
        if (!trimmed.isEmpty())
            parts.append(trimmed);
    }
    return parts.join(u' ');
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

}  // namespace

namespace GiftFormat {

QuestionImport read(const QString &path)
{
    return QuestionImportText::readWith(path, parse);
}

QuestionImport parse(const QStringList &lines, const QString &title)
{
    using Skip = QuestionImport::Skip;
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
                    return result.refuse(lineNumber, QStringLiteral("a { inside the answers"));
                inAnswers = true;
                openedAt = lineNumber;
            } else if (line[c] == u'}') {
                if (!inAnswers)
                    return result.refuse(lineNumber, QStringLiteral("a } without a {"));
                inAnswers = false;
            }
        }
        if (block.lines.isEmpty())
            block.firstLine = lineNumber;
        block.lines.append(line);
    }
    if (inAnswers)
        return result.refuse(openedAt, QStringLiteral("the { is never closed"));
    if (!block.lines.isEmpty())
        blocks.append(block);
    result.title = category.isEmpty() ? title : category;

    static const QRegularExpression format(QStringLiteral("^\\[(html|moodle|plain|markdown)\\]"),
                                           QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression trueFalse(QStringLiteral("^(T|TRUE|F|FALSE)\\s*(#.*)?$"),
                                              QRegularExpression::CaseInsensitiveOption
                                                  | QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression weight(QStringLiteral("^\\s*%(-?\\d+(?:\\.\\d+)?)%"));
    for (const Block &question : blocks) {
        auto skip = [&result, &question](Skip reason) { result.skipped.append({question.firstLine, reason}); };
        QString text = question.lines.join(u'\n').trimmed();
        if (text.startsWith(QLatin1String("::"))) {
            const qsizetype end = findUnescaped(text, u"::", 2);
            if (end < 0)
                return result.refuse(question.firstLine, QStringLiteral("the question's name is not closed with ::"));
            text = text.mid(end + 2).trimmed();
        }
        const QRegularExpressionMatch formatMatch = format.match(text);
        const bool html = formatMatch.hasMatch() && formatMatch.captured(1).compare(u"html", Qt::CaseInsensitive) == 0;
        if (formatMatch.hasMatch())
            text = text.mid(formatMatch.capturedLength());

        const qsizetype open = findUnescaped(text, u"{");
        if (open < 0) {
            skip(Skip::OtherType);  // a description: text without answers
            continue;
        }
        const qsizetype close = findUnescaped(text, u"}", open + 1);
        const QString after = cleanText(text.mid(close + 1), html);
        if (findUnescaped(text, u"{", close + 1) >= 0)
            return result.refuse(question.firstLine, QStringLiteral("a question with more than one list of answers"));
        const QString before = cleanText(text.left(open), html);
        const QString questionText = after.isEmpty() ? before : (before + QStringLiteral(" _____ ") + after).trimmed();

        QString answers = text.mid(open + 1, close - open - 1).trimmed();
        const qsizetype generalFeedback = findUnescaped(answers, u"####");
        if (generalFeedback >= 0)
            answers = answers.left(generalFeedback).trimmed();
        if (answers.isEmpty() || answers.startsWith(u'#') || trueFalse.match(answers).hasMatch()) {
            skip(Skip::OtherType);  // essay, numerical, true/false
            continue;
        }
        if (answers.front() != u'=' && answers.front() != u'~')
            return result.refuse(question.firstLine, QStringLiteral("the answers do not start with = or ~"));

        QList<qsizetype> starts;
        for (qsizetype i = 0; i < answers.size(); ++i) {
            if (answers[i] == u'\\')
                ++i;
            else if (answers[i] == u'=' || answers[i] == u'~')
                starts.append(i);
        }
        starts.append(answers.size());
        QStringList right;
        QStringList wrong;
        bool partial = false;
        bool matching = false;
        bool anyTilde = false;
        for (qsizetype s = 0; s + 1 < starts.size(); ++s) {
            const QChar marker = answers[starts[s]];
            QString body = answers.mid(starts[s] + 1, starts[s + 1] - starts[s] - 1);
            anyTilde = anyTilde || marker == u'~';
            if (findUnescaped(body, u"->") >= 0)
                matching = true;
            // As in Moodle, only a "~" answer carries a weight; "=" is right whatever follows.
            std::optional<double> percent;
            const QRegularExpressionMatch w = weight.match(body);
            if (marker == u'~' && w.hasMatch()) {
                percent = w.captured(1).toDouble();
                body = body.mid(w.capturedLength());
            }
            const qsizetype feedback = findUnescaped(body, u"#");
            if (feedback >= 0)
                body = body.left(feedback);
            const QString answer = cleanText(body, html);
            const bool isRight = percent ? *percent >= 100 : marker == u'=';
            if (percent && *percent > 0 && *percent < 100)
                partial = true;
            (isRight ? right : wrong).append(answer);
        }
        if (matching || !anyTilde) {
            skip(Skip::OtherType);  // matching, short answer
            continue;
        }
        if (partial) {
            skip(Skip::SeveralRight);
            continue;
        }
        QuestionRecord record;
        Skip reason;
        if (QuestionImportText::makeRecord(questionText, right, wrong, &record, &reason))
            result.records.append(record);
        else
            skip(reason);
    }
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

QStringList toLines(const QString &title, const QList<QuestionRecord> &records, int *left)
{
    QStringList lines;
    if (!title.trimmed().isEmpty()) {
        QString path = title.trimmed();
        path.replace(u'/', QStringLiteral("//"));
        lines << QStringLiteral("$CATEGORY: ") + path << QString();
    }
    int leftOut = 0;
    for (const QuestionRecord &record : records) {
        const QStringList wrong = QuestionImportText::wrongAnswers(record);
        const QString question = record.question.trimmed();
        if (question.isEmpty() || record.answers[0].trimmed().isEmpty() || wrong.isEmpty()) {
            ++leftOut;
            continue;
        }
        // Plain text: what the teacher typed shows as typed, markup included.
        lines.append(QStringLiteral("[plain]") + escape(question) + QStringLiteral(" {"));
        lines.append(QStringLiteral("\t=") + escape(record.answers[0].trimmed()));
        for (const QString &answer : wrong) {
            // A wrong answer that starts like a weight ("%50%...") gets its weight written out.
            const QString text = escape(answer.trimmed());
            lines.append(QStringLiteral("\t~") + (text.startsWith(u'%') ? QStringLiteral("%0%") : QString()) + text);
        }
        lines << QStringLiteral("}") << QString();
    }
    if (left)
        *left = leftOut;
    return lines;
}

bool write(const QString &path, const QString &title, const QList<QuestionRecord> &records, QString *error, int *left)
{
    return QuestionImportText::writeUtf8Lines(path, toLines(title, records, left), error);
}

}  // namespace GiftFormat
