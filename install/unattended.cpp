/*
 * Runs the installer without windows: wanted() looks at the raw arguments to decide whether this
 * path is taken, and run() parses them, resolves the target folder, drives an Installation to its
 * end one step at a time and turns each of its signals into one line on out. Usage and argument
 * errors go to err, and the return value comes from the installation's totals.
 */
#include "unattended.h"

#include "installation.h"
#include "volumes.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QTextStream>

namespace {

// Paths stay "/" separated inside and take the platform's form only when printed.
QString native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

}  // namespace

namespace Unattended {

bool wanted(const QStringList &arguments)
{
    // Skips the program name. Only these exact spellings count, so "--target=lab" or "-h" choose
    // this mode but "--targets" does not.
    for (const QString &argument : arguments.mid(1))
        if (argument == QLatin1String("--target") || argument.startsWith(QLatin1String("--target=")) ||
            argument == QLatin1String("--help") || argument == QLatin1String("-h"))
            return true;
    return false;
}

int run(const QString &sourceFolder, const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QCoreApplication::translate("Unattended", "Installs Tessarin from this folder. Without options it opens the installation window."));
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")},
                                  QCoreApplication::translate("Unattended", "Shows this help."));
    const QCommandLineOption target(QStringLiteral("target"),
                                    QCoreApplication::translate("Unattended", "Installs into FOLDER without windows, asking nothing."),
                                    QCoreApplication::translate("Unattended", "FOLDER"));
    parser.addOption(help);
    parser.addOption(target);
    // An unknown option, or a --target without its value, fails here with the reason printed
    // before the usage.
    if (!parser.parse(arguments)) {
        err << parser.errorText() << "\n" << parser.helpText();
        return 2;
    }
    if (parser.isSet(help)) {
        out << parser.helpText();
        return 0;
    }
    // Extra words, or "--target=" with nothing after it, are refused the same way, with exit code
    // 2.
    if (!parser.positionalArguments().isEmpty() || parser.value(target).isEmpty()) {
        err << "Give the installation folder as --target FOLDER.\n" << parser.helpText();
        return 2;
    }

    // A relative folder is taken from where the script runs.
    const QString folder = QDir::cleanPath(QDir::current().absoluteFilePath(parser.value(target)));
    Installation installation(sourceFolder);
    // The prefix is built as each signal arrives, so it shows the installation's number at that
    // moment, e.g. "[3/40] ".
    const auto prefix = [&] { return QStringLiteral("[%1/%2] ").arg(installation.number()).arg(installation.count()); };
    // The lambdas capture by reference. The connections end when the local installation is
    // destroyed, before out and err go away.
    QObject::connect(&installation, &Installation::entryCopied, [&](const QString &entry, const QString &place) {
        out << prefix() << "copied " << entry << " -> " << native(place) << "\n";
    });
    QObject::connect(&installation, &Installation::copyFailed,
                     [&](const QString &source, const QString &target, const QString &reason) {
                         out << prefix() << "FAILED " << native(source) << " -> " << native(target) << ": "
                             << reason << "\n";
                     });
    QObject::connect(&installation, &Installation::moveFailed,
                     [&](const QString &from, const QString &to, const QString &reason) {
                         out << prefix() << "FAILED to move " << native(from) << " to " << native(to) << ": "
                             << reason << "\n";
                     });
    QObject::connect(&installation, &Installation::entryRefused, [&](const QString &entry, const QString &reason) {
        out << prefix() << "REFUSED \"" << entry << "\": " << reason << "\n";
    });

    out << "Installing Tessarin from " << native(sourceFolder) << " into " << native(folder) << "\n";
    // This is only a note: a local folder is still installed into.
    if (!Volumes::volumeOf(folder).network)
        out << "Note: " << native(folder) << " is on a local disk; lab computers reach a network share.\n";
    // A failed begin copies nothing and returns 1 with the installation's error.
    if (!installation.begin(folder)) {
        err << installation.error() << "\n";
        return 1;
    }
    // Each call to step() does one piece of work and returns false once nothing is left.
    while (installation.step()) {
    }
    const Installation::Totals totals = installation.totals();
    out << "Copied " << totals.copied << " of " << installation.count() << " files into " << native(folder) << "; "
        << totals.failed << " failed, " << totals.refused << " refused.\n";
    out.flush();
    // For example, 40 copied with 1 refused still gives 1.
    return totals.failed == 0 && totals.refused == 0 ? 0 : 1;
}

}  // namespace Unattended
