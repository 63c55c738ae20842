#include "aikenformat.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>
#include <optional>

namespace {

using LeftOut = QuestionImportText::LeftOut;

struct Option {
    QChar letter;
    QString text;
};

// An answer line as Moodle sees it: a capital letter, then "." or ")".
const QRegularExpression &optionLine()
{
    static const QRegularExpression line(QStringLiteral("^([A-Z])[.)]\\s*(.*)$"));
    return line;
}

// The ANSWER line as Moodle sees it: "ANSWER:" in capitals.
bool isAnswerLine(const QString &line)
{
    return line.startsWith(QLatin1String("ANSWER:"));
}

// The ANSWER line as Tessarin also takes it after a question's answers, in
// any case and with blanks before the colon; captures what follows.
const QRegularExpression &lenientAnswerLine()
{
    static const QRegularExpression line(QStringLiteral("^ANSWER\\s*:\\s*(.*)$"),
                                         QRegularExpression::CaseInsensitiveOption);
    return line;
}

// Moodle passes over a line of fewer than two bytes of UTF-8.
bool tooShort(const QString &line)
{
    return line.toUtf8().size() < 2;
}

// Why Moodle would not read a question as written, if it would not.
std::optional<LeftOut::Reason> unwritable(const QString &question, const QString &right, const QStringList &wrong)
{
    if (question.isEmpty() || right.isEmpty())
        return LeftOut::Reason::EmptyText;
    if (wrong.isEmpty())
        return LeftOut::Reason::NoWrongAnswer;
    if (tooShort(question))
        return LeftOut::Reason::TooShort;
    if (optionLine().match(question).hasMatch())
        return LeftOut::Reason::LikeChoice;
    if (isAnswerLine(question))
        return LeftOut::Reason::LikeAnswerLine;
    return std::nullopt;
}

}  // namespace

namespace AikenFormat {

QuestionImport read(const QString &path)
{
    return QuestionImportText::readWith(path, parse);
}

QuestionImport parse(const QStringList &lines, const QString &title)
{
    // "ANSWER: A, C": every letter names an answer, so several are meant right.
    static const QRegularExpression letterList(QStringLiteral("^[A-Z](?:\\s*[,;]?\\s*[A-Z])+$"));
    QuestionImport result;
    result.title = title;

    QStringList question;
    int questionLine = 0;
    QList<Option> options;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const int lineNumber = int(i) + 1;
        const QString line = lines[i].trimmed();
        if (tooShort(line))
            continue;
        if (question.isEmpty()) {
            if (isAnswerLine(line))
                return result.refuse(lineNumber, QCoreApplication::translate("AikenFormat", "an ANSWER line without a question"));
            question.append(line);
            questionLine = lineNumber;
            continue;
        }
        const QRegularExpressionMatch option = optionLine().match(line);
        if (option.hasMatch()) {
            const QChar letter = option.captured(1).front();
            for (const Option &earlier : options)
                if (earlier.letter == letter)
                    return result.refuse(lineNumber,
                                         QCoreApplication::translate("AikenFormat", "the answer letter %1 comes twice").arg(letter));
            options.append({letter, option.captured(2).trimmed()});
            continue;
        }
        const QRegularExpressionMatch answer = lenientAnswerLine().match(line);
        if (!answer.hasMatch()) {
            if (!options.isEmpty())
                return result.refuse(lineNumber,
                                     QCoreApplication::translate("AikenFormat", "a line that is neither an answer nor the ANSWER line"));
            question.append(line);
            continue;
        }
        if (options.isEmpty())
            return result.refuse(lineNumber, QCoreApplication::translate("AikenFormat", "an ANSWER line before any answer"));

        auto named = [&options](QChar letter) {
            return std::any_of(options.cbegin(), options.cend(), [letter](const Option &o) { return o.letter == letter; });
        };
        const QString said = answer.captured(1).trimmed().toUpper();
        if (said.isEmpty())
            return result.refuse(lineNumber, QCoreApplication::translate("AikenFormat", "the ANSWER line names no answer"));
        QString letters = said.front();
        if (letterList.match(said).hasMatch()) {
            QString all = said;
            all.remove(QRegularExpression(QStringLiteral("[\\s,;]")));
            if (std::all_of(all.cbegin(), all.cend(), named))
                letters = all;
        }
        if (!named(letters.front()))
            return result.refuse(lineNumber,
                                 QCoreApplication::translate("AikenFormat", "the ANSWER line names %1, which is no answer").arg(letters.front()));
        QStringList right;
        QStringList wrong;
        for (const Option &o : options)
            (letters.contains(o.letter) ? right : wrong).append(o.text);

        QuestionRecord record;
        QuestionImport::Skip reason;
        if (QuestionImportText::makeRecord(question.join(u' '), right, wrong, &record, &reason))
            result.records.append(record);
        else
            result.skipped.append({questionLine, reason});
        question.clear();
        options.clear();
    }
    // Moodle drops a last question that never got its ANSWER line and takes the rest.
    if (!question.isEmpty())
        result.skipped.append({questionLine, QuestionImport::Skip::Unfinished});
    result.ok = true;
    return result;
}

QStringList toLines(const QList<QuestionRecord> &records, QList<LeftOut> *left)
{
    QStringList lines;
    QList<LeftOut> leftOut;
    for (qsizetype r = 0; r < records.size(); ++r) {
        const QuestionRecord &record = records[r];
        const QString question = record.question.trimmed();
        const QString right = record.answers[0].trimmed();
        const QStringList wrong = QuestionImportText::wrongAnswers(record);
        if (const auto reason = unwritable(question, right, wrong)) {
            leftOut.append({int(r) + 1, *reason});
            continue;
        }
        // Each answer has its own label, so an answer that itself begins like
        // one ("A. Lincoln") or like the ANSWER line is still read as meant.
        lines.append(question);
        const QStringList answers = QStringList{right} + wrong;
        for (qsizetype a = 0; a < answers.size(); ++a)
            lines.append(QChar(char16_t(u'A' + a)) + QStringLiteral(". ") + answers[a]);
        lines.append(QStringLiteral("ANSWER: A"));
        lines.append(QString());
    }
    if (left)
        *left = leftOut;
    return lines;
}

bool write(const QString &path, const QList<QuestionRecord> &records, QString *error, QList<LeftOut> *left)
{
    return QuestionImportText::writeUtf8Lines(path, toLines(records, left), error);
}

}  // namespace AikenFormat
