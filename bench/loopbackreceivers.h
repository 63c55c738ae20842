#pragma once

// The receiving side of the broadcast benchmarks (bench_server and
// bench_broadcast_baseline), so both measure with the same receivers: loopback
// sockets that note when a question or a standings message arrived, and the
// helpers that serve the event loop and sum the figures up.

#include "benchloop.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QTcpSocket>

#include <algorithm>
#include <atomic>
#include <vector>

// The one clock of a benchmark run; main() starts it.
inline QElapsedTimer g_clock;

class LoopbackReceivers : public QObject
{
public:
    explicit LoopbackReceivers(int count)
        : m_count(count)
        , m_questionAt(std::size_t(count))
        , m_standingsAt(std::size_t(count))
    {
    }

    // Connects count sockets to port. With join, each sends its player name
    // ("P10000", "P10001", ...; also its objectName) once connected, as a
    // student joining a game does.
    void connectAll(quint16 port, bool join)
    {
        for (int i = 0; i < m_count; ++i) {
            auto *socket = new QTcpSocket(this);
            socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
            const QByteArray name = QByteArray("P") + QByteArray::number(10000 + i);
            socket->setObjectName(QString::fromLatin1(name));
            connect(socket, &QTcpSocket::connected, socket, [this, socket, name, join] {
                ++connected;
                if (join)
                    socket->write(name);
            });
            connect(socket, &QTcpSocket::readyRead, socket, [this, socket, i] {
                const QByteArray bytes = socket->readAll();
                const qint64 now = g_clock.nsecsElapsed();
                if (bytes.contains("Question")) {
                    m_questionAt[std::size_t(i)] = now;
                    ++questions;
                }
                if (bytes.contains("StandsAnswer")) {
                    m_standingsAt[std::size_t(i)] = now;
                    ++standings;
                }
            });
            socket->connectToHost(QHostAddress::LocalHost, port);
        }
    }

    qint64 lastQuestion() const { return *std::max_element(m_questionAt.begin(), m_questionAt.end()); }
    qint64 lastStandings() const { return *std::max_element(m_standingsAt.begin(), m_standingsAt.end()); }

    std::atomic<int> connected{0};
    std::atomic<int> questions{0};
    std::atomic<int> standings{0};

private:
    int m_count;
    std::vector<qint64> m_questionAt;
    std::vector<qint64> m_standingsAt;
};

