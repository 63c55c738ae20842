// tessarin-players: fills the running game with simulated players.
#include "descriptorlimit.h"
#include "gameclock.h"
#include "playersengine.h"
#include "playersoptions.h"
#include "webplayers.h"

#include <QCoreApplication>
#include <QTimer>

#include <algorithm>

#include <cstdio>

namespace {

void printLine(std::FILE *stream, const QString &line)
{
    std::fputs(line.toLocal8Bit().constData(), stream);
    std::fputc('\n', stream);
    std::fflush(stream);
}

}  // namespace

int main(int argc, char *argv[])
{
    // A socket per simulated player.
    DescriptorLimit::raiseTo(16384);
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tessarin-players"));

    // Load players straight at a master's address, without slot files:
    //   --web http://HOST:PORT/ [N [FIRST]]   browser players on the page's WebSocket
    //   --tcp tcp://HOST:PORT [N [FIRST]]     desktop players on the game's TCP port
    // FIRST is the number of the first generated name: by default 0 for the
    // web and N for TCP, so that one crowd of each fits in one game; a crowd
    // beside the slot-file players (SimBB on) starts after them.
    const QStringList args = QCoreApplication::arguments();
    if (args.size() >= 3 && (args[1] == QStringLiteral("--web") || args[1] == QStringLiteral("--tcp"))) {
        const bool web = args[1] == QStringLiteral("--web");
        const int count = args.size() > 3 ? std::max(1, args[3].toInt()) : 1;
        const int firstName = args.size() > 4 ? std::max(0, args[4].toInt()) : web ? 0 : count;
        WebPlayers players(web ? WebPlayers::Wire::Web : WebPlayers::Wire::Tcp, QUrl(args[2]), count, firstName);
        QObject::connect(&players, &WebPlayers::finished, &app, [&players] {
            for (const QString &line : players.report())
                printLine(stdout, line);
            QCoreApplication::exit(players.ok() ? PlayersEngine::exitOk : PlayersEngine::exitProblems);
        });
        players.start();
        return app.exec();
    }

    PlayersOptions options;
    QString error;
    QString help;
    if (!PlayersOptions::parse(QCoreApplication::arguments(), &options, &error, &help)) {
        if (error.isEmpty()) {
            printLine(stdout, help);
            return PlayersEngine::exitOk;
        }
        printLine(stderr, error);
        printLine(stderr, QStringLiteral("See tessarin-players --help"));
        return PlayersEngine::exitNoGame;
    }

    PlayersEngine engine(options);
    QTimer timer;
    GameClock::setUp(timer, PlayersEngine::tickMs);
    timer.setInterval(std::max(timer.interval(), PlayersEngine::shortestTickMs));
    QObject::connect(&timer, &QTimer::timeout, &engine, &PlayersEngine::tick);
    QObject::connect(&engine, &PlayersEngine::progress, [](const QString &line) { printLine(stdout, line); });
    QObject::connect(&engine, &PlayersEngine::finished, &app, [&engine](int exitCode) {
        for (const QString &line : engine.report())
            printLine(exitCode == PlayersEngine::exitNoGame ? stderr : stdout, line);
        QCoreApplication::exit(exitCode);
    });
    timer.start();
    engine.start();
    if (engine.state() == PlayersEngine::State::Finished)
        return engine.exitCode();
    return app.exec();
}
