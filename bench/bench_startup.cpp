// Start-up time to the first window and peak memory of each program.
//
// Lays out a temporary installation (cmake --install of the build), starts
// a private X server (Xvfb) and runs every program there several times,
// beside a baseline: a minimal Qt program that shows one empty window. For
// each run it notes when the X server maps the program's windows (the first
// one, and the last one before the program goes quiet, which is the main
// window after a splash) and the peak resident memory of the process
// (VmHWM in /proc/<pid>/status). The splash waits run at
// TESSARIN_TIME_SCALE=0.001, so they add about 2 ms. Each program runs once
// before it is measured, so the figures are of a warm start (its files in
// the system's cache). With --cold the system's page cache is dropped before
// every run instead (root only): the start after a reboot, or from a share
// whose files no one has read yet. With --crowd N it then starts N student
// programs at once, as a lab does from the share, and notes when each showed
// its first window. Linux only.
//
//   bench_startup [--build DIR] [--runs N] [--programs a,b,...] [--cold] [--crowd N]

#include "benchhelp.h"
#include "gameslot.h"
#include "paths.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QWidget>

#include <xcb/xcb.h>

#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

namespace {

constexpr int quietMs = 1500;     // no new window for this long: the start-up is over
constexpr int limitMs = 20000;    // a program that shows nothing by then has failed
constexpr int pollMs = 5;

struct Window {
    double ms = 0;
    QString title;
    qint64 pid = 0;
};

struct Run {
    std::vector<Window> windows;
    qint64 peakKb = 0;
};

// The minimal program of the baseline: one empty window.
int showBaselineWindow(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("baseline"));
    window.resize(400, 200);
    window.show();
    return app.exec();
}

qint64 peakKb(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> lines = status.readAll().split('\n');
    for (const QByteArray &line : lines) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

class XServer
{
public:
    ~XServer()
    {
        if (m_connection)
            xcb_disconnect(m_connection);
        if (m_server.state() != QProcess::NotRunning) {
            m_server.terminate();
            m_server.waitForFinished(3000);
        }
    }

    bool start()
    {
        for (int number = 91; number < 200; ++number) {
            if (QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number))
                || QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(number)))
                continue;
            m_display = QStringLiteral(":%1").arg(number);
            m_server.start(QStringLiteral("Xvfb"), {m_display, QStringLiteral("-screen"), QStringLiteral("0"),
                                                   QStringLiteral("1024x768x24"), QStringLiteral("-nolisten"),
                                                   QStringLiteral("tcp")});
            if (!m_server.waitForStarted(5000)) {
                std::fprintf(stderr, "Xvfb cannot be started (is it installed?)\n");
                return false;
            }
            QElapsedTimer waited;
            waited.start();
            while (waited.elapsed() < 10000 && m_server.state() == QProcess::Running) {
                m_connection = xcb_connect(m_display.toLatin1().constData(), nullptr);
                if (!xcb_connection_has_error(m_connection))
                    return watchRoot();
                xcb_disconnect(m_connection);
                m_connection = nullptr;
                m_server.waitForFinished(50);
            }
            m_server.kill();
            m_server.waitForFinished(3000);
        }
        std::fprintf(stderr, "no X display could be opened\n");
        return false;
    }

    QString display() const { return m_display; }

    // Forgets the events that are waiting.
    void discard()
    {
        while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection))
            std::free(event);
    }

    // Windows mapped since the last call, with when they were noticed.
    void collect(const QElapsedTimer &clock, std::vector<Window> *windows)
    {
        while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection)) {
            if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY) {
                const auto *map = reinterpret_cast<xcb_map_notify_event_t *>(event);
                Window window;
                window.ms = clock.nsecsElapsed() / 1e6;
                window.title = property(map->window, m_name, m_utf8).value_or(QString());
                if (window.title.isEmpty())
                    window.title = property(map->window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING).value_or(QString());
                window.pid = m_pid ? pidOf(map->window) : 0;
                windows->push_back(window);
            }
            std::free(event);
        }
    }

    void wait(int ms)
    {
        pollfd fd{xcb_get_file_descriptor(m_connection), POLLIN, 0};
        ::poll(&fd, 1, ms);
    }

private:
    bool watchRoot()
    {
        const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_connection, screen->root, XCB_CW_EVENT_MASK, &mask);
        m_name = atom("_NET_WM_NAME");
        m_utf8 = atom("UTF8_STRING");
        m_pid = atom("_NET_WM_PID");
        xcb_flush(m_connection);
        return true;
    }

    xcb_atom_t atom(const char *name)
    {
        xcb_intern_atom_reply_t *reply =
            xcb_intern_atom_reply(m_connection, xcb_intern_atom(m_connection, 0, uint16_t(strlen(name)), name), nullptr);
        const xcb_atom_t result = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(reply);
        return result;
    }

    std::optional<QString> property(xcb_window_t window, xcb_atom_t name, xcb_atom_t type)
    {
        xcb_get_property_reply_t *reply = xcb_get_property_reply(
            m_connection, xcb_get_property(m_connection, 0, window, name, type, 0, 256), nullptr);
        if (!reply)
            return std::nullopt;
        const QString text = QString::fromUtf8(static_cast<const char *>(xcb_get_property_value(reply)),
                                               xcb_get_property_value_length(reply));
        std::free(reply);
        return text;
    }

    qint64 pidOf(xcb_window_t window)
    {
        xcb_get_property_reply_t *reply = xcb_get_property_reply(
            m_connection, xcb_get_property(m_connection, 0, window, m_pid, XCB_ATOM_CARDINAL, 0, 1), nullptr);
        qint64 pid = 0;
        if (reply && xcb_get_property_value_length(reply) == 4)
            pid = *static_cast<const uint32_t *>(xcb_get_property_value(reply));
        std::free(reply);
        return pid;
    }

    QProcess m_server;
    QString m_display;
    xcb_connection_t *m_connection = nullptr;
    xcb_atom_t m_name = XCB_ATOM_NONE;
    xcb_atom_t m_utf8 = XCB_ATOM_NONE;
    xcb_atom_t m_pid = XCB_ATOM_NONE;
};

// Both slots free again, whatever the last run left in them.
void freeSlots(const QString &folder)
{
    for (int slot = 1; slot <= GameSlot::count; ++slot)
        GameSlot(folder, slot).reset([] {});
}

std::optional<Run> measure(XServer &x, const QString &folder, const QString &program, const QStringList &arguments)
{
    freeSlots(folder);
    QProcess process;
    process.setWorkingDirectory(folder);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), x.display());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("TESSARIN_TIME_SCALE"), QStringLiteral("0.001"));
    // Settings the programs keep go into the temporary installation, not the user's.
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), folder + QStringLiteral("/.config"));
    environment.insert(QStringLiteral("TESSARIN_HOST_ADDRESS"), QStringLiteral("127.0.0.1"));
    environment.insert(QStringLiteral("TESSARIN_PORT"), QStringLiteral("47311"));
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.setStandardOutputFile(QProcess::nullDevice());

    Run run;
    x.discard();  // what an earlier run left behind
    QElapsedTimer clock;
    clock.start();
    process.start(program, arguments);
    if (!process.waitForStarted(5000)) {
        std::fprintf(stderr, "%s cannot be started\n", qPrintable(program));
        return std::nullopt;
    }
    const qint64 pid = process.processId();
    double lastChange = 0;
    bool alive = true;
    while (clock.elapsed() < limitMs) {
        const size_t before = run.windows.size();
        x.collect(clock, &run.windows);
        if (run.windows.size() != before)
            lastChange = clock.nsecsElapsed() / 1e6;
        if (alive) {
            const qint64 kb = peakKb(pid);
            if (kb > 0)
                run.peakKb = std::max(run.peakKb, kb);
            alive = process.state() == QProcess::Running && !process.waitForFinished(0);
        }
        if (!run.windows.empty() && clock.nsecsElapsed() / 1e6 - lastChange > quietMs)
            break;
        x.wait(pollMs);
    }
    // End what this run started: the program, and what it started itself
    // (the launcher's master), known by the process id on its windows.
    for (const Window &window : run.windows) {
        if (window.pid > 0 && window.pid != pid)
            ::kill(pid_t(window.pid), SIGKILL);
    }
    process.kill();
    process.waitForFinished(3000);
    if (run.windows.empty()) {
        std::fprintf(stderr, "%s showed no window within %d ms\n", qPrintable(program), limitMs);
        return std::nullopt;
    }
    return run;
}

// Empties the system's page cache, so the next start reads every file from the disk.
bool dropCaches()
{
    ::sync();
    QFile drop(QStringLiteral("/proc/sys/vm/drop_caches"));
    return drop.open(QIODevice::WriteOnly) && drop.write("3\n") == 2;
}

// Starts count copies of program at once; the time from the start to each
// one's first window, in the order they came, and the highest peak memory.
std::optional<std::pair<std::vector<double>, qint64>> measureCrowd(XServer &x, const QString &folder,
                                                                   const QString &program, int count)
{
    freeSlots(folder);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), x.display());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("TESSARIN_TIME_SCALE"), QStringLiteral("0.001"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), folder + QStringLiteral("/.config"));
    environment.insert(QStringLiteral("TESSARIN_HOST_ADDRESS"), QStringLiteral("127.0.0.1"));
    environment.insert(QStringLiteral("TESSARIN_PORT"), QStringLiteral("47311"));
    std::vector<std::unique_ptr<QProcess>> processes;
    x.discard();
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < count; ++i) {
        auto process = std::make_unique<QProcess>();
        process->setWorkingDirectory(folder);
        process->setProcessEnvironment(environment);
        process->setStandardOutputFile(QProcess::nullDevice());
        process->setStandardErrorFile(QProcess::nullDevice());
        process->start(program, {});
        processes.push_back(std::move(process));
    }
    std::vector<Window> windows;
    std::vector<qint64> seen;
    qint64 peak = 0;
    while (clock.elapsed() < limitMs && int(seen.size()) < count) {
        std::vector<Window> now;
        x.collect(clock, &now);
        for (const Window &window : now) {
            if (std::find(seen.begin(), seen.end(), window.pid) == seen.end()) {
                seen.push_back(window.pid);
                windows.push_back(window);
            }
        }
        for (const auto &process : processes)
            peak = std::max(peak, peakKb(process->processId()));
        x.wait(pollMs);
    }
    for (const auto &process : processes) {
        process->kill();
        process->waitForFinished(3000);
    }
    if (int(windows.size()) < count) {
        std::fprintf(stderr, "only %zu of %d %s programs showed a window within %d ms\n", windows.size(), count,
                     qPrintable(program), limitMs);
        return std::nullopt;
    }
    std::vector<double> ms;
    for (const Window &window : windows)
        ms.push_back(window.ms);
    return std::make_pair(ms, peak);
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

}  // namespace

int main(int argc, char *argv[])
{
    if (answeredHelp(argc, argv,
        "Usage: bench_startup [--build DIR] [--runs N] [--programs a,b]\n"
        "Start-up time and memory of each program on a private Xvfb.\n"
        "  --build DIR         the build folder to install from\n"
        "  --runs N            measured runs a program (default 5)\n"
        "  --programs A,B,...  the programs to start\n"))
        return 0;
    for (int i = 1; i < argc; ++i) {
        if (QByteArray(argv[i]) == "--window")
            return showBaselineWindow(argc, argv);
    }
    QCoreApplication app(argc, argv);
    QString build = QStringLiteral(TESSARIN_BUILD_DIR);
    int runs = 5;
    bool cold = false;
    int crowd = 0;
    QStringList programs{QStringLiteral("startup"), QStringLiteral("master"), QStringLiteral("student"),
                         QStringLiteral("creator"), QStringLiteral("install")};
    QStringList arguments = app.arguments();
    cold = arguments.removeAll(QStringLiteral("--cold")) > 0;
    for (qsizetype i = 1; i + 1 < arguments.size(); i += 2) {
        if (arguments[i] == QLatin1String("--crowd"))
            crowd = std::max(1, arguments[i + 1].toInt());
        else if (arguments[i] == QLatin1String("--build"))
            build = arguments[i + 1];
        else if (arguments[i] == QLatin1String("--runs"))
            runs = std::max(1, arguments[i + 1].toInt());
        else if (arguments[i] == QLatin1String("--programs"))
            programs = arguments[i + 1].split(QLatin1Char(','));
    }

    QTemporaryDir installation;
    QProcess install;
    install.setProcessChannelMode(QProcess::MergedChannels);
    install.start(QStringLiteral("cmake"), {QStringLiteral("--install"), build, QStringLiteral("--prefix"),
                                            installation.path()});
    if (!install.waitForFinished(120000) || install.exitCode() != 0) {
        std::fprintf(stderr, "cmake --install %s failed:\n%s\n", qPrintable(build), install.readAll().constData());
        return 1;
    }
    XServer x;
    if (!x.start())
        return 1;

    struct Row {
        QString name;
        std::vector<double> first;
        std::vector<double> last;
        qint64 peakKb = 0;
        QString titles;
    };
    std::vector<Row> rows;
    const auto runProgram = [&](const QString &name, const QString &path, const QStringList &args) {
        Row row;
        row.name = name;
        // A first run that is not counted: every figure is of a warm start.
        if (!cold && !measure(x, installation.path(), path, args))
            return false;
        for (int r = 0; r < runs; ++r) {
            if (cold && !dropCaches()) {
                std::fprintf(stderr, "the page cache cannot be dropped (--cold needs root)\n");
                return false;
            }
            const std::optional<Run> run = measure(x, installation.path(), path, args);
            if (!run)
                return false;
            row.first.push_back(run->windows.front().ms);
            row.last.push_back(run->windows.back().ms);
            row.peakKb = std::max(row.peakKb, run->peakKb);
            QStringList titles;
            for (const Window &window : run->windows)
                titles.append(QLatin1Char('"') + window.title + QLatin1Char('"'));
            row.titles = titles.join(QStringLiteral(" then "));
        }
        rows.push_back(row);
        return true;
    };
    bool ok = runProgram(QStringLiteral("baseline"), QCoreApplication::applicationFilePath(),
                         {QStringLiteral("--window")});
    for (const QString &program : programs)
        ok = runProgram(program, Paths::programPath(installation.path(), program), {}) && ok;
    if (rows.empty() || rows.front().name != QLatin1String("baseline"))
        return 1;

    const double baseFirst = median(rows.front().first);
    const double baseLast = median(rows.front().last);
    const double baseMb = rows.front().peakKb / 1024.0;
    std::printf("start-up to the first window, median of %d %s runs (Xvfb 1024x768, splash waits at time scale "
                "0.001)\n",
                runs, cold ? "cold" : "warm");
    std::printf("%-10s %12s %8s %12s %8s %10s %8s  %s\n", "program", "first ms", "ratio", "main ms", "ratio",
                "peak MB", "ratio", "windows");
    for (const Row &row : rows) {
        const double first = median(row.first);
        const double last = median(row.last);
        const double mb = row.peakKb / 1024.0;
        std::printf("%-10s %12.1f %8.2f %12.1f %8.2f %10.1f %8.2f  %s\n", qPrintable(row.name), first,
                    first / baseFirst, last, last / baseLast, mb, mb / baseMb, qPrintable(row.titles));
    }
    if (crowd > 0 && ok) {
        const auto result = measureCrowd(x, installation.path(),
                                         Paths::programPath(installation.path(), QStringLiteral("student")), crowd);
        if (!result)
            return 1;
        const std::vector<double> &ms = result->first;
        std::printf("%d students started at once: first windows after %.1f (first), %.1f (median), %.1f ms (last); "
                    "ratio of the last to one bare window %.2f; highest peak memory %.1f MB\n",
                    crowd, ms.front(), median(ms), ms.back(), ms.back() / baseFirst, result->second / 1024.0);
    }
    return ok ? 0 : 1;
}
