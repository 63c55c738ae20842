/*
 * Turns each non-blank line of setup.lst into an Entry. The line is split at either kind of slash
 * into names, and refusalFor tests the whole line and then each name in a fixed order, where the
 * first rule that fails gives the reason. An accepted entry keeps its names; a refused one keeps
 * only its text and reason. When the file cannot be read, read passes on the reader's error with
 * ok left false.
 */
#include "setuplist.h"

#include "ansitext.h"
#include "paths.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace {

QString refusalFor(const QString &line, const QStringList &parts)
{
    // Tested on the whole line before splitting: "\a\b" splits into "", "a" and "b", and would
    // otherwise be refused only for an empty name.
    if (line.startsWith(QLatin1Char('/')) || line.startsWith(QLatin1Char('\\')))
        return QCoreApplication::translate("SetupList", "it is an absolute path");
    // A colon anywhere refuses the line, both "C:\x" and "a\b:c".
    if (line.contains(QLatin1Char(':')))
        return QCoreApplication::translate("SetupList", "it names a drive");
    for (const QString &part : parts) {
        if (part == QLatin1String(".."))
            return QCoreApplication::translate("SetupList", "it leads out of its folder");
        // Catches the doubled separator of "a\\b" and the trailing one of "a\", which split leaves
        // as empty names.
        if (part.isEmpty() || part == QLatin1String("."))
            return QCoreApplication::translate("SetupList", "it has an empty folder or file name");
        for (const QChar c : part)
            if (c.unicode() < 0x20)
                return QCoreApplication::translate("SetupList", "it holds a control character");
        // Devices of Windows ("nul.txt") and names of only dots and blanks,
        // which Windows trims to nothing: the one rule for names from files.
        if (!Paths::isBareFileName(part))
            return QCoreApplication::translate("SetupList", "it names a device or a name of dots and blanks only");
    }
    return {};
}

}  // namespace

namespace SetupList {

Entry check(const QString &line)
{
    static const QRegularExpression separators(QStringLiteral("[/\\\\]"));
    Entry entry;
    entry.text = line;
    const QStringList parts = line.split(separators);
    entry.refusal = refusalFor(line, parts);
    if (entry.accepted())
        entry.parts = parts;
    return entry;
}

ReadResult read(const QString &path)
{
    ReadResult result;
    const AnsiText::ReadResult text = AnsiText::readLines(path);
    if (!text.ok) {
        result.error = text.error;
        return result;
    }
    for (const QString &line : text.lines)
        if (!line.trimmed().isEmpty())
            result.entries.append(check(line));
    result.ok = true;
    return result;
}

}  // namespace SetupList
