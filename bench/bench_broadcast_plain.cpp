// The broadcast at the physical limit (Linux): the game server against a
// baseline that writes the same bytes with plain send() calls on
// non-blocking sockets, no Qt at all. Both are timed with the same receivers:
// plain sockets read through epoll on a thread of their own.
//
// For 100, 1000 and 2000 players (--sockets to choose) and several rounds
// each, it prints the medians of the time from the start of the writing (the
// baseline's first send(), the server's clock tick) to the moment the last
// player has the whole question message, and the same for a standings
// message of every player's record, the ratio of the game server to the
// baseline, and the master's memory for each joined player.
//
// Wall-clock times of two loops on a shared machine move with the neighbours,
// so each round also takes the processor time of the sending thread alone
// (its thread CPU clock, from the first send until the last player has the
// message, per player): that figure counts the work of the send path itself
// and is the one the goal is kept on. Every figure is given as the median and
// the spread (lowest to highest) of the rounds.
//
// Under callgrind (valgrind --tool=callgrind --separate-threads=yes
// --collect-atstart=no) each phase is collected and dumped under its own name
// ("plain question 1000", "server standings 1000", ...), so the instructions
// of the sending thread can be read per phase; see README.md.
#include "benchhelp.h"
#include "benchloop.h"
#include "eventdispatcher.h"
#include "gameserver.h"
#include "procstats.h"
#include "protocol.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/epoll.h>
#include <sys/socket.h>
#include <time.h>
#include <unistd.h>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_ZERO_STATS
#define CALLGRIND_TOGGLE_COLLECT
#define CALLGRIND_DUMP_STATS_AT(name) (void)(name)
#endif

namespace {

int rounds = 9;

// The processor time of the calling thread, in nanoseconds.
qint64 threadCpuNs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// What one phase of a round cost: the wall clock to the last player, and the
// sending thread's processor time per player.
struct Cost {
    double ms = 0;
    double cpuNsPerPlayer = 0;
};

// Measures a phase: starts callgrind's collection for it where it runs under
// callgrind, and dumps it under its name.
template <typename Phase>
Cost measured(const QByteArray &name, int players, Phase phase)
{
    CALLGRIND_ZERO_STATS;
    CALLGRIND_TOGGLE_COLLECT;
    const qint64 cpu = threadCpuNs();
    const double ms = phase();
    const qint64 spent = threadCpuNs() - cpu;
    CALLGRIND_TOGGLE_COLLECT;
    CALLGRIND_DUMP_STATS_AT(name.constData());
    return {ms, double(spent) / players};
}

void setOptions(int fd)
{
    const int one = 1;
    setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
}

sockaddr_in loopback(quint16 port)
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

// Writes all of bytes to every socket: one send() each, then the rest of any
// that took less once it can take more.
void sendToAll(const std::vector<int> &fds, const QByteArray &bytes)
{
    std::vector<std::pair<int, qsizetype>> pending;
    for (int fd : fds) {
        const ssize_t n = ::send(fd, bytes.constData(), size_t(bytes.size()), MSG_NOSIGNAL);
        if (n < bytes.size())
            pending.emplace_back(fd, std::max<qsizetype>(0, n));
    }
    while (!pending.empty()) {
        std::vector<pollfd> polls;
        for (const auto &p : pending)
            polls.push_back({p.first, POLLOUT, 0});
        poll(polls.data(), polls.size(), 100);
        std::vector<std::pair<int, qsizetype>> still;
        for (auto [fd, done] : pending) {
            const ssize_t n = ::send(fd, bytes.constData() + done, size_t(bytes.size() - done), MSG_NOSIGNAL);
            done += std::max<ssize_t>(0, n);
            if (done < bytes.size())
                still.emplace_back(fd, done);
        }
        pending.swap(still);
    }
}

// The players' ends: plain sockets read through epoll on their own thread.
// Each round every socket expects a number of bytes; the time the last byte
// came is kept per socket.
class Receivers
{
public:
    explicit Receivers(int count)
        : m_count(count)
        , m_got(size_t(count))
        , m_doneAt(size_t(count))
    {
        m_epoll = epoll_create1(0);
    }
    ~Receivers()
    {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
        for (int fd : fds)
            ::close(fd);
        ::close(m_epoll);
    }

    // Connects every socket (blocking, from a thread: the server accepts on
    // its own loop meanwhile), sends join names if asked, then reads.
    void connectAll(quint16 port, bool join)
    {
        m_thread = std::thread([this, port, join] {
            for (int i = 0; i < m_count; ++i) {
                const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
                const sockaddr_in address = loopback(port);
                if (::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0)
                    std::perror("connect");
                if (join) {
                    const QByteArray name = "P" + QByteArray::number(10000 + i);
                    (void)!::send(fd, name.constData(), size_t(name.size()), MSG_NOSIGNAL);
                }
                setOptions(fd);
                epoll_event event{};
                event.events = EPOLLIN;
                event.data.u32 = uint32_t(i);
                epoll_ctl(m_epoll, EPOLL_CTL_ADD, fd, &event);
                fds.push_back(fd);
            }
            m_connected = true;
            read();
        });
    }
    bool connected() const { return m_connected; }

    // Before the sender starts: every socket now expects this many bytes.
    void newRound(qsizetype bytes)
    {
        m_expect = bytes;
        m_complete = 0;
        ++m_round;
    }
    bool complete() const { return m_complete == m_count; }
    // The event loop to end when the last socket of a round has all its
    // bytes (null: none). The receivers' thread posts the quit to it.
    void setWaiting(QEventLoop *loop)
    {
        const std::lock_guard<std::mutex> lock(m_waitingMutex);
        m_waiting = loop;
    }
    qint64 lastNs() const { return *std::max_element(m_doneAt.begin(), m_doneAt.end()); }

    std::vector<int> fds;

private:
    void read()
    {
        std::vector<epoll_event> events(256);
        std::vector<char> buffer(1 << 16);
        int seenRound = -1;
        while (!m_stop) {
            const int n = epoll_wait(m_epoll, events.data(), int(events.size()), 5);
            if (seenRound != m_round) {
                seenRound = m_round;
                std::fill(m_got.begin(), m_got.end(), 0);
            }
            const qint64 now = ProcStats::monotonicNs();
            for (int k = 0; k < n; ++k) {
                const size_t i = events[size_t(k)].data.u32;
                for (;;) {
                    const ssize_t got = ::recv(fds[i], buffer.data(), buffer.size(), 0);
                    if (got <= 0)
                        break;
                    const bool before = m_got[i] >= m_expect;
                    m_got[i] += got;
                    if (!before && m_got[i] >= m_expect) {
                        m_doneAt[i] = now;
                        if (++m_complete == m_count)
                            wake();
                    }
                }
            }
        }
    }

    void wake()
    {
        const std::lock_guard<std::mutex> lock(m_waitingMutex);
        if (m_waiting)
            QMetaObject::invokeMethod(m_waiting, &QEventLoop::quit, Qt::QueuedConnection);
    }

    std::mutex m_waitingMutex;
    QEventLoop *m_waiting = nullptr;
    int m_count;
    int m_epoll = -1;
    std::thread m_thread;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_connected{false};
    std::atomic<qsizetype> m_expect{0};
    std::atomic<int> m_complete{0};
    std::atomic<int> m_round{0};
    std::vector<qsizetype> m_got;
    std::vector<qint64> m_doneAt;
};

// A wait that times out means the server refused or lost something: the
// figures would be meaningless, so the benchmark stops.
template <typename Done>
void serveOrFail(Done done, const char *what)
{
    if (!serveUntil(done, 120000)) {
        std::fprintf(stderr, "bench_broadcast_plain: gave up waiting for %s\n", what);
        std::exit(1);
    }
}

// The server's event loop sleeps until the receivers' thread wakes it: a
// timer that looked every millisecond made the loop poll every player's
// socket a thousand times a second, which took the processor from the
// receivers being timed and is no part of the master's own sending.
template <typename Start>
void serveRound(Receivers &receivers, Start start, const char *what)
{
    QEventLoop loop;
    receivers.setWaiting(&loop);
    QTimer::singleShot(120000, &loop, &QEventLoop::quit);
    start();
    if (!receivers.complete())
        loop.exec();
    // A quit posted after this is dropped with the loop.
    receivers.setWaiting(nullptr);
    if (!receivers.complete()) {
        std::fprintf(stderr, "bench_broadcast_plain: gave up waiting for %s\n", what);
        std::exit(1);
    }
}

// The baseline sleeps while the receivers work, as the server's event loop does.
void waitFor(const Receivers &receivers)
{
    while (!receivers.complete())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

// Every player scored 100 on each question so far; total is their sum. With
// equal totals the top records the master sends are those of the first
// players to join.
QByteArray standingsFor(int players, int total)
{
    QList<QString> records;
    for (int i = 0; i < std::min(players, Standings::sentRecords); ++i)
        records.append(Protocol::answerRecord(QStringLiteral("Answer/P%1/%2/100/").arg(10000 + i).arg(total), i + 1));
    return Protocol::standingsMessage(Protocol::makeLongLine(records));
}

// The baseline: a listener and the accepted sockets, written with plain send().
class PlainSide
{
public:
    explicit PlainSide(int players)
        : m_players(players)
        , m_receivers(players)
    {
        m_listener = ::socket(AF_INET, SOCK_STREAM, 0);
        const int one = 1;
        setsockopt(m_listener, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        sockaddr_in address = loopback(0);
        ::bind(m_listener, reinterpret_cast<sockaddr *>(&address), sizeof address);
        ::listen(m_listener, 4096);
        socklen_t length = sizeof address;
        getsockname(m_listener, reinterpret_cast<sockaddr *>(&address), &length);
        m_receivers.connectAll(ntohs(address.sin_port), false);
        while (int(m_fds.size()) < players) {
            const int fd = ::accept(m_listener, nullptr, nullptr);
            setOptions(fd);
            m_fds.push_back(fd);
        }
        while (!m_receivers.connected())
            std::this_thread::yield();
    }
    ~PlainSide()
    {
        for (int fd : m_fds)
            ::close(fd);
        ::close(m_listener);
    }

    // From the first send() to the last receipt.
    Cost question(int round) { return timed("question", Protocol::questionMessage(round)); }
    Cost standings(int round) { return timed("standings", standingsFor(m_players, 100 * round)); }

private:
    Cost timed(const QByteArray &what, const QByteArray &message)
    {
        m_receivers.newRound(message.size());
        return measured("plain " + what + " " + QByteArray::number(m_players), m_players, [&] {
            const qint64 start = ProcStats::monotonicNs();
            sendToAll(m_fds, message);
            waitFor(m_receivers);
            return (m_receivers.lastNs() - start) / 1e6;
        });
    }

    int m_players;
    int m_listener = -1;
    Receivers m_receivers;
    std::vector<int> m_fds;
};

// The game server with its players joined and a game started.
class ServerSide
{
public:
    explicit ServerSide(int players)
        : m_players(players)
        , m_receivers(players)
    {
        if (!m_server.listen(QHostAddress::LocalHost, 0)) {
            std::fprintf(stderr, "bench_broadcast_plain: the game server does not listen\n");
            std::exit(1);
        }
        const qint64 before = ProcStats::residentKb();
        m_receivers.connectAll(m_server.players().serverPort(), true);
        serveOrFail([&] { return m_server.players().joinCount() == players; }, "every player to join");
        kbPerPlayer = before >= 0 ? double(ProcStats::residentKb() - before) / players : -1;
        QList<PlayListQuestion> questions(rounds + 1);
        for (PlayListQuestion &q : questions)
            q.picture = QStringLiteral("blank_picture");
        m_server.start(questions, 39, 9);
    }

    // From the clock's tick at second 1 to the last receipt.
    Cost question(int round)
    {
        m_receivers.newRound(Protocol::questionMessage(round).size());
        return measured("server question " + QByteArray::number(m_players), m_players, [&] {
            const qint64 start = ProcStats::monotonicNs();
            serveRound(m_receivers, [&] { m_server.clock().tick(); }, "the question to reach every player");
            return (m_receivers.lastNs() - start) / 1e6;
        });
    }

    // Every player answers; then from the tick at second 29 to the last receipt.
    Cost standings(int round)
    {
        QuestionClock &clock = m_server.clock();
        for (int i = 0; i < m_players; ++i) {
            // The master takes a total only when it is the held total plus the points.
            const QByteArray answer =
                "Answer/P" + QByteArray::number(10000 + i) + "/" + QByteArray::number(100 * round) + "/100/";
            (void)!::send(m_receivers.fds[size_t(i)], answer.constData(), size_t(answer.size()), MSG_NOSIGNAL);
        }
        serveOrFail([&] { return m_server.players().allAnswered(); }, "every answer");
        while (clock.tickInCycle() != QuestionClock::standingsSecond - 1)
            clock.tick();
        m_receivers.newRound(standingsFor(m_players, 100 * round).size());
        const Cost cost = measured("server standings " + QByteArray::number(m_players), m_players, [&] {
            const qint64 start = ProcStats::monotonicNs();
            serveRound(m_receivers, [&] { clock.tick(); }, "the standings to reach every player");
            return (m_receivers.lastNs() - start) / 1e6;
        });
        while (clock.tickInCycle() != 0)
            clock.tick();
        return cost;
    }

    double kbPerPlayer = 0;

private:
    int m_players;
    GameServer m_server;
    Receivers m_receivers;
};

// The rounds of one message: the baseline's and the server's costs, and their ratios.
struct Series {
    std::vector<double> wall[2], cpu[2], wallRatio, cpuRatio;

    void add(const Cost &plain, const Cost &server)
    {
        wall[0].push_back(plain.ms);
        wall[1].push_back(server.ms);
        cpu[0].push_back(plain.cpuNsPerPlayer);
        cpu[1].push_back(server.cpuNsPerPlayer);
        wallRatio.push_back(server.ms / plain.ms);
        cpuRatio.push_back(server.cpuNsPerPlayer / plain.cpuNsPerPlayer);
    }

    static QByteArray spread(const std::vector<double> &v, const char *format)
    {
        const auto [low, high] = std::minmax_element(v.begin(), v.end());
        return QString::asprintf(format, median(v)).toUtf8() + " (" + QString::asprintf(format, *low).toUtf8() + " to "
               + QString::asprintf(format, *high).toUtf8() + ")";
    }

    void print(const char *what) const
    {
        std::printf("  %-9s wall  server %s  plain %s  ratio %s\n", what, spread(wall[1], "%.2f").constData(),
                    spread(wall[0], "%.2f").constData(), spread(wallRatio, "%.2f").constData());
        std::printf("  %-9s cpu   server %s  plain %s  ratio %s\n", what, spread(cpu[1], "%.0f").constData(),
                    spread(cpu[0], "%.0f").constData(), spread(cpuRatio, "%.2f").constData());
    }
};

}  // namespace

int main(int argc, char *argv[])
{
    if (answeredHelp(argc, argv,
        "Usage: bench_broadcast_plain [--sockets 100,1000,2000] [--rounds N]\n"
        "The game server's broadcast against one plain send() a socket, both timed by epoll receivers.\n"
        "  --sockets A,B,...   player counts to time\n"
        "  --rounds N          rounds a player count (default 9)\n"))
        return 0;
    EventDispatcher::preferPlain();  // as the master program does
    QCoreApplication app(argc, argv);
    raiseDescriptorLimit();
    QList<int> sizes{100, 1000, 2000};
    const QStringList args = QCoreApplication::arguments();
    for (qsizetype i = 1; i + 1 < args.size(); ++i) {
        if (args[i] == QStringLiteral("--sockets")) {
            sizes.clear();
            for (const QString &n : args[i + 1].split(u','))
                sizes.append(n.toInt());
        }
        if (args[i] == QStringLiteral("--rounds"))
            rounds = std::max(1, args[i + 1].toInt());
    }
    std::printf("%d rounds; each figure: median (lowest to highest of the rounds); ratio = each round's game server "
                "/ plain send() baseline, then their median and spread\n",
                rounds);
    std::printf("wall: ms from the first send to the last player's receipt; cpu: the sending thread's processor "
                "time per player, ns\n");
    for (int players : sizes) {
        // Round by round, the baseline and then the server: both see the same
        // load, and each round gives a ratio of its own.
        PlainSide plain(players);
        ServerSide server(players);
        Series question, standings;
        for (int round = 1; round <= rounds; ++round) {
            // The baseline first, then the server (named steps: arguments have no order).
            const Cost plainQuestion = plain.question(round);
            question.add(plainQuestion, server.question(round));
            const Cost plainStandings = plain.standings(round);
            standings.add(plainStandings, server.standings(round));
        }
        const double stepKb = double(standingsFor(players, 100).size()) * players / 1024.0;
        std::printf("\n%d players (standings %.0f KB a step, game server %.1f KB per joined player)\n", players, stepKb,
                    server.kbPerPlayer);
        question.print("question");
        standings.print("standings");
        std::fflush(stdout);
    }
    return 0;
}
