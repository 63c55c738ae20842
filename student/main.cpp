#include "form1.h"
#include "namefilter.h"
#include "practicecontroller.h"
#include "splashwindow.h"
#include "translations.h"

#include <QApplication>
#include <QDir>
#include <QTimer>

#include <memory>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    Translations::install(app);
    // The program ends through Form1::endProgram, not when a window closes:
    // the join form is only hidden while a game runs.
    app.setQuitOnLastWindowClosed(false);

    // The splash first: the join form is made while it shows.
    SplashWindow splash(QStringLiteral("Version4.0"), QStringLiteral("Tessarin+"));
    splash.start();
    // The installation is the current folder at start-up.
    const QString folder = QDir::currentPath();
    std::unique_ptr<Form1> form;
    std::unique_ptr<PracticeController> practice;
    const auto make = [&] {
        if (form)
            return;
        NameFilter::readInstallationLists(folder);
        form = std::make_unique<Form1>(folder);
        QObject::connect(form.get(), &Form1::ended, &app, [] { QCoreApplication::exit(0); });
        practice = std::make_unique<PracticeController>(*form);
    };
    QTimer::singleShot(0, &app, make);
    QObject::connect(&splash, &SplashWindow::finished, &app, [&] {
        make();
        form->start();
    });
    return app.exec();
}
