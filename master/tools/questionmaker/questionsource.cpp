#include "questionsource.h"

#include <QDir>

namespace QuestionSource {

Loaded load(const QString &path)
{
    Loaded result;
    QuestionFileStatus status;
    result.file = QuestionFile::read(path, QuestionFile::Layout::Current, &status);
    const QString shown = QDir::toNativeSeparators(path);
    switch (status.kind) {
    case QuestionFileStatus::Ok:
        break;
    case QuestionFileStatus::Damaged:
        result.errorTitle = QStringLiteral("Badly structured file");
        result.errorText = QStringLiteral("The file ") + shown + QStringLiteral(" is corrupt");
        break;
    case QuestionFileStatus::Unreadable:
        result.errorTitle = QStringLiteral("Open");
        result.errorText = QStringLiteral("The file ") + shown + QStringLiteral(" cannot be read (") +
                           status.error + QStringLiteral(")");
        break;
    }
    if (!result.ok())
        result.file = {};
    return result;
}

}  // namespace QuestionSource
