// A whole game end to end: the master's windows, simulated players and a
// student window over loopback, at the "Slow" answer time and a fast clock.
// The game is played once; each test looks at one side of what happened.
#include "form1.h"
#include "gameserverview.h"
#include "labgame.h"
#include "playersengine.h"
#include "resultsprintform.h"
#include "simulatedplayer.h"
#include "student.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <algorithm>
#include <memory>

namespace {

using Move = ScriptedStudent::Move;

// The killed players program's player and the removed simulated player both
// answered before they left, so the results keep a row for each.
constexpr int playersWhoLeft = 2;

QList<int> oneTo(int last)
{
    QList<int> numbers;
    for (int n = 1; n <= last; ++n)
        numbers.append(n);
    return numbers;
}

// The values of texts that are all whole numbers; empty when one is not.
QList<qint64> numbers(const QStringList &texts)
{
    QList<qint64> values;
    for (const QString &text : texts) {
        bool ok = false;
        values.append(text.toLongLong(&ok));
        if (!ok)
            return {};
    }
    return values;
}

}  // namespace

class TestWholeGame : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void everyQuestionReachesEveryPlayerOnceInOrder();
    void standingsEqualTheReportedTotals();
    void masterListsTheStandingsAndTheResults();
    void masterKeepsTheResultsFile();
    void spreadsShownEqualByQuestion();
    void studentScoresWhatThePlayerChose_data();
    void studentScoresWhatThePlayerChose();
    void superCountdownQuestion();
    void lastQuestion();
    void playerMessageAndRemoval();
    void droppedPlayerDoesNotDisturbTheOthers();
    void endOfGameEndsEveryStudent();
    void slotIsFreeAfterwards();

private:
    // The long line the simulated players got after a question.
    QString longLineAfter(int question) const;
    const ScriptedStudent::Question *studentQuestion(int number) const;
    const SimulatedPlayer *simulated(int index) const { return m_game->players().players().at(index); }

    std::unique_ptr<LabGame> m_game;
};

void TestWholeGame::initTestCase()
{
    m_game = std::make_unique<LabGame>();
    QString why;
    QVERIFY2(m_game->play(&why), qPrintable(why));
}

void TestWholeGame::cleanupTestCase()
{
    m_game.reset();
}

QString TestWholeGame::longLineAfter(int question) const
{
    return m_game->standingsReceived.value(PlayersOptions::generatedName(0)).value(question);
}

const ScriptedStudent::Question *TestWholeGame::studentQuestion(int number) const
{
    for (const ScriptedStudent::Question &q : m_game->student().questions())
        if (q.number == number)
            return &q;
    return nullptr;
}

void TestWholeGame::everyQuestionReachesEveryPlayerOnceInOrder()
{
    const QList<int> all = oneTo(LabGame::questionCount);
    QCOMPARE(m_game->questionsSent, all);
    for (int i = 0; i < LabGame::simulatedInProcess; ++i) {
        const SimulatedPlayer *player = simulated(i);
        QVERIFY2(player->problems().isEmpty(), qPrintable(player->summary()));
        QCOMPARE(player->questions(), i == LabGame::removedPlayer ? oneTo(LabGame::removalQuestion) : all);
    }
    QList<int> played;
    for (const ScriptedStudent::Question &q : m_game->student().questions())
        played.append(q.number);
    QCOMPARE(played, all);
    QCOMPARE(m_game->programExitCode, PlayersEngine::exitOk);
    for (int q = 1; q <= LabGame::questionCount; ++q)
        QVERIFY2(m_game->programOutput.contains(QStringLiteral("Question %1 of %2").arg(q).arg(LabGame::questionCount)),
                 qPrintable(m_game->programOutput));
    QVERIFY2(m_game->programOutput.contains(QStringLiteral("nothing lost or out of order")),
             qPrintable(m_game->programOutput));
}

void TestWholeGame::standingsEqualTheReportedTotals()
{
    // At "Slow" most answers come in the last seconds before the standings step.
    QCOMPARE(m_game->speedFile, QByteArray(" 2500 \r\n"));
    QCOMPARE(m_game->cycleLength, 45);
    QCOMPARE(m_game->steps.size(), LabGame::questionCount);
    QMap<int, QString> names;
    for (auto it = m_game->sockets.cbegin(); it != m_game->sockets.cend(); ++it)
        names[it.value()] = it.key();
    for (const LabGame::Step &step : m_game->steps) {
        const QString longLine = longLineAfter(step.question);
        QVERIFY2(!longLine.isNull(), qPrintable(QStringLiteral("no standings after question %1").arg(step.question)));
        // Every player still in the game got the same standings.
        for (const QString &name : m_game->simulatedNames())
            if (name != PlayersOptions::generatedName(LabGame::removedPlayer) || step.question < LabGame::removalQuestion)
                QCOMPARE(m_game->standingsReceived.value(name).value(step.question), longLine);

        // One record per connected player: the latest total and points that
        // player sent, or none yet (0 and 0) while its first answer has not
        // reached the master. Which of the two a player is depends on how
        // fast the machine plays; the record matches either way.
        QList<int> expected;
        for (int socket : step.connected)
            if (names.contains(socket))
                expected.append(socket);
        std::sort(expected.begin(), expected.end());
        const QList<Protocol::StandingRecord> records = Protocol::chopLongLine(longLine);
        QList<int> listed;
        for (const Protocol::StandingRecord &record : records) {
            listed.append(record.socket);
            QCOMPARE(record.name, names.value(record.socket));
            const int arrived = step.answersArrived.value(record.socket);
            if (arrived == 0) {
                QCOMPARE(record.total, qint64(0));
                QCOMPARE(record.points, qint64(0));
                continue;
            }
            const std::optional<QList<LabGame::Reported>> sent = m_game->reported(record.name);
            if (!sent)
                continue;
            QVERIFY(arrived <= sent->size());
            QCOMPARE(record.total, sent->at(arrived - 1).total);
            QCOMPARE(record.points, sent->at(arrived - 1).points);
        }
        // Highest total first, so that the first records are the leaders
        // however many players there are.
        QVERIFY(std::is_sorted(records.begin(), records.end(),
                               [](const auto &a, const auto &b) { return a.total > b.total; }));
        std::sort(listed.begin(), listed.end());
        QCOMPARE(listed, expected);
    }

    // The student window ranks and lists what it got, after every question.
    for (const ScriptedStudent::Question &q : m_game->student().questions()) {
        QVERIFY2(q.standingsShown, qPrintable(QStringLiteral("no standings after question %1").arg(q.number)));
        QList<Protocol::StandingRecord> records = Protocol::chopLongLine(longLineAfter(q.number));
        std::stable_sort(records.begin(), records.end(),
                         [](const Protocol::StandingRecord &a, const Protocol::StandingRecord &b) {
                             return a.total > b.total;
                         });
        QCOMPARE(q.standings, records);
    }
}

void TestWholeGame::masterListsTheStandingsAndTheResults()
{
    for (const LabGame::Step &step : m_game->steps) {
        // The master ranks what it sent: the long line holds every connected
        // player, those whose first answer has not come with no points yet.
        QList<PlayerEntry> expected;
        for (const Protocol::StandingRecord &r : Protocol::chopLongLine(longLineAfter(step.question)))
            expected.append({r.name, r.total, r.points, r.socket});
        QCOMPARE(step.entries, expected);
        QStringList lines;
        for (const PlayerEntry &entry : expected)
            lines.append(Standings::listLine(entry));
        QCOMPARE(step.list, lines);
    }
    // The results are the last standings, one line a player still in the game,
    // then one for each player who left after answering: the killed players
    // program's player and the removed one.
    const QList<PlayerEntry> &final = m_game->steps.last().entries;
    QCOMPARE(m_game->resultsTitle, QStringLiteral("Final Standings  -  WORLD GEOGRAPHY- 1"));
    QCOMPARE(m_game->results.size(), final.size() + playersWhoLeft);
    for (qsizetype i = 0; i < final.size(); ++i)
        QCOMPARE(m_game->results[i], ResultsPrintForm::resultLine(final[i]));
    for (qsizetype i = final.size(); i < m_game->results.size(); ++i)
        QVERIFY2(m_game->results[i].contains(QStringLiteral("(left after question ")), qPrintable(m_game->results[i]));
    QCOMPARE(final.size(), LabGame::simulatedInProcess + LabGame::programNames.size());
}

void TestWholeGame::masterKeepsTheResultsFile()
{
    const QStringList files = QDir(m_game->resultsFolder()).entryList({"*.csv"}, QDir::Files);
    QCOMPARE(files.size(), 1);
    QVERIFY2(files.first().endsWith(" WORLD GEOGRAPHY- 1.csv"), qPrintable(files.first()));
    QFile file(QDir(m_game->resultsFolder()).filePath(files.first()));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    const QByteArray header = "\xEF\xBB\xBFRank,Name,Total,";
    QVERIFY(bytes.startsWith(header));
    // The shuffle decides which question comes first; one whose text holds a
    // comma is quoted.
    const QByteArray firstQuestion = bytes.mid(header.size());
    QVERIFY2(firstQuestion.startsWith("Question 1: ") || firstQuestion.startsWith("\"Question 1: "),
             firstQuestion.left(40).constData());
    QVERIFY(bytes.endsWith("\r\n"));
    QStringList lines = QString::fromUtf8(bytes.mid(3)).split(QStringLiteral("\r\n"));
    lines.removeLast();
    // A question text may hold a comma (the field is then quoted); the names
    // and numbers of the rows hold none.
    QCOMPARE(lines.first().count(QStringLiteral(",Question ")) + lines.first().count(QStringLiteral(",\"Question ")),
             LabGame::questionCount);

    // One row a player of the final standings, in their order, with each
    // question's points as that player's answer message gave them, and 0
    // where no answer came in time; then the rows of the players who left.
    const QList<PlayerEntry> &final = m_game->steps.last().entries;
    QCOMPARE(lines.size(), 1 + final.size() + playersWhoLeft);
    for (qsizetype i = 0; i < final.size(); ++i) {
        const QStringList row = lines[i + 1].split(u',');
        QCOMPARE(row.value(1), final[i].name);
        QCOMPARE(row.value(2), QString::number(final[i].total));
        const std::optional<QList<LabGame::Reported>> sent = m_game->reported(final[i].name);
        if (!sent)
            continue;
        int before = 0;
        for (const LabGame::Step &step : m_game->steps) {
            const int arrived = step.answersArrived.value(final[i].socket);
            const QString points = arrived > before ? QString::number(sent->at(arrived - 1).points) : QStringLiteral("0");
            QCOMPARE(row.value(2 + step.question), points);
            before = arrived;
        }
    }
    QVERIFY(lines.join(u'\n').contains(u'\n' + QStringLiteral("1,") + final.first().name + u','));
}

void TestWholeGame::spreadsShownEqualByQuestion()
{
    // After each question the game screen said how the class answered it;
    // at the end the results window's view by question says the same, the
    // player who dropped and the one removed included.
    QCOMPARE(m_game->spreads.keys(), oneTo(LabGame::questionCount));
    QCOMPARE(m_game->byQuestion.size(), LabGame::questionCount);
    for (const QStringList &row : m_game->byQuestion) {
        QCOMPARE(row.size(), 5);  // number, right, wrong, no answer, text
        const QString shown = QStringLiteral("Question %1: %2 right, %3 wrong, %4 no answer")
                                  .arg(row[0], row[1], row[2], row[3]);
        QCOMPARE(m_game->spreads.value(row[0].toInt()), shown);
    }
}

void TestWholeGame::studentScoresWhatThePlayerChose_data()
{
    QTest::addColumn<int>("question");
    QTest::addColumn<int>("move");
    QTest::newRow("right at once, by key") << 1 << int(Move::RightAtOnce);
    QTest::newRow("wrong costs 250") << 2 << int(Move::Wrong);
    QTest::newRow("no answer scores nothing") << 3 << int(Move::None);
    QTest::newRow("super countdown, after the counter fell") << LabGame::superCountdown << int(Move::RightAfterFall);
    QTest::newRow("right at once") << 5 << int(Move::RightAtOnce);
    QTest::newRow("last question, half the total wagered") << LabGame::questionCount << int(Move::RightAtOnce);
}

void TestWholeGame::studentScoresWhatThePlayerChose()
{
    QFETCH(int, question);
    QFETCH(int, move);
    QVERIFY2(m_game->student().problems().isEmpty(), qPrintable(m_game->student().problems().join(QLatin1Char('|'))));
    const ScriptedStudent::Question *q = studentQuestion(question);
    QVERIFY(q);
    QCOMPARE(int(q->move), move);
    QCOMPARE(q->topic, QStringLiteral("WORLD GEOGRAPHY  %1 of  %2").arg(question).arg(LabGame::questionCount));
    const std::optional<QList<LabGame::Reported>> sent = m_game->reported(LabGame::studentName);
    QCOMPARE(sent->size(), LabGame::questionCount);
    const LabGame::Reported answer = sent->at(question - 1);
    const qint64 before = question == 1 ? 0 : sent->at(question - 2).total;
    QCOMPARE(answer.total, before + answer.points);
    QCOMPARE(q->answerMessage, Protocol::answerMessage(LabGame::studentName, answer.total, answer.points));
    switch (Move(move)) {
    case Move::RightAtOnce:
    case Move::RightAfterFall:
        // The points of the moment the answer was chosen.
        QVERIFY(answer.points > 0);
        QCOMPARE(numbers({q->chosenAt}), QList<qint64>{answer.points});
        break;
    case Move::Wrong:
        QCOMPARE(answer.points, qint64(-250));
        break;
    case Move::None:
        QCOMPARE(answer.points, qint64(0));
        QVERIFY(q->chosenAt.isEmpty());
        break;
    }
}

void TestWholeGame::superCountdownQuestion()
{
    const ScriptedStudent::Question *q = studentQuestion(LabGame::superCountdown);
    QVERIFY(q);
    QCOMPARE(q->countdown, (QStringList{"Super", "Countdown", "Round"}));
    // The counter falls by 13 every tenth of a second, to "0"; no answer is taken away.
    const QList<qint64> superValues = numbers(q->counter);
    QVERIFY2(superValues.size() > 2, qPrintable(q->counter.join(QLatin1Char(' '))));
    QCOMPARE(superValues.first(), 1000);
    for (qint64 value : superValues)
        QVERIFY2(value == 0 || (1000 - value) % 13 == 0, qPrintable(QString::number(value)));
    QVERIFY(std::any_of(superValues.cbegin(), superValues.cend(), [](qint64 v) { return v % 200 != 0; }));
    QCOMPARE(q->fewestStrips, q->mostStrips);

    // Before it, in the first half, the counter falls by 200 every 2 seconds and
    // wrong answers are taken away while nobody answers.
    for (int number = 1; number < LabGame::superCountdown; ++number) {
        const ScriptedStudent::Question *early = studentQuestion(number);
        QVERIFY(early);
        const QList<qint64> values = numbers(early->counter);
        QVERIFY2(!values.isEmpty(), qPrintable(early->counter.join(QLatin1Char(' '))));
        QCOMPARE(values.first(), 1000);
        for (qint64 value : values)
            QVERIFY2(value % 200 == 0, qPrintable(QString::number(value)));
    }
    const ScriptedStudent::Question *unanswered = studentQuestion(3);
    QVERIFY2(unanswered->fewestStrips < unanswered->mostStrips,
             qPrintable(QStringLiteral("%1 to %2 strips").arg(unanswered->mostStrips).arg(unanswered->fewestStrips)));
    QCOMPARE(unanswered->counter.last(), QStringLiteral("0"));
}

void TestWholeGame::lastQuestion()
{
    const ScriptedStudent::Question *q = studentQuestion(LabGame::questionCount);
    QVERIFY(q);
    QVERIFY2(q->countdown.contains(QStringLiteral("DO OR DIE!")), qPrintable(q->countdown.join(QLatin1Char('|'))));
    // The wager form offers the whole total; half of it was typed.
    const QList<LabGame::Reported> sent = m_game->reported(LabGame::studentName).value();
    QCOMPARE(sent.size(), LabGame::questionCount);
    const qint64 total = sent[LabGame::questionCount - 2].total;
    QVERIFY(total > 0);
    QCOMPARE(q->wagerOffered, QString::number(total));
    QCOMPARE(q->wagerTyped, QString::number(total / 2));
    // The counter starts at the wager and falls by a fifth of it.
    const QList<qint64> values = numbers(q->counter);
    QVERIFY2(values.size() > 1, qPrintable(q->counter.join(QLatin1Char(' '))));
    QCOMPARE(values.first(), total / 2);
    QCOMPARE(values[1], total / 2 - total / 2 / 5);
    const QList<qint64> chosen = numbers({q->chosenAt});
    QVERIFY(!chosen.isEmpty() && chosen.first() <= total / 2);

    // The winner is announced after the last standings: "YOU" for the leader.
    QVERIFY(q->standingsShown);
    const QString first = q->standings.value(0).name;
    const QStringList &words = q->announcement;
    const qsizetype winnerIs = words.indexOf(QStringLiteral("The Winner is"));
    QVERIFY2(winnerIs >= 0 && winnerIs + 1 < words.size(), qPrintable(words.join(QLatin1Char('|'))));
    QCOMPARE(words[winnerIs + 1], first == LabGame::studentName ? QStringLiteral("YOU") : first);

    // The master holds its clock for the wager after sending the last question.
    const QStringList &statuses = m_game->statuses;
    const qsizetype last = statuses.indexOf(QStringLiteral("Question Number  %1 has been sent").arg(LabGame::questionCount));
    QVERIFY(last >= 0);
    QCOMPARE(statuses.value(last + 1), QStringLiteral("Delaying for last question"));
    QCOMPARE(statuses.value(last + 2), QStringLiteral("Waiting for DO or Die"));
    QVERIFY(statuses.indexOf(QStringLiteral("Gathering TCP standings"), last) > last);
    QCOMPARE(statuses.last(), QStringLiteral("Game Over"));
}

void TestWholeGame::playerMessageAndRemoval()
{
    QCOMPARE(m_game->student().messagesShown().size(), 1);
    QCOMPARE(m_game->student().messagesShown()[0].caption, LabGame::studentName);
    QCOMPARE(m_game->student().messagesShown()[0].text, LabGame::studentMessage);

    const SimulatedPlayer *messaged = simulated(LabGame::messagedPlayer);
    QCOMPARE(messaged->messages(), QStringList{LabGame::playerMessage});
    QCOMPARE(messaged->state(), SimulatedPlayer::State::Ended);

    const SimulatedPlayer *removed = simulated(LabGame::removedPlayer);
    QCOMPARE(removed->messages(), QStringList{LabGame::removalMessage});
    QCOMPARE(removed->state(), SimulatedPlayer::State::Removed);
    QCOMPARE(removed->answers().size(), LabGame::removalQuestion - 1);

    // The master lists the others in the removal layout at once, and the
    // removed player no more from the next standings on.
    const QString name = removed->name();
    QVERIFY(!m_game->listAfterRemoval.isEmpty());
    for (const QString &line : m_game->listAfterRemoval)
        QVERIFY2(!line.startsWith(name + QLatin1Char(' ')), qPrintable(line));
    const LabGame::Step &before = m_game->steps[LabGame::removalQuestion - 2];
    QCOMPARE(m_game->listAfterRemoval.size(), before.entries.size() - 1);
    for (const LabGame::Step &step : m_game->steps) {
        const bool listed = std::any_of(step.entries.cbegin(), step.entries.cend(),
                                        [&](const PlayerEntry &e) { return e.name == name; });
        QCOMPARE(listed, step.question < LabGame::removalQuestion);
    }
    QVERIFY(!m_game->dialogs().texts().contains(QStringLiteral("This player is no longer in the game")));
}

void TestWholeGame::droppedPlayerDoesNotDisturbTheOthers()
{
    QCOMPARE(m_game->dropperExit, QProcess::CrashExit);
    const int socket = m_game->sockets.value(LabGame::dropperName);
    QVERIFY(socket > 0);
    for (const LabGame::Step &step : m_game->steps) {
        const bool listed = std::any_of(step.entries.cbegin(), step.entries.cend(),
                                        [&](const PlayerEntry &e) { return e.socket == socket; });
        QCOMPARE(listed, step.question < LabGame::messageQuestion);
        QCOMPARE(step.connected.contains(socket), step.question < LabGame::messageQuestion);
    }
    // Everybody else played on: every question, an answer to each, the end.
    for (int i = 0; i < LabGame::simulatedInProcess; ++i) {
        if (i == LabGame::removedPlayer)
            continue;
        QVERIFY2(simulated(i)->problems().isEmpty(), qPrintable(simulated(i)->summary()));
        QCOMPARE(simulated(i)->answers().size(), LabGame::questionCount);
        QCOMPARE(simulated(i)->standingsCount(), LabGame::questionCount);
    }
    QCOMPARE(m_game->reported(LabGame::studentName)->size(), LabGame::questionCount);
    QCOMPARE(m_game->programExitCode, PlayersEngine::exitOk);
}

void TestWholeGame::endOfGameEndsEveryStudent()
{
    QVERIFY(m_game->student().ended());
    QCOMPARE(m_game->student().form().stage(), Form1::Stage::Ended);
    QVERIFY(!m_game->student().form().gameScreen()->isVisible());
    for (int i = 0; i < LabGame::simulatedInProcess; ++i)
        QCOMPARE(simulated(i)->state(), i == LabGame::removedPlayer ? SimulatedPlayer::State::Removed
                                                                    : SimulatedPlayer::State::Ended);
    QCOMPARE(m_game->players().exitCode(), PlayersEngine::exitOk);
    QVERIFY2(m_game->programOutput.contains(QStringLiteral("2 players: 2 saw the end of the game")),
             qPrintable(m_game->programOutput));
    QVERIFY(m_game->programEnded);
    // The only boxes were the two names and the offer of the results.
    QStringList titles;
    for (const ScriptedDialogs::Shown &box : m_game->dialogs().shown)
        titles.append(box.title);
    QCOMPARE(titles, (QStringList{"Teacher Verification", "Enter your game ID", "Print Results"}));
}

void TestWholeGame::slotIsFreeAfterwards()
{
    QCOMPARE(m_game->slotFiles.value("game.txt"), QByteArray("NO GAMES\r\ndummy ip\r\ndummy gameinfo\r\n"));
    QCOMPARE(m_game->slotFiles.value("topic.txt"), QByteArray("No Game\r\n"));
    QCOMPARE(m_game->slotFiles.value("general.txt"), QByteArray("No Game\r\n"));
}

QTEST_MAIN(TestWholeGame)
#include "tst_wholegame.moc"
