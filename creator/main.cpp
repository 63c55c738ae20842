/*
 * Starts the question creator: installs the translations, shows the splash screen, and when the
 * timer set up through GameClock fires, builds the main window, closes the splash, maximizes the
 * window and opens the file named on the command line, if any.
 */
#include "frmmain.h"
#include "frmsplash.h"
#include "gameclock.h"
#include "paths.h"
#include "translations.h"

#include <QApplication>
#include <QFileInfo>
#include <QTimer>

// creator [FILE]: the question creator, opening FILE as Open would.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    Translations::install(app);
    const QStringList arguments = app.arguments();
    const QString file = arguments.size() > 1 ? QFileInfo(arguments[1]).absoluteFilePath() : QString();

    auto *splash = new frmSplash;
    splash->show();
    // repaint draws the splash at once, before app.exec starts the event loop.
    splash->repaint();

    frmMain *window = nullptr;
    QTimer wait;
    GameClock::setUp(wait, 500, true);
    QObject::connect(&wait, &QTimer::timeout, [&] {
        window = new frmMain(Paths::programFolder());
        window->setAttribute(Qt::WA_DeleteOnClose);
        splash->close();
        splash->deleteLater();
        window->showMaximized();
        if (!file.isEmpty()) {
            const QFileInfo info(file);
            window->loadfile(info.absolutePath(), info.fileName());
        }
    });
    wait.start();
    return app.exec();
}
