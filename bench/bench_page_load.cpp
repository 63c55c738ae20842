// The game page loaded by many phones at once (Linux): the master's web
// server in this process, and N pages on plain sockets read through epoll on
// a thread of their own, each on one keep-alive connection as a browser
// would: "/" and then every file it names (src= and href=).
//
// Three loads, each with every page at once: as a browser that takes no
// compression and keeps no copy (every load was that before the page was
// compressed and validated), a first load by a browser that takes gzip, and a
// reload that names the ETags the first load gave. For each it prints the
// bytes a page received (headers included), the time until the last page had
// every file, and the server thread's processor time per page.
//
//   bench_page_load [--pages 2000] [--rounds 3]
#include "benchhelp.h"
#include "benchloop.h"
#include "eventdispatcher.h"
#include "gameserver.h"
#include "procstats.h"
#include "webgame.h"
#include "webserver.h"

#include <QCoreApplication>
#include <QHash>
#include <QRegularExpression>

#include <atomic>
#include <cstdio>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/epoll.h>
#include <sys/socket.h>
#include <time.h>
#include <unistd.h>

namespace {

qint64 threadCpuNs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

enum class Load { Plain, First, Reload };

// One page: its connection, the file it waits for and what it has read of it.
struct Page {
    int fd = -1;
    int file = 0;
    QByteArray buffer;
    qint64 bytes = 0;
    bool done = false;
};

// The pages' side: connects every page, asks for the files one after the
// other on its connection, and notes the bytes and the ETags.
class Pages
{
public:
    Pages(quint16 port, QList<QByteArray> files)
        : m_port(port)
        , m_files(std::move(files))
    {
    }

    // Loads the page on count connections at once; returns the bytes a page
    // received in all and the milliseconds until the last page was done.
    std::pair<double, double> load(int count, Load mode)
    {
        std::vector<Page> pages(static_cast<size_t>(count));
        const int epoll = epoll_create1(0);
        const qint64 start = ProcStats::monotonicNs();
        for (int i = 0; i < count; ++i) {
            Page &page = pages[size_t(i)];
            page.fd = ::socket(AF_INET, SOCK_STREAM, 0);
            sockaddr_in address{};
            address.sin_family = AF_INET;
            address.sin_port = htons(m_port);
            address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            if (::connect(page.fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0)
                std::perror("connect");
            const int one = 1;
            setsockopt(page.fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
            epoll_event event{};
            event.events = EPOLLIN;
            event.data.u32 = uint32_t(i);
            epoll_ctl(epoll, EPOLL_CTL_ADD, page.fd, &event);
            ask(page, mode);
        }
        int done = 0;
        std::vector<epoll_event> events(256);
        std::vector<char> chunk(1 << 16);
        while (done < count) {
            const int n = epoll_wait(epoll, events.data(), int(events.size()), 10000);
            if (n <= 0) {
                std::fprintf(stderr, "bench_page_load: the pages stopped arriving (%d of %d done)\n", done, count);
                std::exit(1);
            }
            for (int k = 0; k < n; ++k) {
                Page &page = pages[events[size_t(k)].data.u32];
                const ssize_t got = ::recv(page.fd, chunk.data(), chunk.size(), 0);
                if (got <= 0) {
                    std::fprintf(stderr, "bench_page_load: a page's connection ended\n");
                    std::exit(1);
                }
                page.buffer.append(chunk.data(), got);
                page.bytes += got;
                while (!page.done && answered(page, mode)) {
                    if (++page.file == m_files.size()) {
                        page.done = true;
                        ++done;
                    }
                    else
                        ask(page, mode);
                }
            }
        }
        const double ms = (ProcStats::monotonicNs() - start) / 1e6;
        qint64 bytes = 0;
        for (const Page &page : pages) {
            bytes += page.bytes;
            ::close(page.fd);
        }
        ::close(epoll);
        return {double(bytes) / count, ms};
    }

private:
    void ask(const Page &page, Load mode)
    {
        const QByteArray &file = m_files[page.file];
        QByteArray request = "GET " + file + " HTTP/1.1\r\nHost: 127.0.0.1\r\nUser-Agent: bench_page_load\r\n"
                             "Accept: */*\r\nAccept-Language: en\r\n";
        if (mode != Load::Plain)
            request += "Accept-Encoding: gzip, deflate, br\r\n";
        if (mode == Load::Reload && m_etags.contains(file))
            request += "If-None-Match: " + m_etags.value(file) + "\r\n";
        request += "\r\n";
        (void)!::send(page.fd, request.constData(), size_t(request.size()), MSG_NOSIGNAL);
    }

    // Whether the buffer holds the whole answer for the page's file; takes it off.
    bool answered(Page &page, Load mode)
    {
        const qsizetype end = page.buffer.indexOf("\r\n\r\n");
        if (end < 0)
            return false;
        const QByteArray head = page.buffer.left(end).toLower();
        const QByteArray status = head.mid(9, 3);
        qsizetype length = 0;
        const qsizetype at = head.indexOf("\r\ncontent-length:");
        if (at >= 0 && status != "304")
            length = head.mid(at + 17, head.indexOf('\r', at + 17) - at - 17).trimmed().toLongLong();
        if (page.buffer.size() < end + 4 + length)
            return false;
        if (mode == Load::First && !m_etags.contains(m_files[page.file])) {
            const qsizetype tag = head.indexOf("\r\netag:");
            if (tag >= 0) {
                // The ETag's own spelling, from the original (not lowered) head.
                m_etags.insert(m_files[page.file],
                               page.buffer.mid(tag + 7, head.indexOf('\r', tag + 7) - tag - 7).trimmed());
            }
        }
        page.buffer.remove(0, end + 4 + length);
        return true;
    }

    quint16 m_port;
    QList<QByteArray> m_files;
    QHash<QByteArray, QByteArray> m_etags;
};

// The files "/" names for the browser to load with it.
QList<QByteArray> pageFiles(quint16 port)
{
    QList<QByteArray> files{"/"};
    // One plain load of "/" alone, to read what it names.
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address);
    const QByteArray request = "GET / HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n";
    (void)!::send(fd, request.constData(), size_t(request.size()), MSG_NOSIGNAL);
    QByteArray answer;
    char chunk[4096];
    for (ssize_t n; (n = ::recv(fd, chunk, sizeof chunk, 0)) > 0;)
        answer.append(chunk, n);
    ::close(fd);
    static const QRegularExpression named(QStringLiteral("(?:src|href)=\"([^\":]+)\""));
    for (const QRegularExpressionMatch &m : named.globalMatch(QString::fromUtf8(answer)))
        files.append('/' + m.captured(1).toUtf8());
    return files;
}

}  // namespace

int main(int argc, char *argv[])
{
    if (answeredHelp(argc, argv,
        "Usage: bench_page_load [--pages 2000] [--rounds 3]\n"
        "The game page loaded by many phones at once: bytes and time per load.\n"
        "  --pages N           pages loading at once\n"
        "  --rounds N          rounds of each kind of load\n"))
        return 0;
    EventDispatcher::preferPlain();  // as the master program does
    QCoreApplication app(argc, argv);
    raiseDescriptorLimit();
    int count = 2000;
    int rounds = 3;
    const QStringList args = QCoreApplication::arguments();
    for (qsizetype i = 1; i + 1 < args.size(); ++i) {
        if (args[i] == QStringLiteral("--pages"))
            count = std::max(1, args[i + 1].toInt());
        if (args[i] == QStringLiteral("--rounds"))
            rounds = std::max(1, args[i + 1].toInt());
    }
    GameServer server;
    WebGame game(server.players());
    WebServer web(game);
    const quint16 port = web.listenFrom(QHostAddress::LocalHost, 0);
    if (port == 0) {
        std::fprintf(stderr, "bench_page_load: the web server does not listen\n");
        return 1;
    }
    // The pages' side runs on its own thread; the server's loop serves meanwhile.
    QList<QByteArray> files;
    std::atomic<bool> found{false};
    std::thread([&] {
        files = pageFiles(port);
        found = true;
    }).detach();
    serveUntil([&] { return found.load(); });
    Pages pages(port, files);

    std::printf("%d pages at once, each \"%s\" on one keep-alive connection; median (lowest to highest) of %d "
                "rounds\n",
                count, files.join("\", \"").constData(), rounds);
    std::printf("%-36s %14s %26s %28s\n", "load", "bytes a page", "ms to the last page", "server cpu a page, us");
    const std::pair<Load, const char *> loads[] = {{Load::Plain, "plain, no copy kept (as before)"},
                                                   {Load::First, "first load, gzip"},
                                                   {Load::Reload, "reload, If-None-Match"}};
    for (const auto &[mode, name] : loads) {
        std::vector<double> bytes, ms, cpu;
        for (int round = 0; round < rounds; ++round) {
            std::pair<double, double> result;
            std::atomic<bool> finished{false};
            const qint64 cpuStart = threadCpuNs();
            std::thread client([&, mode = mode] {
                result = pages.load(count, mode);
                finished = true;
            });
            serveUntil([&] { return finished.load(); }, 120000);
            client.join();
            cpu.push_back((threadCpuNs() - cpuStart) / 1e3 / count);
            bytes.push_back(result.first);
            ms.push_back(result.second);
            // The connections the pages closed are gone before the next round.
            serveUntil([&] { return false; }, 200);
        }
        const auto spread = [](const std::vector<double> &v, const char *format) {
            const auto [low, high] = std::minmax_element(v.begin(), v.end());
            return QString::asprintf(format, median(v)).toUtf8() + " (" + QString::asprintf(format, *low).toUtf8() + "-"
                   + QString::asprintf(format, *high).toUtf8() + ")";
        };
        std::printf("%-36s %14.0f %26s %28s\n", name, median(bytes), spread(ms, "%.0f").constData(),
                    spread(cpu, "%.1f").constData());
        std::fflush(stdout);
    }
    return 0;
}
