/*
 * Tests GameJournal, a file of framed records holding a game's setup, play list, players, counted
 * steps, removals and wagers, read back into a Game. writeGame writes one fixed game through the
 * journal. The tests read it back whole, cut it at every byte, and flip a bit in every byte of
 * every record. Each time they check that the reader keeps exactly the records written whole
 * before the cut or damage, and reports a torn tail otherwise. Reopening a cut journal must drop
 * the torn bytes and append after the last whole record.
 */
#include "gamejournal.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Every question text carries a comma and double quotes, so those characters have to survive the
// write and the read.
PlayList playList()
{
    PlayList list;
    list.fileName = QStringLiteral("rock.que");
    list.title = QStringLiteral("ROCK");
    for (int q = 1; q <= 3; ++q) {
        PlayListQuestion question;
        question.question = QStringLiteral("Q%1, \"really\"?").arg(q);
        question.answers = {QStringLiteral("Lima"), QStringLiteral("Paris"), QStringLiteral("Oslo"),
                            QStringLiteral("Rome"), QStringLiteral("*****")};
        question.picture = QStringLiteral("blank_picture");
        question.correctPosition = 2;
        list.questions.append(question);
    }
    return list;
}

// Compared whole after reading back, so every field of the setup must round-trip.
const GameJournal::Setup setup{QStringLiteral("/lab/tessarin"), 2, QStringLiteral("ROCK"), QStringLiteral("ROCK- 2"),
                               QStringLiteral("Mrs Ölund"), 3, 1500, 1001, 8080};

// Two questions counted: Ann (1, desktop) right twice, Bob (2, browser) wrong
// then away, Cid (3, desktop) removed after question 1. Question 1 is
// counted twice; the second count stands.
void writeGame(GameJournal &journal)
{
    QVERIFY(journal.writeSetup(setup));
    QVERIFY(journal.writePlayList(playList()));
    QVERIFY(journal.writePlayer({1, QStringLiteral("Ann"), QStringLiteral("k1"), false}));
    QVERIFY(journal.writePlayer({2, QStringLiteral("Bob"), QStringLiteral("tok"), true}));
    QVERIFY(journal.writePlayer({3, QStringLiteral("Cid"), QString(), false}));
    // Question 1's first count. The later record for the same question replaces it.
    QVERIFY(journal.writeStep({1, {{{"Ann", 900, 900, 1}, true, -1}, {{"Cid", 0, 0, 3}, false, -1}}, {}}));
    // Bob's choice is 4. The results check below expects it in chose[3], so chose is indexed from
    // zero.
    QVERIFY(journal.writeStep({1,
                               {{{"Ann", 1000, 1000, 1}, true, -1},
                                {{"Cid", 0, 0, 3}, false, -1},
                                {{"Bob", -250, -250, 2}, true, 4}},
                               {}}));
    QVERIFY(journal.writeRemoved(3));
    // Bob appears in the second list, with choice 0. The standings after this step hold only Ann.
    QVERIFY(journal.writeStep({2, {{{"Ann", 1800, 800, 1}, true, -1}}, {{{"Bob", -250, 0, 2}, false, 0}}}));
    QVERIFY(journal.writeWager(2, 125));
}

// Returns an empty QByteArray if the file cannot be opened.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

class tst_GameJournal : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test. The one temporary directory serves every test and is removed when the
    // object is destroyed.
    void init() { QVERIFY(m_dir.isValid()); }

    // What is written reads back as the game: its setup, order, players,
    // steps, wagers and removals, and the results and CSV they make.
    void readsBackTheGame()
    {
        const QString path = m_dir.filePath(QStringLiteral("game.journal"));
        {
            GameJournal journal;
            QVERIFY(journal.open(path));
            writeGame(journal);
        }
        const std::optional<GameJournal::Game> game = GameJournal::read(path);
        QVERIFY(game);
        QVERIFY(!game->tornTail);
        QCOMPARE(*game->setup, setup);
        QCOMPARE(game->playList->questions, playList().questions);
        QCOMPARE(game->playList->title, QStringLiteral("ROCK"));
        QCOMPARE(game->players.size(), 3);
        QCOMPARE(game->player(2)->key, QStringLiteral("tok"));
        QVERIFY(game->player(2)->browser);
        QCOMPARE(game->steps.size(), 2);
        // Steps for questions 1 and 2 are stored, so play would go on with question 3.
        QCOMPARE(game->nextQuestion(), 3);
        QCOMPARE(game->removed, QSet<int>{3});
        QCOMPARE(game->wagers.value(2), 125);
        QCOMPARE(game->standings(), (QList<PlayerEntry>{{"Ann", 1800, 800, 1}}));

        // The same game counted directly.
        GameResults direct;
        direct.start(playList().questions);
        direct.noteChoice(1, 2, 4);
        direct.record(1, {{"Ann", 1000, 1000, 1}, {"Cid", 0, 0, 3}, {"Bob", -250, -250, 2}},
                      [](int s) { return s != 3; });
        direct.noteChoice(2, 2, 0);
        direct.record(2, {{"Ann", 1800, 800, 1}, {"Bob", -250, 0, 2}}, [](int s) { return s == 1; }, {2});
        const GameResults replayed = game->results();
        QCOMPARE(replayed.table(game->standings()), direct.table(game->standings()));
        QCOMPARE(replayed.count(1), direct.count(1));
        QCOMPARE(replayed.count(1).chose[3], 1);
        QCOMPARE(replayed.hardestFirst(), direct.hardestFirst());
    }

    // A crash in the middle of a write: the journal cut at every byte reads
    // back as the records written whole before the cut, and a journal opened
    // again after such a cut loses the torn tail and goes on behind the last
    // whole record.
    void survivesAWriteCutAtEveryByte()
    {
        const QString path = m_dir.filePath(QStringLiteral("whole.journal"));
        {
            GameJournal journal;
            QVERIFY(journal.open(path));
            writeGame(journal);
        }
        const QByteArray whole = fileBytes(path);
        const GameJournal::Frames all = GameJournal::readFrames(whole);
        QVERIFY(all.valid);
        QVERIFY(!all.tornTail);
        QCOMPARE(all.wholeBytes, whole.size());
        // The byte offset where each record ends. Records start after the header, and each one
        // adds an 8-byte frame plus its bytes. For example, a 20-byte record ends 28 bytes after
        // the one before.
        QList<qint64> ends{GameJournal::header.size()};
        for (const QByteArray &record : all.records)
            ends.append(ends.last() + 8 + record.size());

        const QString cutPath = m_dir.filePath(QStringLiteral("cut.journal"));
        for (qsizetype cut = 0; cut <= whole.size(); ++cut) {
            const QByteArray bytes = whole.left(cut);
            const GameJournal::Frames frames = GameJournal::readFrames(bytes);
            // The number of whole records in the first cut bytes: those whose end lies at or
            // before the cut.
            const qsizetype kept = std::count_if(ends.begin() + 1, ends.end(), [cut](qint64 end) { return end <= cut; });
            QCOMPARE(frames.records, all.records.first(kept));
            // A tail is torn only when the cut falls inside the header or a record. An empty file
            // (cut 0) is not torn.
            QCOMPARE(frames.tornTail, !ends.contains(cut) && cut > 0);

            QFile file(cutPath);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(bytes);
            file.close();
            {
                GameJournal journal;
                journal.setSync(false);
                QVERIFY(journal.open(cutPath));
                // Appends one record after reopening. Reading back must show the kept records plus
                // this one, with no torn tail left.
                QVERIFY(journal.writeRemoved(9));
            }
            const GameJournal::Frames again = GameJournal::readFrames(fileBytes(cutPath));
            QVERIFY(!again.tornTail);
            QCOMPARE(again.records.size(), kept + 1);
            QCOMPARE(GameJournal::game(again.records).removed.contains(9), true);
        }
    }

    // A damaged byte anywhere in a record ends the journal before that record.
    void stopsAtADamagedRecord()
    {
        const QString path = m_dir.filePath(QStringLiteral("damaged.journal"));
        {
            GameJournal journal;
            QVERIFY(journal.open(path));
            writeGame(journal);
        }
        const QByteArray whole = fileBytes(path);
        const QList<QByteArray> records = GameJournal::readFrames(whole).records;
        qint64 start = GameJournal::header.size();
        for (qsizetype r = 0; r < records.size(); ++r) {
            // Covers every byte of record r, its 8-byte frame included.
            for (qint64 at = start; at < start + 8 + records[r].size(); ++at) {
                QByteArray bytes = whole;
                // Flipping bit 0x20 always changes the byte, so every position is checked with
                // real damage.
                bytes[at] = char(bytes[at] ^ 0x20);
                const GameJournal::Frames frames = GameJournal::readFrames(bytes);
                QCOMPARE(frames.records, records.first(r));
                QVERIFY(frames.tornTail);
            }
            start += 8 + records[r].size();
        }
    }

    // Journals of two installations or two slots never meet; a file that is
    // no journal is not taken for one.
    void namesAndForeignFiles()
    {
        QVERIFY(GameJournal::pathFor(QStringLiteral("/a"), 1) != GameJournal::pathFor(QStringLiteral("/b"), 1));
        QVERIFY(GameJournal::pathFor(QStringLiteral("/a"), 1) != GameJournal::pathFor(QStringLiteral("/a"), 2));
        const QString path = m_dir.filePath(QStringLiteral("other.txt"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("NO GAMES\r\n");
        file.close();
        QVERIFY(!GameJournal::read(path));
        // 0xCBF43926 is the standard CRC-32 check value for "123456789".
        QCOMPARE(GameJournal::crc32("123456789"), 0xCBF43926u);
    }

private:
    QTemporaryDir m_dir;
};

// Runs the tests without a GUI application. The moc include is needed for the Q_OBJECT class in
// this .cpp file.
QTEST_GUILESS_MAIN(tst_GameJournal)
#include "tst_gamejournal.moc"
