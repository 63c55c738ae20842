/*
 * Tests how a student finds and joins a game, and what it makes of the master's messages.
 * NameFilter decides which player names are accepted. SlotBoard reads the game slots under a root
 * folder, each a game.txt in gamedata/gameN; writeSlot fills a slot with a game's three lines or
 * marks it free. The board is loaded once, polled for new games, and re-reads a slot just before a
 * join. Reception turns each text message from the master into question and standings counters or
 * into signals, and chopupdata splits a standings message into records.
 */
#include "ansitext.h"
#include "gameslot.h"
#include "namefilter.h"
#include "paths.h"
#include "reception.h"
#include "slotboard.h"

#include <QtTest>

class TestJoining : public QObject
{
    Q_OBJECT

private slots:
    void nameFilter_data();
    void nameFilter();
    void slotBoard_data();
    void slotBoard();
    void pollFindsNewGame();
    void endedGameIsNotJoined_data();
    void endedGameIsNotJoined();
    void unreadableSlots();
    void masterMessages();
    void turnedAway_data();
    void turnedAway();
    void chopupdata_data();
    void chopupdata();
};

void TestJoining::nameFilter_data()
{
    // Names of 3 to 15 characters pass unless they hold a listed word as a whole word in any case,
    // a slash or star, or a control character.
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("ABC") << QStringLiteral("ABC") << true;
    QTest::newRow("two characters") << QStringLiteral("Al") << false;
    QTest::newRow("fifteen") << QStringLiteral("Abcdefghijklmno") << true;
    QTest::newRow("sixteen") << QStringLiteral("Abcdefghijklmnop") << false;
    // Ordinary names that hold a listed word inside are let in.
    QTest::newRow("pot inside") << QStringLiteral("Potter") << true;
    QTest::newRow("eat inside") << QStringLiteral("Heather") << true;
    QTest::newRow("ass inside") << QStringLiteral("Cassandra") << true;
    // The listed word standing alone is refused, while the same letters inside a longer name pass.
    QTest::newRow("pot as a word") << QStringLiteral("Pot Head") << false;
    QTest::newRow("any case") << QStringLiteral("xSHITx") << false;
    QTest::newRow("slash") << QStringLiteral("A/B") << false;
    QTest::newRow("star") << QStringLiteral("star*") << false;
    // Blanks count toward the three-character minimum.
    QTest::newRow("blanks count") << QStringLiteral(" Jo") << true;
    QTest::newRow("Windows-1252 letter") << QStringLiteral("Zo\u00eb") << true;
    QTest::newRow("Polish") << QStringLiteral("\u0141ukasz") << true;
    QTest::newRow("Cyrillic") << QStringLiteral("\u041c\u0430\u0440\u0438\u044f") << true;
    // Cyrillic letters shaped like Latin ones are matched against the listed words, so this name
    // is refused like "Pot Head".
    QTest::newRow("Cyrillic look-alikes of a listed word") << QStringLiteral("\u0420\u043e\u0442 Head") << false;
    QTest::newRow("control character") << QStringLiteral("Ann\tLee") << false;
    // C1 controls are refused as well as C0 ones such as a tab.
    QTest::newRow("C1 control") << QStringLiteral("Ann\u0081") << false;
}

void TestJoining::nameFilter()
{
    QFETCH(QString, name);
    QFETCH(bool, accepted);
    QCOMPARE(NameFilter::isAcceptable(name), accepted);
}

namespace {

// An empty title frees the slot; otherwise game.txt gets the title line, an address and a creator
// line.
void writeSlot(const QString &folder, int slot, const QString &title)
{
    const GameSlot game(folder, slot);
    // ensureFolder returns an empty path when the slot folder cannot be made.
    QVERIFY(!Paths::ensureFolder(folder, {QStringLiteral("gamedata"), QStringLiteral("game%1").arg(slot)}).isEmpty());
    if (title.isEmpty())
        QVERIFY(game.writeFree());
    else
        QVERIFY(AnsiText::writeLines(game.filePath(QStringLiteral("game.txt")),
                                     {title, QStringLiteral("10.0.0.7"), QStringLiteral("  Created by T")}));
}

}  // namespace

void TestJoining::slotBoard_data()
{
    // slot1 and slot2 are the title lines written; empty means free. folderOfSlot2 is the expected
    // name of the folder that slot 2's game points at.
    QTest::addColumn<QString>("slot1");
    QTest::addColumn<QString>("slot2");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QStringList>("captions");  // of the slots that hold a game
    QTest::addColumn<QString>("folderOfSlot2");
    QTest::newRow("none") << QString() << QString() << QStringLiteral("There is no game in progress") << QStringList()
                          << QString();
    // The caption takes the title up to its "- ", so "ROCK- 2" gives "Join ROCK".
    QTest::newRow("slot 2 only") << QString() << QStringLiteral("ROCK- 2")
                                 << QStringLiteral("There is a game in progress") << QStringList{"Join ROCK"}
                                 << QStringLiteral("game2");
    QTest::newRow("both") << QStringLiteral("Birds- 1") << QStringLiteral("ROCK- 2")
                          << QStringLiteral("There are two games in progress")
                          << QStringList{"Join Birds", "Join ROCK"} << QStringLiteral("game2");
    // The folder digit comes from the title line, not from the slot it was read from.
    QTest::newRow("digit of the title") << QString() << QStringLiteral("ROCK- 1")
                                        << QStringLiteral("There is a game in progress") << QStringList{"Join ROCK"}
                                        << QStringLiteral("game1");
}

void TestJoining::slotBoard()
{
    QFETCH(QString, slot1);
    QFETCH(QString, slot2);
    QFETCH(QString, status);
    QFETCH(QStringList, captions);
    QFETCH(QString, folderOfSlot2);
    QTemporaryDir dir;
    writeSlot(dir.path(), 1, slot1);
    writeSlot(dir.path(), 2, slot2);
    SlotBoard board(dir.path());
    QVERIFY(board.load());
    QCOMPARE(board.statusText(), status);
    QStringList shown;
    for (int slot = 1; slot <= 2; ++slot)
        if (board.holdsGame(slot))
            shown << board.joinCaption(slot);
    QCOMPARE(shown, captions);
    // Only rows where slot 2 holds a game name a folder to check.
    if (!folderOfSlot2.isEmpty())
        QCOMPARE(QFileInfo(board.gameFolder(2)).fileName(), folderOfSlot2);
}

void TestJoining::pollFindsNewGame()
{
    QTemporaryDir dir;
    writeSlot(dir.path(), 1, QString());
    writeSlot(dir.path(), 2, QString());
    SlotBoard board(dir.path());
    QVERIFY(board.load());
    // Both slots are free, so poll finds nothing new.
    QVERIFY(!board.poll());
    writeSlot(dir.path(), 1, QStringLiteral("Birds- 1"));
    // poll returns true once a game appears.
    QVERIFY(board.poll());
    QCOMPARE(board.statusText(), QStringLiteral("There is a game in progress"));
    QCOMPARE(board.joinCaption(1), QStringLiteral("Join Birds"));
    // Only while no game was found.
    writeSlot(dir.path(), 1, QString());
    // With a game already found, poll does not notice the slot becoming free, and the count stays
    // 1.
    QVERIFY(!board.poll());
    QCOMPARE(board.gameCount(), 1);
}

// Just before a join the slot is read again: a game that ended since the
// list was read (its master freed the slot, or another game took it) is not
// joined, and the board shows the slot as it is now.
void TestJoining::endedGameIsNotJoined_data()
{
    // offered is what stillOffers should return, and games is the count after the slot is read
    // again.
    QTest::addColumn<QString>("now");  // slot 1's title line at the join; empty: free
    QTest::addColumn<bool>("offered");
    QTest::addColumn<int>("games");
    QTest::newRow("still running") << QStringLiteral("Birds- 1") << true << 2;
    QTest::newRow("ended, slot free") << QString() << false << 1;
    QTest::newRow("another game took the slot") << QStringLiteral("ROCK- 1") << false << 2;
}

void TestJoining::endedGameIsNotJoined()
{
    QFETCH(QString, now);
    QFETCH(bool, offered);
    QFETCH(int, games);
    QTemporaryDir dir;
    writeSlot(dir.path(), 1, QStringLiteral("Birds- 1"));
    writeSlot(dir.path(), 2, QStringLiteral("SEA- 2"));
    SlotBoard board(dir.path());
    QVERIFY(board.load());
    // Slot 1 is rewritten after load, as if time passed between reading the list and pressing
    // join.
    writeSlot(dir.path(), 1, now);
    QCOMPARE(board.stillOffers(1), offered);
    QCOMPARE(board.gameCount(), games);
    QCOMPARE(board.holdsGame(1), !now.isEmpty());
    // A slot that holds a game again reports its current title line.
    if (!now.isEmpty())
        QCOMPARE(board.announcement(1).titleLine, now);
    // A slot that cannot be read now keeps what was shown.
    QVERIFY(QFile::remove(GameSlot(dir.path(), 2).filePath(QStringLiteral("game.txt"))));
    // Slot 2's file is gone, yet the board still offers it.
    QVERIFY(board.stillOffers(2));
}

// Only slot 2 is written, so slot 1 has no game.txt.
void TestJoining::unreadableSlots()
{
    QTemporaryDir dir;
    writeSlot(dir.path(), 2, QStringLiteral("ROCK- 2"));
    SlotBoard board(dir.path());
    QString problem;
    QVERIFY(!board.load(&problem));
    // The problem text names the file that could not be read.
    QVERIFY(problem.contains(QStringLiteral("game.txt")));
    // The readable slot still counts.
    QCOMPARE(board.gameCount(), 1);
    // poll reports the same failure.
    QVERIFY(!board.poll(&problem));
    QVERIFY(!problem.isEmpty());
}

void TestJoining::masterMessages()
{
    Reception reception;
    QSignalSpy ended(&reception, &Reception::endOfGame);
    QSignalSpy messages(&reception, &Reception::playerMessage);
    // "Question 7" sets the question number to 7, and each question message adds one to
    // questionSequence.
    reception.messageArrived(QStringLiteral("Question 7"));
    QCOMPARE(reception.questionNumber(), 7);
    QCOMPARE(reception.questionSequence(), quint64(1));
    // A standings message adds one to standingsSequence and records the question sequence it
    // followed, here 1.
    reception.messageArrived(QStringLiteral("StandsAnswerAnn/2350/850/3/*done"));
    QCOMPARE(reception.standingsSequence(), quint64(1));
    QCOMPARE(reception.standingsAfterQuestion(), quint64(1));
    // The final digit of a "Message" is a removal flag. 0 passes the text on unchanged. 1 marks a
    // removal and adds the removal notice after "\r\n".
    reception.messageArrived(QStringLiteral("MessageHello0"));
    reception.messageArrived(QStringLiteral("MessageHello1"));
    QCOMPARE(messages.count(), 2);
    QCOMPARE(messages[0][0].toString(), QStringLiteral("Hello"));
    QCOMPARE(messages[0][1].toBool(), false);
    QCOMPARE(messages[1][0].toString(), QStringLiteral("Hello\r\nYou are being removed from the game"));
    QCOMPARE(messages[1][1].toBool(), true);
    // An unknown message emits neither signal; only "End of game" emits endOfGame.
    reception.messageArrived(QStringLiteral("Something else"));
    QCOMPARE(ended.count(), 0);
    reception.messageArrived(QStringLiteral("End of game"));
    QCOMPARE(ended.count(), 1);
}

// A full game, a taken or a refused name send the player back to the name
// box instead of ending the program; anything else the master says with a
// removal is a message, and a removal.
void TestJoining::turnedAway_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("reason");  // empty: a player message
    // A removal message whose text is one of the three known reasons emits turnedAway with that
    // text and no playerMessage.
    QTest::newRow("full") << QStringLiteral("MessageSorry, this game is full1")
                          << QStringLiteral("Sorry, this game is full");
    QTest::newRow("taken") << QStringLiteral("MessageThe name Ann is taken in this game1")
                           << QStringLiteral("The name Ann is taken in this game");
    QTest::newRow("refused") << QStringLiteral("MessageA name cannot hold * or /. Please choose another name.1")
                             << QStringLiteral("A name cannot hold * or /. Please choose another name.");
    // Other texts with the removal flag, or a known reason without it, come through as a
    // playerMessage.
    QTest::newRow("over") << QStringLiteral("MessageSorry, this game is over1") << QString();
    QTest::newRow("removed by the teacher") << QStringLiteral("MessageBye1") << QString();
    QTest::newRow("taken, not a removal") << QStringLiteral("MessageThe name Ann is taken in this game0") << QString();
}

void TestJoining::turnedAway()
{
    QFETCH(QString, message);
    QFETCH(QString, reason);
    Reception reception;
    QSignalSpy away(&reception, &Reception::turnedAway);
    QSignalSpy messages(&reception, &Reception::playerMessage);
    reception.messageArrived(message);
    // Exactly one of the two signals fires for each row.
    QCOMPARE(away.count(), reason.isEmpty() ? 0 : 1);
    QCOMPARE(messages.count(), reason.isEmpty() ? 1 : 0);
    if (!reason.isEmpty())
        QCOMPARE(away[0][0].toString(), reason);
}

void TestJoining::chopupdata_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("records");  // name total points socket
    QTest::newRow("two players") << QStringLiteral("StandsAnswerAnn/2350/850/3/*Bob/1200/-250/1/*done")
                                 << QStringList{"Ann 2350 850 3", "Bob 1200 -250 1"};
    QTest::newRow("done right after the first") << QStringLiteral("StandsAnswerAnn/2350/850/3/*done")
                                                << QStringList{"Ann 2350 850 3"};
    QTest::newRow("nobody answered") << QStringLiteral("StandsAnswerdone") << QStringList();
    // Fields missing from a record read as 0.
    QTest::newRow("short record") << QStringLiteral("StandsAnswerAnn/12*done") << QStringList{"Ann 12 0 0"};
    QString many = QStringLiteral("StandsAnswer");
    QStringList fifty;
    // Sixty records are sent, and only the first 50 are kept.
    for (int i = 1; i <= 60; ++i) {
        many += QStringLiteral("P%1/%1/0/%1/*").arg(i);
        if (i <= 50)
            fifty << QStringLiteral("P%1 %1 0 %1").arg(i);
    }
    QTest::newRow("at most 50") << many + QStringLiteral("done") << fifty;
}

void TestJoining::chopupdata()
{
    QFETCH(QString, message);
    QFETCH(QStringList, records);
    QStringList parsed;
    // Each parsed record is printed in the same "name total points socket" form as the expected
    // list.
    for (const Protocol::StandingRecord &r : Reception::chopupdata(message))
        parsed << QStringLiteral("%1 %2 %3 %4").arg(r.name).arg(r.total).arg(r.points).arg(r.socket);
    QCOMPARE(parsed, records);
}

// Runs without a GUI.
QTEST_GUILESS_MAIN(TestJoining)
#include "tst_joining.moc"
