#include "teachercheck.h"

#include "ansitext.h"
#include "paths.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

namespace TeacherCheck {

namespace {

// Written in place on purpose: the test asks whether this user may write the
// file itself. An atomic save would rename a new file over a test.jnk that
// another user owns.
bool writeTestFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const QByteArray bytes = AnsiText::joinLines({QStringLiteral("Test")});
    const bool written = file.write(bytes) == bytes.size();
    file.close();
    return written && file.error() == QFileDevice::NoError;
}

// Whether this user may create (and so save) files in folder: a new file of
// its own is made there, written and removed again.
bool mayCreateFilesIn(const QString &folder)
{
    QTemporaryFile probe(Paths::resolve(folder, {QStringLiteral("test.jnk.XXXXXX")}));
    return probe.open() && probe.write("Test") == 4 && probe.flush();
}

}  // namespace

bool writeTest(const QString &programFolder)
{
    const QString folder = Paths::questionsFolder(programFolder);
    if (!QFileInfo(folder).isDir())
        return false;
    return writeTestFile(Paths::resolve(folder, {QStringLiteral("test.jnk")})) || mayCreateFilesIn(folder);
}

}  // namespace TeacherCheck
