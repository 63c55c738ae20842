// A student's CPU share during a network game, beside a baseline.
//
// Lays out a temporary installation with a game in slot 1 and plays the
// master's side of it from this process on loopback: the question message at
// second 1 of every cycle, the standings at second 29, the six-second hold
// before the last question, "End of game" after the last cycle. The student
// runs in a child process: the student program's own windows and engines
// (Form1 and what it opens), started as its main() does without the splash,
// joining with the Enter key and a name typed by a scripted input box. The
// baseline is a second child at the same time: a minimal Qt program showing
// one label and doing nothing. Their CPU time (utime + stime in
// /proc/<pid>/stat) over the wall time from the first question to the end of
// the last cycle gives the share of one core. Linux only.
//
//   bench_student_cpu [--questions N] [--speed 1500|2000|2500] [--scale S]
//
// The student does not answer (nobody clicks); it reveals, reports and plays
// the announcements as for any question.

#include "ansitext.h"
#include "benchhelp.h"
#include "dialogs.h"
#include "form1.h"
#include "gameslot.h"
#include "messagechannel.h"
#include "playlist.h"
#include "protocol.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

// Answers the input box with a name and every message box with OK, so the
// student needs nobody at the keyboard.
class ScriptedDialogs : public Dialogs
{
public:
    QMessageBox::StandardButton message(QWidget *, QMessageBox::Icon, const QString &title, const QString &text,
                                        QMessageBox::StandardButtons) override
    {
        std::fprintf(stderr, "student: message box \"%s\": %s\n", qPrintable(title), qPrintable(text));
        return QMessageBox::Ok;
    }
    std::optional<QString> inputText(QWidget *, const QString &, const QString &, const QString &, bool) override
    {
        return QStringLiteral("Bencher");
    }
};

int runStudent(int argc, char *argv[], const QString &folder)
{
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    static ScriptedDialogs dialogs;
    Dialogs::setInstance(&dialogs);
    Form1 form(folder);
    QObject::connect(&form, &Form1::ended, &app, [] { QCoreApplication::exit(0); });
    form.start();
    QCoreApplication::postEvent(&form, new QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier));
    return app.exec();
}

int runBaseline(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("baseline"));
    label.show();
    return app.exec();
}

// CPU seconds (user + system) of a process so far; -1 when it is gone.
double cpuSeconds(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray text = stat.readAll();
    // Fields after the command name in parentheses: state is field 3, utime 14, stime 15.
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13)
        return -1;
    return double(fields[11].toLongLong() + fields[12].toLongLong()) / double(sysconf(_SC_CLK_TCK));
}

bool writeGame(const QString &folder, int questions, int speed)
{
    PlayList list;
    list.fileName = QStringLiteral("bench.que");
    list.title = QStringLiteral("BENCH");
    for (int i = 1; i <= questions; ++i) {
        PlayListQuestion q;
        q.question = QStringLiteral("Which of these is question number %1?").arg(i);
        q.answers = {QStringLiteral("Not this one"), QStringLiteral("Question %1").arg(i), QStringLiteral("Another"),
                     QStringLiteral("Yet another"), QStringLiteral("The last one")};
        q.picture = QStringLiteral("blank_picture");
        q.correctPosition = 2;
        list.questions.append(q);
    }
    const GameSlot slot(folder, 1);
    const GameSlot other(folder, 2);
    return QDir().mkpath(slot.folder()) && QDir().mkpath(other.folder()) && other.reset([] {})
        && slot.reset([] {})
        && slot.writeAnnouncement(list.title, QStringLiteral("127.0.0.1"), QStringLiteral("Bench"),
                                  QDateTime::currentDateTime())
        && slot.writeSpeed(speed) && slot.writeGeneral(list.toLines());
}

// The master's side of the game, second by second.
class ScriptedMaster : public QObject
{
public:
    ScriptedMaster(int questions, int cycleLength, double scale)
        : m_questions(questions)
        , m_cycleLength(cycleLength)
    {
        m_server.listen(QHostAddress::LocalHost, 0);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = m_server.nextPendingConnection()) {
                m_channel = new MessageChannel(socket, MessageReassembler::Direction::ToMaster, socket);
                connect(m_channel, &MessageChannel::messageReceived, this, [this](const QString &text) {
                    const Protocol::Message message = Protocol::fromStudent(text);
                    if (message.kind == Protocol::Kind::Join && !m_clock.isActive()) {
                        std::printf("student joined as \"%s\"; the game starts\n", qPrintable(text));
                        std::fflush(stdout);
                        m_clock.start();
                    } else if (message.kind == Protocol::Kind::Answer) {
                        m_record = Protocol::answerRecord(text, 1);
                    }
                });
            }
        });
        m_clock.setTimerType(Qt::PreciseTimer);
        m_clock.setInterval(std::max(1, int(1000 * scale)));
        connect(&m_clock, &QTimer::timeout, this, &ScriptedMaster::tick);
    }

    quint16 port() const { return m_server.serverPort(); }
    std::function<void()> started;
    std::function<void()> ending;

private:
    void tick()
    {
        if (m_hold > 0) {
            --m_hold;
            return;
        }
        ++m_second;
        if (m_second == 1) {
            ++m_question;
            if (m_question > m_questions) {
                m_clock.stop();
                ending();
                m_channel->send(Protocol::endMessage());
                return;
            }
            if (m_question == 1)
                started();
            m_channel->send(Protocol::questionMessage(m_question));
            if (m_question == m_questions)
                m_hold = 6;
        } else if (m_second == 29) {
            m_channel->send(Protocol::standingsMessage(Protocol::makeLongLine({m_record})));
        }
        if (m_second == m_cycleLength)
            m_second = 0;
    }

    QTcpServer m_server;
    MessageChannel *m_channel = nullptr;
    QTimer m_clock;
    QString m_record;
    int m_questions;
    int m_cycleLength;
    int m_question = 0;
    int m_second = 0;
    int m_hold = 0;
};

}  // namespace

int main(int argc, char *argv[])
{
    if (answeredHelp(argc, argv,
        "Usage: bench_student_cpu [--questions N] [--speed 1500|2000|2500] [--scale S]\n"
        "A student's CPU share over a network game played from the benchmark.\n"
        "  --questions N       questions (at least 3)\n"
        "  --speed V           the answer time's speed value\n"
        "  --scale S           the time scale (0.001 to 1)\n"))
        return 0;
    if (argc >= 3 && QByteArray(argv[1]) == "--student")
        return runStudent(argc, argv, QString::fromLocal8Bit(argv[2]));
    if (argc >= 2 && QByteArray(argv[1]) == "--baseline")
        return runBaseline(argc, argv);

    QCoreApplication app(argc, argv);
    int questions = 5;
    int speed = 2000;
    double scale = 1;
    const QStringList arguments = app.arguments();
    for (qsizetype i = 1; i + 1 < arguments.size(); i += 2) {
        if (arguments[i] == QLatin1String("--questions"))
            questions = std::max(3, arguments[i + 1].toInt());
        else if (arguments[i] == QLatin1String("--speed"))
            speed = arguments[i + 1].toInt();
        else if (arguments[i] == QLatin1String("--scale"))
            scale = std::clamp(arguments[i + 1].toDouble(), 0.001, 1.0);
    }
    // The cycle of the answer times "Slow", "Medium" and "Fast".
    const int cycleLength = speed == 2500 ? 45 : speed == 1500 ? 39 : 42;

    QTemporaryDir folder;
    if (!writeGame(folder.path(), questions, speed)) {
        std::fprintf(stderr, "the game files cannot be written in %s\n", qPrintable(folder.path()));
        return 1;
    }
    ScriptedMaster master(questions, cycleLength, scale);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!environment.contains(QStringLiteral("QT_QPA_PLATFORM")))
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("TESSARIN_PORT"), QString::number(master.port()));
    environment.insert(QStringLiteral("TESSARIN_TIME_SCALE"), QString::number(scale));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), folder.filePath(QStringLiteral(".config")));
    QProcess student;
    QProcess baseline;
    for (QProcess *process : {&student, &baseline}) {
        process->setProcessEnvironment(environment);
        process->setWorkingDirectory(folder.path());
        process->setProcessChannelMode(QProcess::ForwardedChannels);
    }
    const QString self = QCoreApplication::applicationFilePath();
    student.start(self, {QStringLiteral("--student"), folder.path()});
    baseline.start(self, {QStringLiteral("--baseline")});

    QElapsedTimer wall;
    double studentStart = 0;
    double baselineStart = 0;
    master.started = [&] {
        wall.start();
        studentStart = cpuSeconds(student.processId());
        baselineStart = cpuSeconds(baseline.processId());
    };
    int result = 1;
    master.ending = [&] {
        const double seconds = wall.nsecsElapsed() / 1e9;
        const double studentCpu = cpuSeconds(student.processId()) - studentStart;
        const double baselineCpu = cpuSeconds(baseline.processId()) - baselineStart;
        const double studentShare = 100.0 * studentCpu / seconds;
        const double baselineShare = 100.0 * baselineCpu / seconds;
        std::printf("student CPU during a game of %d questions (speed %d, time scale %g, %.1f s): %.2f %% of a core "
                    "(%.2f s)\n",
                    questions, speed, scale, seconds, studentShare, studentCpu);
        std::printf("baseline (an idle Qt window) over the same time: %.2f %% of a core (%.2f s); ratio %s\n",
                    baselineShare, baselineCpu,
                    baselineCpu > 0 ? qPrintable(QString::number(studentCpu / baselineCpu, 'f', 1))
                                    : "n/a (the baseline used no measurable time)");
        result = 0;
    };
    QObject::connect(&student, &QProcess::finished, &app, [&] {
        baseline.kill();
        baseline.waitForFinished(3000);
        QCoreApplication::exit(result);
    });
    // A student that never joins ends the bench.
    QTimer::singleShot(30000, &app, [&] {
        if (!wall.isValid()) {
            std::fprintf(stderr, "the student did not join within 30 s\n");
            student.kill();
        }
    });
    return app.exec();
}
