#pragma once

#include <QString>
#include <QStringList>

// Starting a companion program of the installation: by its full path in the
// program folder (never through a search path), with the program folder as
// its working folder, without waiting for it.
namespace ProgramStart {

// program is the bare name ("master", "student", "creator"); arguments are
// passed as they are, never through a shell. False when the file is missing
// or cannot be started.
bool start(const QString &programFolder, const QString &program, const QStringList &arguments = {});

}  // namespace ProgramStart
