/*
 * Starts a companion program by its full path in the program folder, detached, after checking that
 * the file exists.
 */
#include "programstart.h"

#include "paths.h"

#include <QFileInfo>
#include <QProcess>

namespace ProgramStart {

bool start(const QString &programFolder, const QString &program, const QStringList &arguments)
{
    const QString path = Paths::programPath(programFolder, program);
    if (!QFileInfo(path).isFile())
        return false;
    return QProcess::startDetached(path, arguments, programFolder);
}

}  // namespace ProgramStart
