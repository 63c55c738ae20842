#pragma once

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

class QTcpSocket;
class QWebSocket;
class MessageChannel;

// A crowd of load players at a master without slot files or a screen: each
// joins under a generated name, takes every question, answers it at once and
// plays to the end of the game. On the page's WebSocket protocol (a browser
// player's) or on the desktop students' TCP protocol, so that one run can
// set the two side by side. Reports what was lost or out of order and, for
// benchmarks, when each question reached the first and the last player
// (monotonic nanoseconds, the clock other processes read too).
class WebPlayers : public QObject
{
    Q_OBJECT

public:
    enum class Wire { Web, Tcp };

    // url: "http://host:port/" for Web, "tcp://host:port" for Tcp. The
    // players take the generated names from number firstName on, so that
    // crowds in one game do not ask for the same names.
    WebPlayers(Wire wire, const QUrl &url, int count, int firstName, QObject *parent = nullptr);
    ~WebPlayers() override;

    void start();
    // Players connected, joined and finished.
    int joined() const { return m_joined; }
    QStringList report() const;
    bool ok() const;

    // The monotonic clock in nanoseconds.
    static qint64 nowNs();

signals:
    void finished();

private:
    struct Player {
        QString name;
        QWebSocket *web = nullptr;
        QTcpSocket *tcp = nullptr;
        MessageChannel *channel = nullptr;
        QList<int> questions;
        bool joined = false;
        bool ended = false;
        bool outOfOrder = false;
    };

    void connectBatch();
    void received(int index, const QString &kind, int question);
    void gone(int index);
    void checkDone();

    Wire m_wire;
    QUrl m_url;
    QList<Player> m_players;
    QMap<int, QPair<qint64, qint64>> m_arrivals;  // question: first and last receipt
    int m_connected = 0;
    int m_joined = 0;
    int m_done = 0;
    bool m_finished = false;
};
