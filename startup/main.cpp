#include "dialogs.h"
#include "launcher.h"
#include "paths.h"
#include "programstart.h"
#include "translations.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>

// Shows no window of its own: decides, starts master or student and ends.
int main(int argc, char *argv[])
{
    QString folder;
    QString started;
    {
        // On the way to the program it starts, no display connection or
        // window set-up: the core alone, so that program is not kept waiting.
        const QCoreApplication core(argc, argv);
        folder = Paths::programFolder();
        started = Launcher::run(folder, [&folder](const QString &program) { return ProgramStart::start(folder, program); });
    }
    if (!started.isEmpty())
        return 0;
    QApplication app(argc, argv);
    Translations::install(app);
    Dialogs::instance().message(
        nullptr, QMessageBox::Critical, QStringLiteral("Tessarin"),
        QCoreApplication::translate("main", "The Tessarin student program could not be started:\n") +
            QDir::toNativeSeparators(Paths::programPath(folder, QStringLiteral("student"))) +
            QCoreApplication::translate("main", "\n\nCheck that Tessarin is installed completely in this folder, or reinstall it."));
    return 1;
}
