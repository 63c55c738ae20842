#pragma once

#include <QString>
#include <QStringList>

class QTextStream;

// The installer without windows, for a technician's script:
//   ./install --target FOLDER
// copies the distribution into FOLDER, asks nothing, prints a line per file
// and a summary, and exits non-zero when anything failed or was refused.
namespace Unattended {

// True when the arguments ask for the unattended installer (--target or --help).
bool wanted(const QStringList &arguments);

// Runs the installation from sourceFolder as the arguments say; the exit
// code: 0 all copied, 1 something failed or was refused, 2 bad arguments.
int run(const QString &sourceFolder, const QStringList &arguments, QTextStream &out, QTextStream &err);

}  // namespace Unattended
