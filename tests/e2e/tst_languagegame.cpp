/*
 * Checks that the master's language changes nothing on the wire or in the slot files, and that
 * Reception::messageText shows the master's fixed texts in the student's language. playGame()
 * prepares a slot in a temporary folder, starts a GameServer on loopback capped at three players
 * and connects five WirePlayers, two of which the asserts expect to be turned away (a name
 * clashing with Ann's, and one past the cap). It sends two teacher messages before question 2,
 * ticks the clock through three questions to the end and waits for every socket to close.
 * initTestCase() keeps one game as the English reference; each language row replays it and
 * compares bytes. The second test is a table of sent texts and expected shown texts.
 */
#include "ansitext.h"
#include "gameserver.h"
#include "gamesetup.h"
#include "gameslot.h"
#include "messagechannel.h"
#include "paths.h"
#include "playlist.h"
#include "protocol.h"
#include "questionclock.h"
#include "reception.h"
#include "testlanguages.h"

#include <QDir>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>

namespace {

// A player reduced to its wire, as any student program is to the master:
// joins, answers with fixed points, and keeps every message it receives.
class WirePlayer : public QObject
{
public:
    // Each Question message received adds m_step to a running total and answers with it: a step of
    // 800 sends totals 800, 1600, 2400.
    WirePlayer(quint16 port, const QString &name, qint64 step)
        : m_name(name)
        , m_step(step)
        , m_channel(&m_socket, MessageReassembler::Direction::ToStudent)
    {
        connect(&m_channel, &MessageChannel::messageReceived, this, [this](const QString &text) {
            // Messages are kept as encoded bytes, so the language comparison is on exactly what
            // arrived.
            messages.append(AnsiText::encode(text));
            const Protocol::Message m = Protocol::fromMaster(text);
            if (m.kind == Protocol::Kind::Question) {
                m_total += m_step;
                m_socket.write(Protocol::answerMessage(m_name, m_total, m_step));
            }
        });
        // The connection is asynchronous; connected() waits up to five seconds for it.
        m_socket.connectToHost(QHostAddress::LocalHost, port);
    }
    bool connected() { return m_socket.state() == QAbstractSocket::ConnectedState || m_socket.waitForConnected(5000); }
    void join() { m_socket.write(Protocol::joinMessage(m_name)); }
    // Unconnected means the master closed the socket, either by turning the player away or at the
    // end of the game.
    bool closed() const { return m_socket.state() == QAbstractSocket::UnconnectedState; }

    QList<QByteArray> messages;

private:
    QString m_name;
    qint64 m_step;
    qint64 m_total = 0;
    QTcpSocket m_socket;
    MessageChannel m_channel;
};

// What a game leaves on the wire and in its slot.
struct GameRecord {
    QMap<QString, QList<QByteArray>> wire;  // player -> every message received, in order
    QMap<QString, QByteArray> slotFiles;    // file name -> bytes, while the game was announced
    QString why;                            // why the game could not be played, if it could not
};

// Three identical five-answer questions that differ only in their text; no correct position is set
// here.
QList<PlayListQuestion> questions(int count)
{
    QList<PlayListQuestion> list;
    for (int q = 1; q <= count; ++q) {
        PlayListQuestion question;
        question.question = QStringLiteral("Question %1?").arg(q);
        question.answers = {"a", "b", "c", "d", "e"};
        question.picture = QStringLiteral("blank_picture");
        list.append(question);
    }
    return list;
}

// One game by the master's engines in the language that speaks now: the
// slot announced and its play list written, three players joined, a taken
// name and a full game turned away, a teacher's message, a removal, three
// questions with their standings and the end.
GameRecord playGame()
{
    GameRecord record;
    QTemporaryDir folder;
    const GameSlot slot(folder.path(), 1);
    // An empty path from ensureFolder is taken as failure.
    if (Paths::ensureFolder(folder.path(), {QStringLiteral("gamedata"), QStringLiteral("game1")}).isEmpty())
        return {{}, {}, QStringLiteral("no slot folder")};
    QString error;
    const QList<PlayListQuestion> played = questions(3);
    // Announcing, writing the play list and resetting the time must all succeed, else the error
    // text becomes the record's reason.
    if (!GameSetup::announce(slot, QStringLiteral("WORLD GEOGRAPHY"), QStringLiteral("127.0.0.1:1001"),
                             QStringLiteral("Mrs Ortiz"), QDateTime(QDate(2026, 12, 14), QTime(9, 30, 5)),
                             GameSetup::speedValue(GameSetup::AnswerTime::Slow), &error)
        || !slot.writeGeneral(PlayList{QStringLiteral("geography.que"), QStringLiteral("WORLD GEOGRAPHY"), played}
                                  .toLines(),
                              &error)
        || !slot.writeTime(GameSlot::resetTime, &error))
        return {{}, {}, error};
    // The slot files are read before any player connects, sorted by name, so they reflect the
    // announced game only.
    for (const QString &name : QDir(slot.folder()).entryList(QDir::Files, QDir::Name)) {
        QFile file(slot.filePath(name));
        if (file.open(QIODevice::ReadOnly))
            record.slotFiles.insert(name, file.readAll());
    }

    GameServer server;
    // Port 0 lets the system pick a free port, read back below.
    if (!server.listen(QHostAddress::LocalHost, 0))
        return {{}, {}, QStringLiteral("no port")};
    // With a cap of three, Ann, Bob and Cid fill the game and the fifth player, Dan, is turned
    // away.
    server.players().setMaxConnections(3);
    const quint16 port = server.players().serverPort();
    std::map<QString, std::unique_ptr<WirePlayer>> players;
    // The join count is read before joining; enter() succeeds when it grows or when the socket
    // closes, so turned-away players still count and stay in the map for their messages.
    const auto enter = [&](const QString &key, const QString &name, qint64 step) {
        auto player = std::make_unique<WirePlayer>(port, name, step);
        const int joins = server.players().joinCount();
        if (!player->connected())
            return false;
        player->join();
        players[key] = std::move(player);
        return QTest::qWaitFor([&] { return server.players().joinCount() > joins || players[key]->closed(); });
    };
    if (!enter("Ann", "Ann", 800) || !enter("Bob", "Bob", 500) || !enter("taken", "ANN", 100)
        || !enter("Cid", "Cid", 1000) || !enter("full", "Dan", 100))
        return {{}, {}, QStringLiteral("players could not join")};

    QSignalSpy over(&server, &GameServer::gameOver);
    // Ending the game on gameOver is what closes the sockets; the spy only stops the loops.
    QObject::connect(&server, &GameServer::gameOver, &server, [&server] { server.endGame(); });
    server.start(played, 39, 9);
    QuestionClock &clock = server.clock();
    for (int q = 1; q <= 3 && over.isEmpty(); ++q) {
        if (q == 2) {
            // Socket numbers follow connection order counting the rejected "taken" player, so 1 is
            // Ann and 4 is Cid; the false and true appear as the trailing 0 and 1 in
            // initTestCase()'s expected bytes.
            server.sendthemessage(1, QStringLiteral("Keep going, Ann"), false);
            server.sendthemessage(4, QStringLiteral("Cid, please come to the front"), true);
        }
        clock.tick();
        // Only Ann and Bob are waited for; Cid's answers are not required.
        if (!QTest::qWaitFor([&] { return server.players().hasAnswered(1) && server.players().hasAnswered(2); }))
            return {{}, {}, QStringLiteral("no answers to question %1").arg(q)};
        // Runs the rest of the cycle until tickInCycle() is back at 0, so the next tick opens the
        // next question.
        while (clock.tickInCycle() != 0 && over.isEmpty())
            clock.tick();
    }
    // After three questions the clock runs on until the master reports the game over.
    while (over.isEmpty())
        clock.tick();
    // The end of game closes every connection once its last bytes have left.
    const bool allClosed = QTest::qWaitFor([&] {
        return std::all_of(players.begin(), players.end(), [](const auto &player) { return player.second->closed(); });
    });
    if (!allClosed)
        return {{}, {}, QStringLiteral("the players were not all told the end")};
    // Each key maps to everything that player received, whether it played or was turned away.
    for (const auto &[key, player] : players)
        record.wire.insert(key, player->messages);
    return record;
}

}  // namespace

// A German, Spanish or Polish master plays with English students (here: players
// reduced to their wire) exactly as an English master does: the same bytes
// on the wire and in the slot files. A student in another language than
// the master's shows the master's texts in its own.
class TestLanguageGame : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void masterLanguageKeepsWireAndSlotFiles_data() { TestLanguages::addRows(); }
    void masterLanguageKeepsWireAndSlotFiles();
    void studentShowsTheMastersTextsInItsLanguage_data();
    void studentShowsTheMastersTextsInItsLanguage();

private:
    GameRecord m_english;
};

void TestLanguageGame::initTestCase()
{
    m_english = playGame();
    QVERIFY2(m_english.why.isEmpty(), qPrintable(m_english.why));
    // The game that is compared did happen: turned away, messaged, played to the end.
    QCOMPARE(m_english.wire.value("full").value(0), QByteArray("MessageSorry, this game is full1"));
    QCOMPARE(m_english.wire.value("taken").value(0), QByteArray("MessageThe name ANN is taken in this game1"));
    QVERIFY(m_english.wire.value("Ann").contains("MessageKeep going, Ann0"));
    QVERIFY(m_english.wire.value("Cid").contains("MessageCid, please come to the front1"));
    QVERIFY(!m_english.wire.value("Ann").isEmpty() && m_english.wire.value("Ann").last().startsWith("End"));
    QVERIFY(m_english.slotFiles.contains("game.txt") && m_english.slotFiles.contains("general.txt"));
}

void TestLanguageGame::masterLanguageKeepsWireAndSlotFiles()
{
    QFETCH(QString, language);
    const TestLanguages::Use speaking(language);
    QVERIFY(speaking.ok(language));
    const GameRecord record = playGame();
    QVERIFY2(record.why.isEmpty(), qPrintable(record.why));
    // Slot files and every player's messages must match the English reference byte for byte.
    QCOMPARE(record.slotFiles, m_english.slotFiles);
    QCOMPARE(record.wire.keys(), m_english.wire.keys());
    // Comparing per player makes a failure name the player whose messages differ.
    for (const QString &player : m_english.wire.keys())
        QCOMPARE(record.wire.value(player), m_english.wire.value(player));
}

void TestLanguageGame::studentShowsTheMastersTextsInItsLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("sent");
    QTest::addColumn<bool>("removed");
    QTest::addColumn<QString>("shown");
    const QString full = QStringLiteral("Sorry, this game is full");
    const QString taken = QStringLiteral("The name Ann is taken in this game");
    // Close to but different from a fixed text, so it must be passed through unchanged in every
    // language.
    const QString teacher = QStringLiteral("Sorry, this game is full today");  // not the master's own text
    // Removed rows add the removal line after a CRLF; rows with removed false show only the
    // translated text.
    QTest::newRow("en full") << "en" << full << true << full + "\r\nYou are being removed from the game";
    QTest::newRow("de full") << "de" << full << true
                             << QStringLiteral("Leider ist dieses Spiel voll\r\nDu wirst aus dem Spiel entfernt");
    QTest::newRow("es full") << "es" << full << true
                             << QStringLiteral("Lo siento, esta partida está llena\r\nTe están quitando de la partida");
    QTest::newRow("pl full") << "pl" << full << true
                             << QStringLiteral("Niestety, ta gra jest pełna\r\nUsunięto cię z gry");
    QTest::newRow("en taken") << "en" << taken << false << taken;
    QTest::newRow("de taken") << "de" << taken << false
                              << QStringLiteral("Der Name Ann ist in diesem Spiel schon vergeben");
    QTest::newRow("es taken") << "es" << taken << false
                              << QStringLiteral("El nombre Ann ya está en uso en esta partida");
    QTest::newRow("pl taken") << "pl" << taken << false << QStringLiteral("Imię Ann jest już zajęte w tej grze");
    const QString over = QStringLiteral("Sorry, this game is over");
    const QString refused = QStringLiteral("A name cannot hold * or /. Please choose another name.");
    QTest::newRow("en over") << "en" << over << true << over + "\r\nYou are being removed from the game";
    QTest::newRow("de over") << "de" << over << true
                             << QStringLiteral("Leider ist dieses Spiel vorbei\r\nDu wirst aus dem Spiel entfernt");
    QTest::newRow("es over") << "es" << over << true
                             << QStringLiteral("Lo siento, esta partida ha terminado\r\nTe están quitando de la partida");
    QTest::newRow("pl over") << "pl" << over << true
                             << QStringLiteral("Niestety, ta gra już się skończyła\r\nUsunięto cię z gry");
    QTest::newRow("en name refused") << "en" << refused << true << refused + "\r\nYou are being removed from the game";
    QTest::newRow("de name refused")
        << "de" << refused << true
        << QStringLiteral("Ein Name darf kein * und keinen / enthalten. Bitte wähle einen anderen Namen.\r\n"
                          "Du wirst aus dem Spiel entfernt");
    QTest::newRow("es name refused")
        << "es" << refused << true
        << QStringLiteral("Un nombre no puede contener * ni /. Elige otro nombre, por favor.\r\n"
                          "Te están quitando de la partida");
    QTest::newRow("pl name refused")
        << "pl" << refused << true
        << QStringLiteral("Imię nie może zawierać * ani /. Wybierz inne imię.\r\n"
                          "Usunięto cię z gry");
    QTest::newRow("de teacher's own") << "de" << teacher << false << teacher;
    QTest::newRow("es teacher's own") << "es" << teacher << false << teacher;
    QTest::newRow("pl teacher's own") << "pl" << teacher << false << teacher;
}

void TestLanguageGame::studentShowsTheMastersTextsInItsLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, sent);
    QFETCH(bool, removed);
    QFETCH(QString, shown);
    const TestLanguages::Use speaking(language);
    QVERIFY(speaking.ok(language));
    // Only the text and the removal flag go in; the language in force decides the output.
    QCOMPARE(Reception::messageText(sent, removed), shown);
}

QTEST_MAIN(TestLanguageGame)
#include "tst_languagegame.moc"
