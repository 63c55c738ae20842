#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

#include <optional>

// Where the master listens and what address it announces in game.txt.
// Two environment settings let tests and benchmarks run masters side by
// side on loopback:
//   TESSARIN_PORT          the TCP port of master and student instead of 1001
//   TESSARIN_HOST_ADDRESS  the address the master writes into game.txt
//                          instead of its own network address
namespace NetworkSettings {

constexpr quint16 defaultPort = 1001;
// Where the master listens when port 1001 cannot be had: Linux gives ports
// below 1024 to root only, and a teacher is no root. Above 1024 and below
// the ranges systems hand out for outgoing connections, so it stays free.
constexpr quint16 fallbackPort = 11001;
// A second master on the same computer (another teacher's) finds 1001 and
// 11001 taken and goes on up to this port.
constexpr quint16 lastFallbackPort = 11009;

// TESSARIN_PORT when it holds a port number from 1 to 65535, else 1001.
quint16 port();

// The ports the master tries in turn: TESSARIN_PORT alone when it is set,
// else 1001 and then the fallback ports 11001 to 11009 in turn.
QList<quint16> listenPorts();

// TESSARIN_HOST_ADDRESS when it holds an IP address; otherwise the first
// IPv4 address of an active network interface that is not loopback, and
// 127.0.0.1 when the machine has none.
QString hostAddress();

// Where a student finds the master: line 2 of game.txt.
struct Endpoint {
    QString host;
    quint16 port = 0;
    bool operator==(const Endpoint &) const = default;
};

// Line 2 of game.txt for a master listening at host and port: the bare
// address when port is the one every student expects (port()), so a game on
// port 1001 announces itself exactly as masters always did; otherwise
// "address:port" ("[address]:port" for IPv6).
QString addressLine(const QString &host, quint16 port);

// Reads line 2 of game.txt: "address:port", "[IPv6]:port", or a bare address
// (older masters, and every master on port 1001), which means bareAddressPort.
// Empty when the line names no host or a port that is not 1 to 65535.
std::optional<Endpoint> endpoint(const QString &line, quint16 bareAddressPort = port());

}  // namespace NetworkSettings
