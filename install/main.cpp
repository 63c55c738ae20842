#include "form1.h"
#include "paths.h"
#include "translations.h"
#include "unattended.h"

#include <QApplication>
#include <QTextStream>

#include <cstdio>

// Without arguments the installation window; with --target FOLDER the same
// installation without windows, for a technician's script.
int main(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (Unattended::wanted(arguments)) {
        QCoreApplication app(argc, argv);
        Translations::install(app);
        QTextStream out(stdout);
        QTextStream err(stderr);
        return Unattended::run(Paths::programFolder(), app.arguments(), out, err);
    }
    QApplication app(argc, argv);
    Translations::install(app);
    Form1 window(Paths::programFolder());
    window.start();
    window.show();
    return app.exec();
}
