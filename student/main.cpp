#include "form1.h"
#include "namefilter.h"
#include "practicecontroller.h"
#include "splashwindow.h"
#include "translations.h"

#include <QApplication>
#include <QDir>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    Translations::install(app);
    // The program ends through Form1::endProgram, not when a window closes:
    // the join form is only hidden while a game runs.
    app.setQuitOnLastWindowClosed(false);

    // The installation is the current folder at start-up.
    NameFilter::readInstallationLists(QDir::currentPath());
    Form1 form(QDir::currentPath());
    QObject::connect(&form, &Form1::ended, &app, [] { QCoreApplication::exit(0); });
    PracticeController practice(form);

    SplashWindow splash(QStringLiteral("Version4.0"), QStringLiteral("Tessarin+"));
    QObject::connect(&splash, &SplashWindow::finished, &form, &Form1::start);
    splash.start();
    return app.exec();
}
