#pragma once

#include <QString>
#include <QtGlobal>

// Where the master listens and what address it announces in game.txt.
// Two environment settings let tests and benchmarks run masters side by
// side on loopback:
//   TESSARIN_PORT          the TCP port of master and student instead of 1001
//   TESSARIN_HOST_ADDRESS  the address the master writes into game.txt
//                          instead of its own network address
namespace NetworkSettings {

constexpr quint16 defaultPort = 1001;

// TESSARIN_PORT when it holds a port number from 1 to 65535, else 1001.
quint16 port();

// TESSARIN_HOST_ADDRESS when it holds an IP address; otherwise the first
// IPv4 address of an active network interface that is not loopback, and
// 127.0.0.1 when the machine has none.
QString hostAddress();

}  // namespace NetworkSettings
