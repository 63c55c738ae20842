/*
 * Loads a Question Maker source file, choosing the reader by extension. A ".gift" file is read as
 * GIFT and a ".txt" file as Aiken or GIFT, whichever its content suggests. Any other name is read
 * as a question file with its pictures located. Each loader returns a Loaded holding the questions
 * and title, or an error title and text. Moodle files can also carry a note listing questions that
 * could not be kept. load empties the questions of any result that is not ok. saveName gives the
 * name the new file is offered under.
 */
#include "questionsource.h"

#include "aikenformat.h"
#include "giftformat.h"
#include "paths.h"
#include "questionimport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

// So many skipped questions are named one by one; the rest are counted.
constexpr int listedSkips = 10;

QString questions(qsizetype count)
{
    // 1 gives "1 question" and 3 gives "3 questions".
    return QString::number(count) + (count == 1 ? QCoreApplication::translate("QuestionSource", " question") : QCoreApplication::translate("QuestionSource", " questions"));
}

QString skippedList(const QList<QuestionImport::Skipped> &skipped)
{
    QStringList lines;
    // Twelve skipped questions give ten named lines and then "and 2 more".
    for (qsizetype i = 0; i < skipped.size() && i < listedSkips; ++i)
        lines << QCoreApplication::translate("QuestionSource", "line ") + QString::number(skipped[i].line) + QStringLiteral(": ") +
                     QuestionImport::reasonText(skipped[i].reason);
    if (skipped.size() > listedSkips)
        lines << QCoreApplication::translate("QuestionSource", "and ") + QString::number(skipped.size() - listedSkips) + QCoreApplication::translate("QuestionSource", " more");
    return lines.join(u'\n');
}

QuestionSource::Loaded loadQuestionFile(const QString &path)
{
    QuestionSource::Loaded result;
    QuestionFileStatus status;
    // The layout by the file's date, as every other reader takes it; an old
    // file is read as it is, not converted.
    result.file = QuestionFile::read(path, &status);
    // The pictures are printed with their questions (never saved with them).
    const QString pictures = Paths::pictureFolder(path);
    // The picture folder comes from the question file's own path, so each record's picture name is
    // resolved next to that file.
    for (QuestionRecord &record : result.file.records)
        record.pictureSource = Paths::picturePath(pictures, record.picture);
    // The path is shown with the platform's separators in every message.
    const QString shown = QDir::toNativeSeparators(path);
    switch (status.kind) {
    case QuestionFileStatus::Ok:
        break;
    case QuestionFileStatus::Damaged:
        result.errorTitle = QCoreApplication::translate("QuestionSource", "Badly structured file");
        result.errorText = QCoreApplication::translate("QuestionSource", "The file ") + shown + QCoreApplication::translate("QuestionSource", " is corrupt");
        break;
    case QuestionFileStatus::Unreadable:
        result.errorTitle = QCoreApplication::translate("QuestionSource", "Open");
        result.errorText = QCoreApplication::translate("QuestionSource", "The file ") + shown + QCoreApplication::translate("QuestionSource", " cannot be read (") +
                           status.error + QStringLiteral(")");
        break;
    }
    return result;
}

QuestionSource::Loaded loadMoodleFile(const QString &path, bool gift)
{
    using Format = QuestionImportText::Format;
    QuestionSource::Loaded result;
    const QString shown = QDir::toNativeSeparators(path);
    const QuestionImportText::Decoded text = QuestionImportText::readFile(path);
    Format format = gift ? Format::Gift : Format::Aiken;
    QuestionImport imported;
    // A decoding failure is copied into imported, so it reaches the same error messages as a parse
    // failure, with its bad line deciding which one.
    if (!text.ok) {
        imported.error = text.error;
        imported.errorLine = text.badLine;
    }
    else {
        // The file name without its last extension, so "quiz.week1.txt" gives "quiz.week1", is
        // passed to both parsers.
        const QString title = QFileInfo(path).completeBaseName();
        auto parse = [&](Format as) {
            return as == Format::Gift ? GiftFormat::parse(text.lines, title) : AikenFormat::parse(text.lines, title);
        };
        // A .txt file may hold either format; its content tells which. The
        // guess can be misled (an Aiken question may hold a "{"), so when the
        // guessed format finds no question the other one is tried; the guess
        // still names the fault when neither fits.
        if (!gift)
            format = QuestionImportText::guessFormat(text.lines);
        imported = parse(format);
        // Only a ".txt" file gets the second try; a ".gift" file is parsed as GIFT alone.
        if (!gift && imported.records.isEmpty()) {
            const Format other = format == Format::Gift ? Format::Aiken : Format::Gift;
            QuestionImport second = parse(other);
            // The other format's result is taken only when it found questions; otherwise the
            // guessed format's result, and any error in it, stands.
            if (!second.records.isEmpty()) {
                format = other;
                imported = second;
            }
        }
    }
    const QString formatName = format == Format::Gift ? QStringLiteral("GIFT") : QStringLiteral("Aiken");
    // An error with no line number is reported as the file not being readable. One with a line
    // number is reported as bad structure at that line, under the format's name.
    if (!imported.ok && imported.errorLine == 0) {
        result.errorTitle = QCoreApplication::translate("QuestionSource", "Open");
        result.errorText = QCoreApplication::translate("QuestionSource", "The file ") + shown + QCoreApplication::translate("QuestionSource", " cannot be read (") + imported.error +
                           QStringLiteral(")");
        return result;
    }
    if (!imported.ok) {
        result.errorTitle = QCoreApplication::translate("QuestionSource", "Badly structured file");
        result.errorText = QCoreApplication::translate("QuestionSource", "The file ") + shown + QCoreApplication::translate("QuestionSource", " is not a valid ") + formatName +
                           QCoreApplication::translate("QuestionSource", " file: line ") + QString::number(imported.errorLine) +
                           QStringLiteral(", ") + imported.error;
        return result;
    }
    // Parsing succeeded but kept nothing. An empty skipped list means the file held no questions;
    // otherwise each skipped question is listed.
    if (imported.records.isEmpty()) {
        result.errorTitle = QCoreApplication::translate("QuestionSource", "Open");
        result.errorText = imported.skipped.isEmpty()
                               ? QCoreApplication::translate("QuestionSource", "The file ") + shown + QCoreApplication::translate("QuestionSource", " holds no questions")
                               : QCoreApplication::translate("QuestionSource", "No question of the file ") + shown +
                                     QCoreApplication::translate("QuestionSource", " fits a question file:\n") + skippedList(imported.skipped);
        return result;
    }
    result.file.title = imported.title;
    result.file.records = imported.records;
    // For example: "5 questions read from quiz.txt; 2 questions were skipped because a question
    // file cannot hold them:" followed by the list.
    if (!imported.skipped.isEmpty())
        result.skippedText = questions(imported.records.size()) + QCoreApplication::translate("QuestionSource", " read from ") +
                             QFileInfo(path).fileName() + QStringLiteral("; ") + questions(imported.skipped.size()) +
                             (imported.skipped.size() == 1 ? QCoreApplication::translate("QuestionSource", " was") : QCoreApplication::translate("QuestionSource", " were")) +
                             QCoreApplication::translate("QuestionSource", " skipped because a question file cannot hold ") +
                             (imported.skipped.size() == 1 ? QCoreApplication::translate("QuestionSource", "it")
                                                           : QCoreApplication::translate("QuestionSource", "them")) +
                             QStringLiteral(":\n") + skippedList(imported.skipped);
    return result;
}

}  // namespace

namespace QuestionSource {

Loaded load(const QString &path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    // The suffix is compared in lower case, so "Quiz.TXT" takes the Moodle path and has its format
    // guessed.
    Loaded result = suffix == QLatin1String("gift") || suffix == QLatin1String("txt")
                        ? loadMoodleFile(path, suffix == QLatin1String("gift"))
                        : loadQuestionFile(path);
    if (!result.ok())
        result.file = {};
    return result;
}

QString saveName(const QString &sourcePath)
{
    const QFileInfo info(sourcePath);
    // An empty path or a ".que" name in any case is returned as it is. Otherwise the last
    // extension is replaced: "/work/quiz.old.gift" gives "/work/quiz.old.que".
    if (sourcePath.isEmpty() || info.suffix().compare(QLatin1String("que"), Qt::CaseInsensitive) == 0)
        return sourcePath;
    return QDir(info.path()).filePath(info.completeBaseName() + QStringLiteral(".que"));
}

}  // namespace QuestionSource
