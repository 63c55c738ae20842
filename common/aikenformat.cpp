#include "aikenformat.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

struct Option {
    QChar letter;
    QString text;
};

// "ANSWER: B", in any case; captures what follows the colon.
const QRegularExpression &answerLine()
{
    static const QRegularExpression line(QStringLiteral("^ANSWER\\s*:\\s*(.*)$"),
                                         QRegularExpression::CaseInsensitiveOption);
    return line;
}

}  // namespace

namespace AikenFormat {

QuestionImport read(const QString &path)
{
    return QuestionImportText::readWith(path, parse);
}

QuestionImport parse(const QStringList &lines, const QString &title)
{
    static const QRegularExpression optionLine(QStringLiteral("^([A-Z])[.)](?:\\s+(.*))?$"));
    QuestionImport result;
    result.title = title;

    QStringList question;
    int questionLine = 0;
    QList<Option> options;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const int lineNumber = int(i) + 1;
        const QString line = lines[i].trimmed();
        if (line.isEmpty())
            continue;
        const QRegularExpressionMatch answer = answerLine().match(line);
        if (question.isEmpty()) {
            if (answer.hasMatch())
                return result.refuse(lineNumber, QStringLiteral("an ANSWER line without a question"));
            question.append(line);
            questionLine = lineNumber;
            continue;
        }
        const QRegularExpressionMatch option = optionLine.match(line);
        if (option.hasMatch()) {
            const QChar letter = option.captured(1).front();
            for (const Option &earlier : options)
                if (earlier.letter == letter)
                    return result.refuse(lineNumber,
                                         QStringLiteral("the answer letter %1 comes twice").arg(letter));
            options.append({letter, option.captured(2).trimmed()});
            continue;
        }
        if (!answer.hasMatch()) {
            if (!options.isEmpty())
                return result.refuse(lineNumber,
                                     QStringLiteral("a line that is neither an answer nor the ANSWER line"));
            question.append(line);
            continue;
        }
        if (options.isEmpty())
            return result.refuse(lineNumber, QStringLiteral("an ANSWER line before any answer"));

        // The letters named right: one, or several ("A, C") for a question that does not fit.
        QString letters = answer.captured(1).toUpper();
        letters.remove(QRegularExpression(QStringLiteral("[\\s,;]")));
        if (letters.isEmpty())
            return result.refuse(lineNumber, QStringLiteral("the ANSWER line names no answer"));
        QStringList right;
        QStringList wrong;
        for (const QChar letter : letters) {
            const auto named = std::find_if(options.cbegin(), options.cend(),
                                            [letter](const Option &o) { return o.letter == letter; });
            if (named == options.cend())
                return result.refuse(lineNumber,
                                     QStringLiteral("the ANSWER line names %1, which is no answer").arg(letter));
        }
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
    if (!question.isEmpty())
        return result.refuse(questionLine, QStringLiteral("the question has no ANSWER line"));
    result.ok = true;
    return result;
}

QStringList toLines(const QList<QuestionRecord> &records, int *left)
{
    QStringList lines;
    int leftOut = 0;
    for (const QuestionRecord &record : records) {
        const QStringList wrong = QuestionImportText::wrongAnswers(record);
        const QString question = record.question.trimmed();
        // A question that begins like the ANSWER line would be read as one,
        // and the whole file refused.
        if (question.isEmpty() || record.answers[0].trimmed().isEmpty() || wrong.isEmpty() ||
            answerLine().match(question).hasMatch()) {
            ++leftOut;
            continue;
        }
        lines.append(question);
        const QStringList answers = QStringList{record.answers[0]} + wrong;
        for (qsizetype a = 0; a < answers.size(); ++a)
            lines.append(QChar(char16_t(u'A' + a)) + QStringLiteral(". ") + answers[a].trimmed());
        lines.append(QStringLiteral("ANSWER: A"));
        lines.append(QString());
    }
    if (left)
        *left = leftOut;
    return lines;
}

bool write(const QString &path, const QString &title, const QList<QuestionRecord> &records, QString *error, int *left)
{
    Q_UNUSED(title)
    return QuestionImportText::writeUtf8Lines(path, toLines(records, left), error);
}

}  // namespace AikenFormat
