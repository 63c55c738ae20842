#include "teachercheck.h"

#include "ansitext.h"
#include "paths.h"

#include <QFile>
#include <QFileInfo>

namespace TeacherCheck {

bool writeTest(const QString &programFolder)
{
    const QString folder = Paths::questionsFolder(programFolder);
    if (!QFileInfo(folder).isDir())
        return false;
    // Written in place on purpose: the test asks whether this user may write
    // the file itself. An atomic save would rename a new file over a
    // read-only test.jnk and so pass where the user has no right to write.
    QFile file(Paths::resolve(folder, {QStringLiteral("test.jnk")}));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const QByteArray bytes = AnsiText::joinLines({QStringLiteral("Test")});
    const bool written = file.write(bytes) == bytes.size();
    file.close();
    return written && file.error() == QFileDevice::NoError;
}

}  // namespace TeacherCheck
