/*
 * Starts master when the write test passes in the program folder and student otherwise. Student is
 * the fallback, tried once more only when it was not the first choice.
 */
#include "launcher.h"

#include "teachercheck.h"

namespace Launcher {

QString choose(const QString &programFolder)
{
    return TeacherCheck::writeTest(programFolder) ? QStringLiteral("master") : QStringLiteral("student");
}

QString run(const QString &programFolder, const Starter &start)
{
    const QString chosen = choose(programFolder);
    if (start(chosen))
        return chosen;
    const QString student = QStringLiteral("student");
    if (chosen != student && start(student))
        return student;
    return {};
}

}  // namespace Launcher
