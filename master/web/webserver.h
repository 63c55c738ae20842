#pragma once

#include "pagefiles.h"
#include "weblistener.h"
#include "webpictures.h"

#include <QAbstractHttpServer>
#include <QHostAddress>
#include <QPointer>
#include <QString>

#include <optional>

class WebGame;

// The master's web server for browser students: the game page (compiled in,
// gzip-compressed for the browsers that take it), the pictures of the
// running game by bare file name (scaled to the page), and the page's
// WebSocket, all on one port. Files and pictures carry an ETag, so a reload
// costs a 304. Nothing else of the disk is reachable: no
// listing, and no part of a request becomes a path.
class WebServer : public QAbstractHttpServer
{
    Q_OBJECT

public:
    static constexpr quint16 defaultPort = 8080;
    // Ports tried from the default on when one is taken (a second master on the computer).
    static constexpr int portsTried = 20;

    explicit WebServer(WebGame &game, QObject *parent = nullptr);

    // TESSARIN_WEB_PORT when it holds a port number (tests run masters side
    // by side), else 8080.
    static quint16 firstPort();

    // Listens on the first free port from firstPort on; 0 when none could be opened.
    quint16 listenFrom(const QHostAddress &address, quint16 firstPort = defaultPort);
    quint16 port() const { return m_port; }
    QString errorString() const { return m_error; }

    // Bounds for the connections of listeners opened from now on (see
    // WebListener); tests use small ones.
    void setConnectionLimits(int maxOpen, int idleMs)
    {
        m_maxOpen = maxOpen;
        m_idleMs = idleMs;
    }

    // The folder the game's pictures are served from.
    void setPictureFolder(const QString &folder) { m_pictures.setFolder(folder); }

    // The join address shown to the class: "http://192.168.1.23:8080".
    static QString joinAddress(const QString &host, quint16 port);

protected:
    bool handleRequest(const QHttpServerRequest &request, QTcpSocket *socket) override;
    void missingHandler(const QHttpServerRequest &request, QTcpSocket *socket) override;

private:
    void answer(const QHttpServerRequest &request, QTcpSocket *socket);
    void acceptWebSockets();

    WebGame &m_game;
    QPointer<WebListener> m_listener;
    // Read and compressed on the first request, not while the master starts.
    std::optional<PageFiles> m_page;
    WebPictures m_pictures;
    QString m_error;
    quint16 m_port = 0;
    int m_maxOpen = WebListener::defaultMaxOpen;
    int m_idleMs = WebListener::defaultIdleMs;
};
