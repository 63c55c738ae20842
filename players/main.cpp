// tessarin-players: fills the running game with simulated players.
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
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tessarin-players"));

    // Load players straight at a master's address, without slot files:
    //   --web http://HOST:PORT/ [N]   browser players on the page's WebSocket
    //   --tcp tcp://HOST:PORT [N]     desktop players on the game's TCP port
    const QStringList args = QCoreApplication::arguments();
    if (args.size() >= 3 && (args[1] == QStringLiteral("--web") || args[1] == QStringLiteral("--tcp"))) {
        const int count = args.size() > 3 ? std::max(1, args[3].toInt()) : 1;
        WebPlayers players(args[1] == QStringLiteral("--web") ? WebPlayers::Wire::Web : WebPlayers::Wire::Tcp,
                           QUrl(args[2]), count);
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
