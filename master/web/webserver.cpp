#include "webserver.h"

#include "paths.h"
#include "webgame.h"
#include "weblink.h"

#include <QFile>
#include <QFileInfo>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QTcpServer>
#include <QUrl>
#include <QWebSocket>

namespace {

// The cache rule of a response.
enum class Cache { Revalidate, None };

// The one way out of this server: every response gets its content type, the
// cache rule, a policy that lets the page load nothing but its own origin's
// files, and no type guessing by the browser.
// A HEAD request gets the headers of the same answer, without its body.
// (The listener gives the answers it refuses early these headers too.)
void respond(QHttpServerResponder &responder, QHttpServerResponder::StatusCode status, const QByteArray &body,
             const QByteArray &contentType, Cache cache, bool headersOnly = false)
{
    const QHttpServerResponder::HeaderList headers{
        {"Content-Type", contentType},
        {"Cache-Control", cache == Cache::Revalidate ? "no-cache" : "no-store"},
        {"Content-Security-Policy", "default-src 'self'; frame-ancestors 'none'"},
        {"X-Content-Type-Options", "nosniff"},
        {"Referrer-Policy", "no-referrer"}};
    if (!headersOnly) {
        responder.write(body, headers, status);
        return;
    }
    responder.writeStatusLine(status);
    responder.writeHeaders(headers);
    responder.writeHeader("Content-Length", QByteArray::number(body.size()));
    responder.writeBody(QByteArray());
}

void notFound(QHttpServerResponder &responder, bool headersOnly = false)
{
    respond(responder, QHttpServerResponder::StatusCode::NotFound, "Not found\n", "text/plain; charset=utf-8",
            Cache::None, headersOnly);
}

struct PageFile {
    const char *path;
    const char *resource;
    const char *type;
};

constexpr PageFile pageFiles[] = {
    {"/", ":/web/index.html", "text/html; charset=utf-8"},
    {"/app.js", ":/web/app.js", "text/javascript; charset=utf-8"},
    {"/game.js", ":/web/game.js", "text/javascript; charset=utf-8"},
    {"/i18n.js", ":/web/i18n.js", "text/javascript; charset=utf-8"},
    {"/catalogue.js", ":/web/catalogue.js", "text/javascript; charset=utf-8"},
    {"/rules.js", ":/web/rules.js", "text/javascript; charset=utf-8"},
    {"/style.css", ":/web/style.css", "text/css; charset=utf-8"},
};

QByteArray pictureType(const QString &name)
{
    const QString suffix = QFileInfo(name).suffix().toLower();
    if (suffix == QStringLiteral("jpg") || suffix == QStringLiteral("jpeg"))
        return "image/jpeg";
    if (suffix == QStringLiteral("gif"))
        return "image/gif";
    if (suffix == QStringLiteral("bmp"))
        return "image/bmp";
    if (suffix == QStringLiteral("ico"))
        return "image/x-icon";
    if (suffix == QStringLiteral("png"))
        return "image/png";
    return {};
}

// Pictures of a question file are small; a bigger file is not one of them.
constexpr qint64 maxPictureBytes = 8 * 1024 * 1024;

}  // namespace

WebServer::WebServer(WebGame &game, QObject *parent)
    : QAbstractHttpServer(parent)
    , m_game(game)
{
    connect(this, &QAbstractHttpServer::newWebSocketConnection, this, &WebServer::acceptWebSockets);
}

quint16 WebServer::firstPort()
{
    bool ok = false;
    const int port = qEnvironmentVariableIntValue("TESSARIN_WEB_PORT", &ok);
    return ok && port > 0 && port <= 65535 ? quint16(port) : defaultPort;
}

quint16 WebServer::listenFrom(const QHostAddress &address, quint16 firstPort)
{
    if (m_port != 0)
        return m_port;
    for (int i = 0; i < portsTried && firstPort + i <= 65535; ++i) {
        auto *server = new WebListener(m_maxOpen, m_idleMs, this);
        if (server->listen(address, quint16(firstPort + i))) {
            bind(server);
            m_listener = server;
            m_port = server->serverPort();
            return m_port;
        }
        m_error = server->errorString();
        delete server;
    }
    return 0;
}

QString WebServer::joinAddress(const QString &host, quint16 port)
{
    return QStringLiteral("http://%1:%2").arg(host).arg(port);
}

namespace {

// The page's WebSocket: Qt's server takes the connection over once the
// handler has taken the request without answering it.
bool isWebSocketUpgrade(const QHttpServerRequest &request)
{
    return request.value("upgrade").compare("websocket", Qt::CaseInsensitive) == 0;
}

}  // namespace

bool WebServer::handleRequest(const QHttpServerRequest &request, QTcpSocket *socket)
{
    if (isWebSocketUpgrade(request))
        return true;
    // "Connection: close": the connection ends once the answer has left.
    if (request.value("connection").toLower().contains("close"))
        QMetaObject::invokeMethod(socket, &QAbstractSocket::disconnectFromHost, Qt::QueuedConnection);
    answer(request, socket);
    return true;
}

void WebServer::answer(const QHttpServerRequest &request, QTcpSocket *socket)
{
    QHttpServerResponder responder = makeResponder(request, socket);
    const bool head = request.method() == QHttpServerRequest::Method::Head;
    if (request.method() != QHttpServerRequest::Method::Get && request.method() != QHttpServerRequest::Method::Head) {
        respond(responder, QHttpServerResponder::StatusCode::MethodNotAllowed, "Not allowed\n",
                "text/plain; charset=utf-8", Cache::None);
        return;
    }
    const QString path = request.url().path(QUrl::FullyDecoded);
    for (const PageFile &file : pageFiles) {
        if (path != QLatin1String(file.path))
            continue;
        QFile resource(QString::fromLatin1(file.resource));
        if (!resource.open(QIODevice::ReadOnly)) {
            notFound(responder, head);
            return;
        }
        respond(responder, QHttpServerResponder::StatusCode::Ok, resource.readAll(), file.type, Cache::Revalidate,
                head);
        return;
    }
    // A picture of the game by its bare name; the folder is the game's, the
    // name must pass the bare-name rule and the picture path rule.
    const QString prefix = QStringLiteral("/pictures/");
    if (path.startsWith(prefix) && !m_pictureFolder.isEmpty()) {
        const QString name = path.mid(prefix.size());
        const QByteArray type = pictureType(name);
        const QString file = Paths::isBareFileName(name) ? Paths::picturePath(m_pictureFolder, name) : QString();
        QFile picture(file);
        if (!type.isEmpty() && !file.isEmpty() && QFileInfo(file).isFile() && QFileInfo(file).size() <= maxPictureBytes
            && picture.open(QIODevice::ReadOnly)) {
            respond(responder, QHttpServerResponder::StatusCode::Ok, picture.readAll(), type, Cache::Revalidate, head);
            return;
        }
    }
    notFound(responder, head);
}

void WebServer::missingHandler(const QHttpServerRequest &request, QTcpSocket *socket)
{
    QHttpServerResponder responder = makeResponder(request, socket);
    notFound(responder);
}

void WebServer::acceptWebSockets()
{
    while (hasPendingWebSocketConnections()) {
        std::unique_ptr<QWebSocket> socket = nextPendingWebSocketConnection();
        if (!socket)
            continue;
        // Only the page's own socket, and only from a page of this server (a
        // page elsewhere must not play through a student's browser). Tools
        // that are not browsers send no origin.
        const QUrl origin(socket->origin());
        const QUrl request = socket->requestUrl();
        if (request.path() != QStringLiteral("/play")
            || (!socket->origin().isEmpty()
                && (origin.host() != request.host() || origin.port(80) != request.port(80)))) {
            socket->close(QWebSocketProtocol::CloseCodePolicyViolated, QStringLiteral("not this game's page"));
            socket.release()->deleteLater();
            continue;
        }
        QTcpSocket *connection =
            m_listener ? m_listener->connectionFrom(socket->peerAddress(), socket->peerPort()) : nullptr;
        // From now on the page's own pings and messages keep it.
        WebListener::upgraded(connection);
        auto *link = new WebLink(std::move(socket), connection, this);
        m_game.attach(*link);
    }
}
