#include "testinstallation.h"

#include "paths.h"
#include "playlist.h"
#include "scoring.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTime>
#include <QtTest>

#include <optional>

// A blind player's game. The student runs on its own X display under the Orca
// screen reader, whose speech goes to a log instead of a sound card
// (speechlog.py, started by orcasession.sh). The test is the master with two
// simulated players, and answers as the player would: only from the words in
// that log, with the keys the player would press.
namespace {

constexpr int patience = 30000;
constexpr int speed = 1500;                // of speed.txt: 3 s of reading
constexpr int numQuestions = 4;            // 3 is the Super Countdown, 4 the last
constexpr double charactersPerSecond = 14; // a screen reader's usual pace, about 170 words a minute

struct Utterance {
    QTime at;
    QString text;
};

// What was said, read from the log as it grows.
class SpeechLog
{
public:
    explicit SpeechLog(QString path)
        : m_path(std::move(path))
    {
    }

    const QList<Utterance> &all()
    {
        QFile file(m_path);
        if (file.open(QIODevice::ReadOnly) && file.seek(m_offset)) {
            // Whole lines only: the last one may still be being written.
            const QByteArray grown = file.readAll();
            const qsizetype end = grown.lastIndexOf('\n') + 1;
            m_offset += end;
            for (const QByteArray &bytes : grown.left(end).split('\n')) {
                const QString line = QString::fromUtf8(bytes).trimmed();
                // "HH:MM:SS.mmm speak 'text'"
                static const QRegularExpression form(QStringLiteral("^(\\S+) speak (['\"])(.*)\\2$"));
                const QRegularExpressionMatch m = form.match(line);
                if (m.hasMatch())
                    m_said.append({QTime::fromString(m.captured(1), QStringLiteral("HH:mm:ss.zzz")),
                                   m.captured(3).replace(QStringLiteral("\\'"), QStringLiteral("'"))});
            }
        }
        return m_said;
    }

    // The first utterance from index from on that matches, once it is said.
    std::optional<qsizetype> waitFor(const QRegularExpression &words, qsizetype from = 0, int timeout = patience)
    {
        std::optional<qsizetype> found;
        (void)QTest::qWaitFor(
            [&] {
                const QList<Utterance> &said = all();
                for (qsizetype i = from; i < said.size(); ++i)
                    if (words.match(said[i].text).hasMatch()) {
                        found = i;
                        return true;
                    }
                return false;
            },
            timeout);
        return found;
    }

    qsizetype count(const QRegularExpression &words)
    {
        const QList<Utterance> &said = all();
        return std::count_if(said.begin(), said.end(), [&](const Utterance &u) { return words.match(u.text).hasMatch(); });
    }

    QString transcript()
    {
        QStringList lines;
        for (const Utterance &u : all())
            lines << u.at.toString(QStringLiteral("HH:mm:ss.zzz ")) + u.text;
        return lines.join(u'\n');
    }

private:
    QString m_path;
    qint64 m_offset = 0;
    QList<Utterance> m_said;
};

QRegularExpression words(const QString &pattern)
{
    return QRegularExpression(pattern, QRegularExpression::CaseInsensitiveOption);
}

}  // namespace

class TestHearing : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void blindPlayerScores();
    void cleanupTestCase();

private:
    bool startDesktop(QString *problem);
    void key(const QString &keys);
    void typeText(const QString &text);
    QByteArray takeAnswer();
    // Waits for the answers that follow utterance from, and presses the
    // number the log gives to the answer the player knows. Returns the
    // utterance of the answers.
    std::optional<qsizetype> answerFromLog(qsizetype from, const QString &known);
    void report(const char *what, qsizetype countdown, Scoring::Kind kind, qsizetype answers);

    QTemporaryDir m_session;
    QProcess m_xvfb;
    QProcess m_windowManager;
    QProcess m_student;
    QString m_display;
    QProcessEnvironment m_env = QProcessEnvironment::systemEnvironment();
    QString m_script;
    bool m_sessionStarted = false;
    QTcpServer m_server;
    QTcpSocket *m_peer = nullptr;
    QByteArray m_received;
    std::optional<SpeechLog> m_log;
    // What the player knows: the right answer to each question.
    QHash<QString, QString> m_knowledge;
};

void TestHearing::initTestCase()
{
    m_script = QStringLiteral(TESSARIN_SCREENREADER_DIR "/orcasession.sh");
    for (const char *program : {"/usr/bin/orca", "/usr/bin/Xvfb", "/usr/bin/xdotool", "/usr/bin/dbus-daemon"})
        if (!QFile::exists(QString::fromLatin1(program)))
            QSKIP(qPrintable(QStringLiteral("%1 is not installed (scripts/deps.sh test installs it)")
                                 .arg(QString::fromLatin1(program))));
    QString problem;
    if (!startDesktop(&problem))
        QFAIL(qPrintable(problem));
}

bool TestHearing::startDesktop(QString *problem)
{
    // Xvfb picks a free display and writes its number, unless
    // TESSARIN_XVFB_DISPLAY names the one to use (a machine shared by many).
    const QString chosen = qEnvironmentVariable("TESSARIN_XVFB_DISPLAY");
    QStringList xvfbArguments{QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                              QStringLiteral("0"), QStringLiteral("1024x768x24"), QStringLiteral("-nolisten"),
                              QStringLiteral("tcp")};
    if (!chosen.isEmpty())
        xvfbArguments.prepend(QStringLiteral(":") + chosen);
    m_xvfb.start(QStringLiteral("/usr/bin/Xvfb"), xvfbArguments);
    if (!QTest::qWaitFor([this] { return m_xvfb.canReadLine(); }, patience)) {
        *problem = QStringLiteral("Xvfb did not start");
        return false;
    }
    m_display = QStringLiteral(":") + QString::fromLatin1(m_xvfb.readLine()).trimmed();
    m_env.insert(QStringLiteral("DISPLAY"), m_display);
    // A window manager gives the student's windows the focus, as a desktop does.
    if (QFile::exists(QStringLiteral("/usr/bin/openbox"))) {
        m_windowManager.setProcessEnvironment(m_env);
        m_windowManager.start(QStringLiteral("/usr/bin/openbox"), {});
    }
    QProcess session;
    session.setProcessEnvironment(m_env);
    session.start(QStringLiteral("/bin/sh"), {m_script, QStringLiteral("start"), m_session.path()});
    if (!session.waitForFinished(patience) || session.exitCode() != 0) {
        *problem = QStringLiteral("Orca did not start: ") + QString::fromUtf8(session.readAllStandardError());
        return false;
    }
    m_sessionStarted = true;
    // The buses the student must use: "export A=B C=D" lines.
    QFile env(m_session.filePath(QStringLiteral("env")));
    if (!env.open(QIODevice::ReadOnly)) {
        *problem = QStringLiteral("the session wrote no environment");
        return false;
    }
    for (const QString &line : QString::fromUtf8(env.readAll()).split(u'\n', Qt::SkipEmptyParts))
        for (const QString &pair : line.mid(line.indexOf(u' ') + 1).split(u' ', Qt::SkipEmptyParts))
            m_env.insert(pair.section(u'=', 0, 0), pair.section(u'=', 1));
    m_log.emplace(m_session.filePath(QStringLiteral("speech.log")));
    return true;
}

void TestHearing::cleanupTestCase()
{
    if (m_student.state() != QProcess::NotRunning) {
        m_student.kill();
        m_student.waitForFinished();
    }
    if (m_sessionStarted) {
        QProcess::execute(QStringLiteral("/bin/sh"), {m_script, QStringLiteral("stop"), m_session.path()});
        // What was heard stays with the test results, to be read after a failure.
        const QString results = qEnvironmentVariable("TESSARIN_RESULTS_DIR");
        if (!results.isEmpty() && QDir().mkpath(results)) {
            QFile::remove(results + QStringLiteral("/hearing-speech.log"));
            QFile::copy(m_session.filePath(QStringLiteral("speech.log")), results + QStringLiteral("/hearing-speech.log"));
        }
    }
    for (QProcess *p : {&m_windowManager, &m_xvfb})
        if (p->state() != QProcess::NotRunning) {
            p->terminate();
            p->waitForFinished();
        }
}

void TestHearing::key(const QString &keys)
{
    QProcess xdotool;
    xdotool.setProcessEnvironment(m_env);
    xdotool.start(QStringLiteral("/usr/bin/xdotool"), {QStringLiteral("key"), keys});
    QVERIFY(xdotool.waitForFinished(patience));
}

void TestHearing::typeText(const QString &text)
{
    QProcess xdotool;
    xdotool.setProcessEnvironment(m_env);
    xdotool.start(QStringLiteral("/usr/bin/xdotool"), {QStringLiteral("type"), text});
    QVERIFY(xdotool.waitForFinished(patience));
}

QByteArray TestHearing::takeAnswer()
{
    if (!QTest::qWaitFor([this] { return m_received.startsWith("Answer/") && m_received.count('/') >= 4; },
                         patience))
        return {};
    return std::exchange(m_received, {});
}

std::optional<qsizetype> TestHearing::answerFromLog(qsizetype from, const QString &known)
{
    // "1, Istanbul. 2, Bursa. 3, Ankara."
    static const QRegularExpression answer(QStringLiteral("(\\d), ([^.]+)\\."));
    const std::optional<qsizetype> said = m_log->waitFor(words(QStringLiteral("^1, ")), from);
    if (!said)
        return std::nullopt;
    const QString text = m_log->all()[*said].text;
    for (auto it = answer.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (m.captured(2) == known) {
            key(m.captured(1));
            return said;
        }
    }
    return std::nullopt;
}

void TestHearing::report(const char *what, qsizetype countdown, Scoring::Kind kind, qsizetype answers)
{
    // The answers appear the reading time after the question starts (its
    // countdown is said then); the screen reader has them when their log
    // line is written, and has said the last one after speaking the line.
    const QTime appear = m_log->all()[countdown].at.addMSecs(Scoring::answersAppearMs(kind, speed));
    const Utterance &u = m_log->all()[answers];
    // Said in the same event as the strips are shown: a small negative
    // figure is the log's lag on the question's own start.
    const int reached = std::max(0, appear.msecsTo(u.at));
    const int spoken = int(1000 * u.text.size() / charactersPerSecond);
    qInfo("%s: the answers reached the screen reader %d ms after they appeared; the last one is said about "
          "%d ms after they appeared (%lld characters)",
          what, reached, reached + spoken, qint64(u.text.size()));
}

void TestHearing::blindPlayerScores()
{
    // A game of four questions in slot 1; the master is this test.
    TestInstallation inst;
    QVERIFY(inst.isValid());
    PlayList list;
    list.fileName = QStringLiteral("world.que");
    list.title = QStringLiteral("WORLD");
    const QList<std::pair<QString, std::array<QString, 5>>> questions = {
        {QStringLiteral("Which flag is shown?"),
         {QStringLiteral("France"), QStringLiteral("Japan"), QStringLiteral("Chile"), QStringLiteral("Peru"),
          QStringLiteral("*****")}},
        {QStringLiteral("Which planet is red?"),
         {QStringLiteral("Venus"), QStringLiteral("Mars"), QStringLiteral("Saturn"), QStringLiteral("*****"),
          QStringLiteral("*****")}},
        {QStringLiteral("What is the capital of Turkey?"),
         {QStringLiteral("Istanbul"), QStringLiteral("Bursa"), QStringLiteral("Izmir"), QStringLiteral("Ankara"),
          QStringLiteral("*****")}},
        {QStringLiteral("How many legs has a spider?"),
         {QStringLiteral("Six"), QStringLiteral("Ten"), QStringLiteral("Eight"), QStringLiteral("Four"),
          QStringLiteral("*****")}},
    };
    const QList<int> correct = {2, 2, 4, 3};
    for (int i = 0; i < numQuestions; ++i) {
        list.questions.append({questions[i].first, questions[i].second,
                               i == 0 ? QStringLiteral("flag.png") : QStringLiteral("blank_picture"), correct[i]});
        m_knowledge.insert(questions[i].first, questions[i].second[std::size_t(correct[i] - 1)]);
    }
    QVERIFY(m_server.listen(QHostAddress::LocalHost, 0));
    QVERIFY(inst.startGame(1, {QStringLiteral("WORLD- 1"), QStringLiteral("127.0.0.1"), QStringLiteral("  T")}, speed,
                           list));
    // The flag carries the question: its description lies beside it.
    const QString pictures = Paths::pictureFolder(Paths::questionsFolder(inst.path()), list.fileName);
    QVERIFY(QDir().mkpath(pictures));
    QFile description(Paths::picturePath(pictures, QStringLiteral("flag.png")) + QStringLiteral(".txt"));
    QVERIFY(description.open(QIODevice::WriteOnly));
    description.write("A red disc on a white field\n");
    description.close();

    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        m_peer = m_server.nextPendingConnection();
        connect(m_peer, &QTcpSocket::readyRead, this, [this] { m_received += m_peer->readAll(); });
    });
    const auto send = [this](const QByteArray &message) {
        m_peer->write(message);
        m_peer->flush();
    };

    QProcessEnvironment env = m_env;
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("TESSARIN_PORT"), QString::number(m_server.serverPort()));
    env.insert(QStringLiteral("TESSARIN_LANGUAGE"), QStringLiteral("en"));
    env.remove(QStringLiteral("TESSARIN_TIME_SCALE"));
    m_student.setProcessEnvironment(env);
    m_student.setWorkingDirectory(inst.path());
    m_student.setProcessChannelMode(QProcess::ForwardedChannels);
    m_student.start(QStringLiteral(TESSARIN_BIN_DIR "/student"), {});
    QVERIFY(m_student.waitForStarted());
    SpeechLog &log = *m_log;

    // Joined by keys: Tab to the game heard, Space, the name, Enter.
    QVERIFY2(log.waitFor(words(QStringLiteral("^Tessarin"))), qPrintable(log.transcript()));
    bool reached = false;
    for (int tabs = 0; tabs < 6 && !reached; ++tabs) {
        key(QStringLiteral("Tab"));
        reached = log.waitFor(words(QStringLiteral("Join WORLD")), 0, 2000).has_value();
    }
    QVERIFY2(reached, qPrintable(log.transcript()));
    key(QStringLiteral("space"));
    QVERIFY2(log.waitFor(words(QStringLiteral("enter your name"))), qPrintable(log.transcript()));
    typeText(QStringLiteral("Ann"));
    key(QStringLiteral("Return"));
    QVERIFY2(log.waitFor(words(QStringLiteral("You have joined the game WORLD as Ann"))), qPrintable(log.transcript()));
    // The name, then the player's code.
    QTRY_VERIFY_WITH_TIMEOUT(m_received.startsWith("AnnKey/") && m_received.count('/') == 2 && m_received.endsWith('/'),
                             patience);
    m_received.clear();
    QCOMPARE(log.count(words(QStringLiteral("R repeats the question"))), 1);

    // A normal question: the question and its picture before the answers.
    qsizetype at = log.all().size();
    send("Question 1");
    std::optional<qsizetype> heard = log.waitFor(words(QStringLiteral("Which flag is shown\\? Picture: A red disc")), at);
    QVERIFY2(heard, qPrintable(log.transcript()));
    const std::optional<qsizetype> answers1 = answerFromLog(*heard, m_knowledge.value(questions[0].first));
    QVERIFY2(answers1, qPrintable(log.transcript()));
    QByteArray answer = takeAnswer();
    QVERIFY2(answer.startsWith("Answer/Ann/") && !answer.endsWith("/0/") && !answer.contains("/-"), answer.constData());
    const qint64 total1 = answer.split('/').at(2).toLongLong();
    QVERIFY2(log.waitFor(words(QStringLiteral("You were correct.*Total Points: %1").arg(total1)), *answers1),
             qPrintable(log.transcript()));

    // The standings: the leader and the player's rank.
    at = log.all().size();
    send(QStringLiteral("StandsAnswerAnn/%1/%1/1/*Bob/2000/1000/2/*Cleo/300/300/3/*done").arg(total1).toLatin1());
    QVERIFY2(log.waitFor(words(QStringLiteral("Bob")), at), qPrintable(log.transcript()));
    QVERIFY2(log.waitFor(words(QStringLiteral("You are number 2 of 3 with %1 points").arg(total1)), at),
             qPrintable(log.transcript()));
    // The teacher's message.
    send("MessageKeep going, everyone0");
    QVERIFY2(log.waitFor(words(QStringLiteral("Message: Keep going, everyone")), at), qPrintable(log.transcript()));

    // The Super Countdown: heard and answered in time.
    at = log.all().size();
    send("Question 3");
    heard = log.waitFor(words(QStringLiteral("^What is the capital of Turkey\\?")), at);
    QVERIFY2(heard, qPrintable(log.transcript()));
    const std::optional<qsizetype> answers3 = answerFromLog(*heard, m_knowledge.value(questions[2].first));
    QVERIFY2(answers3, qPrintable(log.transcript()));
    answer = takeAnswer();
    QVERIFY2(answer.startsWith("Answer/Ann/") && !answer.endsWith("/0/") && !answer.contains("/-"), answer.constData());
    const qint64 total3 = answer.split('/').at(2).toLongLong();
    QVERIFY(total3 > total1);
    at = log.all().size();
    send(QStringLiteral("StandsAnswerAnn/%1/%2/1/*Bob/2500/500/2/*Cleo/300/0/3/*done")
             .arg(total3)
             .arg(total3 - total1)
             .toLatin1());
    QVERIFY2(log.waitFor(words(QStringLiteral("You are number \\d of 3 with %1 points").arg(total3)), at),
             qPrintable(log.transcript()));

    // The last question: the wager prompt with the total, the seconds left
    // at a few moments only, and Enter takes the wager.
    at = log.all().size();
    send("Question 4");
    QVERIFY2(log.waitFor(words(QStringLiteral("Enter Your Wager. Your total is %1 points").arg(total3)), at),
             qPrintable(log.transcript()));
    QVERIFY2(log.waitFor(words(QStringLiteral("^6 seconds left")), at), qPrintable(log.transcript()));
    key(QStringLiteral("Return"));
    heard = log.waitFor(words(QStringLiteral("^How many legs has a spider\\?")), at);
    QVERIFY2(heard, qPrintable(log.transcript()));
    QVERIFY2(answerFromLog(*heard, m_knowledge.value(questions[3].first)), qPrintable(log.transcript()));
    answer = takeAnswer();
    QVERIFY2(answer.startsWith("Answer/Ann/"), answer.constData());
    const qint64 total4 = answer.split('/').at(2).toLongLong();
    at = log.all().size();
    send(QStringLiteral("StandsAnswerAnn/%1/%2/1/*Bob/2500/0/2/*Cleo/300/0/3/*done")
             .arg(total4)
             .arg(total4 - total3)
             .toLatin1());
    QVERIFY2(log.waitFor(words(QStringLiteral("You are number")), at), qPrintable(log.transcript()));

    // The end: rank and total heard, and the game waits for a key.
    send("End of game");
    QVERIFY2(log.waitFor(words(QStringLiteral("The game is over. You are number 1 of 3 with %1 points").arg(total4)), at),
             qPrintable(log.transcript()));
    QCOMPARE(m_student.state(), QProcess::Running);
    key(QStringLiteral("space"));
    QVERIFY(m_student.waitForFinished(patience));

    // Said once each: the answers of a question, never the counter's steps.
    QCOMPARE(log.count(words(QStringLiteral("^1, France\\. 2, Japan"))), 1);
    QCOMPARE(log.count(words(QStringLiteral("^\\d+\\.?$"))), 0);
    QCOMPARE(log.count(words(QStringLiteral("seconds left"))), 1);
    const std::optional<qsizetype> countdown1 = log.waitFor(words(QStringLiteral("^Question 1 of 4")));
    const std::optional<qsizetype> countdown3 = log.waitFor(words(QStringLiteral("^Question 3 of 4")));
    QVERIFY(countdown1 && countdown3);
    report("normal question", *countdown1, Scoring::Kind::FirstHalf, *answers1);
    report("Super Countdown", *countdown3, Scoring::Kind::SuperCountdown, *answers3);
}

QTEST_GUILESS_MAIN(TestHearing)
#include "tst_hearing.moc"
