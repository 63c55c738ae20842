/*
 * Turns the command line into PlayersOptions. QCommandLineParser reads the options, then each
 * value is checked in order, and the first failure returns false with a message. Help also returns
 * false, but with an empty error, which is how the caller tells the two apart. Given names must
 * pass NameFilter and be distinct. Generated names then fill the list up to the player count,
 * skipping any that match a given name.
 */
#include "playersoptions.h"

#include "namefilter.h"
#include "networksettings.h"

#include <QCommandLineParser>
#include <QDir>
#include <QSet>

#include <cmath>

namespace {

constexpr int maxPlayers = 10000;

// An unset option leaves *value untouched, so the caller's default stands. Both bounds are
// inclusive; for example, --right 1.5 fails against the range 0 to 1.
bool readNumber(const QCommandLineParser &parser, const QString &option, double low, double high, double *value,
                QString *error)
{
    if (!parser.isSet(option))
        return true;
    bool ok = false;
    const double number = parser.value(option).toDouble(&ok);
    if (!ok || number < low || number > high) {
        *error = QStringLiteral("--%1 must be a number from %2 to %3").arg(option).arg(low).arg(high);
        return false;
    }
    *value = number;
    return true;
}

}  // namespace

QString PlayersOptions::generatedName(int index)
{
    // Writes index in base 20 over these letters, most significant letter first, padded with the
    // first letter to at least two. So 0 gives SimBB, 21 gives SimCC and 400 gives SimCBB, making
    // each index's name distinct.
    static const QString letters = QStringLiteral("BCDFGHJKLMNPQRSTVWXZ");
    QString code;
    int rest = index;
    // The do-while form still produces one letter for index 0.
    do {
        code.prepend(letters[rest % letters.size()]);
        rest /= int(letters.size());
    } while (rest > 0);
    while (code.size() < 2)
        code.prepend(letters[0]);
    return QStringLiteral("Sim") + code;
}

bool PlayersOptions::parse(const QStringList &arguments, PlayersOptions *options, QString *error, QString *helpText)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Joins simulated players to the running Tessarin game and plays every question on the wire."));
    parser.addHelpOption();
    parser.addOptions({
        {QStringLiteral("folder"), QStringLiteral("Installation folder (default: the current folder)."),
         QStringLiteral("dir")},
        {QStringLiteral("slot"), QStringLiteral("Join the game of slot 1 or 2 (default: the one game in progress)."),
         QStringLiteral("n")},
        {QStringLiteral("players"), QStringLiteral("Number of players (default: the number of names, else 10)."),
         QStringLiteral("n")},
        {QStringLiteral("names"), QStringLiteral("Player names, separated by commas; more are generated."),
         QStringLiteral("a,b,c")},
        {QStringLiteral("delay-min"), QStringLiteral("Shortest answer delay after the answers appear (default 2)."),
         QStringLiteral("seconds")},
        {QStringLiteral("delay-max"),
         QStringLiteral("Longest answer delay (default 10); beyond the counter's run a player does not answer."),
         QStringLiteral("seconds")},
        {QStringLiteral("right"), QStringLiteral("Chance of a right answer (default 0.7)."), QStringLiteral("p")},
        {QStringLiteral("wager"),
         QStringLiteral("Share of the total typed as the wager on the last question (default 1; 0 wagers all, as in the game)."),
         QStringLiteral("share")},
        {QStringLiteral("wait"), QStringLiteral("Seconds to wait for a game to appear (default 0)."),
         QStringLiteral("seconds")},
        {QStringLiteral("timing"),
         QStringLiteral("Report when each question reached the first and the last player, in nanoseconds of the "
                        "system's monotonic clock (for benchmarks).")},
    });
    *helpText = parser.helpText();
    // Unknown options or an option missing its value fail here, with the parser's own text.
    if (!parser.parse(arguments)) {
        *error = parser.errorText();
        return false;
    }
    if (!parser.positionalArguments().isEmpty()) {
        *error = QStringLiteral("Unexpected argument: %1").arg(parser.positionalArguments().first());
        return false;
    }
    // Help is checked after the positional test, so --help followed by a stray argument reports
    // the argument instead.
    if (parser.isSet(QStringLiteral("help"))) {
        error->clear();
        return false;
    }

    PlayersOptions result;
    // A relative folder is resolved against the current folder.
    result.folder = QDir(parser.isSet(QStringLiteral("folder")) ? parser.value(QStringLiteral("folder"))
                                                                  : QDir::currentPath())
                        .absolutePath();
    if (!QDir(result.folder).exists()) {
        *error = QStringLiteral("The folder %1 does not exist").arg(QDir::toNativeSeparators(result.folder));
        return false;
    }
    if (parser.isSet(QStringLiteral("slot"))) {
        // The value is compared as text after trimming, so "01" is refused.
        const QString slot = parser.value(QStringLiteral("slot")).trimmed();
        if (slot != QLatin1String("1") && slot != QLatin1String("2")) {
            *error = QStringLiteral("--slot must be 1 or 2");
            return false;
        }
        result.slot = slot.toInt();
    }

    if (parser.isSet(QStringLiteral("names"))) {
        // split keeps empty parts, so "a,,b" passes an empty name to the name filter.
        const QStringList names = parser.value(QStringLiteral("names")).split(QLatin1Char(','));
        QSet<QString> seen;
        for (const QString &name : names) {
            // The student's own rules, so every name is one a student could play with.
            if (const NameFilter::Refusal why = NameFilter::check(name); why != NameFilter::Refusal::None) {
                *error = QStringLiteral("The name \"%1\" is refused by the student program's name filter: %2")
                             .arg(name, QString::fromLatin1(NameFilter::refusalSource(why)));
                return false;
            }
            // Names are compared exactly, so names that differ only in case are both accepted.
            if (seen.contains(name)) {
                *error = QStringLiteral("The name \"%1\" is given twice").arg(name);
                return false;
            }
            seen.insert(name);
            result.names.append(name);
        }
    }
    double players = result.names.isEmpty() ? 10 : double(result.names.size());
    if (!readNumber(parser, QStringLiteral("players"), 1, maxPlayers, &players, error))
        return false;
    // Fractions such as 2.5 are in range but refused here.
    if (players != std::floor(players)) {
        *error = QStringLiteral("--players must be a whole number");
        return false;
    }
    if (int(players) < result.names.size()) {
        *error = QStringLiteral("%1 names were given for %2 players").arg(result.names.size()).arg(int(players));
        return false;
    }
    const QSet<QString> given(result.names.cbegin(), result.names.cend());
    // The index keeps rising past any skipped names. For example, a given name SimBB with 3
    // players adds SimBC and SimBD. The loop ends because every index yields a new name.
    for (int index = 0; result.names.size() < int(players); ++index) {
        const QString name = generatedName(index);
        if (!given.contains(name))
            result.names.append(name);
    }

    SimulatedPlayer::Behaviour &behaviour = result.behaviour;
    // Short-circuiting stops at the first invalid option, so later options are not checked.
    if (!readNumber(parser, QStringLiteral("delay-min"), 0, 3600, &behaviour.delayMinSeconds, error)
        || !readNumber(parser, QStringLiteral("delay-max"), 0, 3600, &behaviour.delayMaxSeconds, error)
        || !readNumber(parser, QStringLiteral("right"), 0, 1, &behaviour.rightProbability, error)
        || !readNumber(parser, QStringLiteral("wager"), 0, 1, &behaviour.wagerShare, error))
        return false;
    // Equal delays are allowed.
    if (behaviour.delayMinSeconds > behaviour.delayMaxSeconds) {
        *error = QStringLiteral("--delay-min is above --delay-max");
        return false;
    }
    double wait = 0;
    if (!readNumber(parser, QStringLiteral("wait"), 0, 24 * 3600, &wait, error))
        return false;
    // The wait is truncated to whole seconds, so 2.9 becomes 2.
    result.waitSeconds = int(wait);
    // The port comes from NetworkSettings, not from the command line.
    result.port = NetworkSettings::port();
    result.timing = parser.isSet(QStringLiteral("timing"));
    *options = result;
    return true;
}
