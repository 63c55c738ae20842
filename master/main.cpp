#include "descriptorlimit.h"
#include "dialogs.h"
#include "eventdispatcher.h"
#include "gameserverview.h"
#include "master.h"
#include "masterpassword.h"
#include "namefilter.h"
#include "paths.h"
#include "splashwindow.h"
#include "stopsignal.h"
#include "translations.h"

#include <QApplication>
#include <QCoreApplication>
#include <QRandomGenerator>
#include <QSettings>
#include <QTimer>

#include <memory>

namespace {

// "master --set-password": asks twice for the password a master on drive H:
// will ask for and stores its salted hash in the user's settings.
int setPassword()
{
    Dialogs &dialogs = Dialogs::instance();
    const std::optional<QString> first = dialogs.inputText(nullptr, QCoreApplication::translate("main", "Master passsword"),
                                                           QCoreApplication::translate("main", "New password"), QString(), true);
    if (!first || first->trimmed().isEmpty())
        return 1;
    const std::optional<QString> second = dialogs.inputText(nullptr, QCoreApplication::translate("main", "Master passsword"),
                                                            QCoreApplication::translate("main", "Type the new password again"), QString(),
                                                            true);
    if (!second || *second != *first) {
        dialogs.message(nullptr, QMessageBox::Warning, QCoreApplication::translate("main", "Master passsword"),
                        QCoreApplication::translate("main", "The two passwords differ; nothing was changed."));
        return 1;
    }
    // The salt protects the stored hash, not the game: it comes from the
    // system's secure generator.
    QByteArray salt;
    for (int i = 0; i < 16; ++i)
        salt += "0123456789abcdef"[QRandomGenerator::system()->bounded(16)];
    QSettings settings(QStringLiteral("Tessarin"), QStringLiteral("master"));
    MasterPassword::store(settings, *first, salt);
    settings.sync();
    dialogs.message(nullptr, QMessageBox::Information, QCoreApplication::translate("main", "Master passsword"),
                    QCoreApplication::translate("main", "The password has been changed."));
    return 0;
}

}  // namespace

int main(int argc, char *argv[])
{
    EventDispatcher::preferPlain();
    // A socket per player (joined or waiting, desktop or browser) and the
    // page's connections: far more than a desktop session's default allows.
    DescriptorLimit::raiseTo(16384);
    QApplication app(argc, argv);
    Translations::install(app);
    NameFilter::readInstallationLists(Paths::programFolder());
    if (app.arguments().contains(QStringLiteral("--set-password")))
        return setPassword();

    // The splash first: the main window and the game server are made while
    // it shows, not before the teacher sees anything.
    // A logout or a shutdown ends the master as "E&xit" does, without asking.
    StopSignal stop;
    SplashWindow splash(QStringLiteral("Version 4.0"), QStringLiteral("Tessarin+"));
    splash.start();
    std::unique_ptr<Master> master;
    std::unique_ptr<GameServerView> gameServer;
    const auto make = [&] {
        if (master)
            return;
        master = std::make_unique<Master>();
        gameServer = std::make_unique<GameServerView>(*master);
        QObject::connect(master.get(), &Master::programEnded, &app, &QCoreApplication::quit, Qt::QueuedConnection);
        QObject::connect(&stop, &StopSignal::stopRequested, gameServer.get(), &GameServerView::stopForSystem);
    };
    QTimer::singleShot(0, &app, make);
    QObject::connect(&splash, &SplashWindow::finished, &app, [&] {
        make();
        if (master->load()) {
            master->show();
            master->activateWindow();
        }
        else
            QMetaObject::invokeMethod(&app, &QCoreApplication::quit, Qt::QueuedConnection);
    });
    return app.exec();
}
