#include "webserver.h"

#include "webgame.h"
#include "weblink.h"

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
// files, and no type guessing by the browser; a file with a validator gets
// its ETag, and its encoding where it is compressed.
// A HEAD request gets the headers of the same answer, without its body.
// (The listener gives the answers it refuses early these headers too.)
void respond(QHttpServerResponder &responder, QHttpServerResponder::StatusCode status, const QByteArray &body,
             const QByteArray &contentType, Cache cache, bool headersOnly = false, const WebBody *file = nullptr)
{
    responder.writeStatusLine(status);
    // A 304 has no content of its own: the browser keeps the type and
    // encoding of the copy it has.
    const bool content = status != QHttpServerResponder::StatusCode::NotModified;
    if (content)
        responder.writeHeader("Content-Type", contentType);
    responder.writeHeaders({{"Cache-Control", cache == Cache::Revalidate ? "no-cache" : "no-store"},
                            {"Content-Security-Policy", "default-src 'self'; frame-ancestors 'none'"},
                            {"X-Content-Type-Options", "nosniff"},
                            {"Referrer-Policy", "no-referrer"}});
    if (file) {
        responder.writeHeaders({{"ETag", file->etag}, {"Vary", "Accept-Encoding"}});
        if (file->gzip && content)
            responder.writeHeader("Content-Encoding", "gzip");
    }
    if (content)
        responder.writeHeader("Content-Length", QByteArray::number(body.size()));
    responder.writeBody(headersOnly ? QByteArray() : body);
}

void notFound(QHttpServerResponder &responder, bool headersOnly = false)
{
    respond(responder, QHttpServerResponder::StatusCode::NotFound, "Not found\n", "text/plain; charset=utf-8",
            Cache::None, headersOnly);
}

// Whether the request's Accept-Encoding takes gzip (by name or "*", with a
// weight above 0).
bool acceptsGzip(const QHttpServerRequest &request)
{
    const QList<QByteArray> codings = request.value("accept-encoding").split(',');
    for (const QByteArray &item : codings) {
        const QList<QByteArray> parts = item.split(';');
        const QByteArray name = parts.first().trimmed().toLower();
        if (name != "gzip" && name != "*")
            continue;
        bool refused = false;
        for (qsizetype i = 1; i < parts.size(); ++i) {
            const QByteArray parameter = parts[i].trimmed().toLower();
            if (parameter.startsWith("q="))
                refused = parameter.mid(2).toDouble() <= 0;
        }
        if (!refused)
            return true;
    }
    return false;
}

// Whether the browser's copy is this one: If-None-Match names its ETag (a
// weak "W/" form matches too, as the header's comparison is weak) or is "*".
bool notModified(const QHttpServerRequest &request, const QByteArray &etag)
{
    const QByteArray header = request.value("if-none-match");
    if (header.trimmed() == "*")
        return true;
    const QList<QByteArray> tags = header.split(',');
    for (const QByteArray &item : tags) {
        QByteArray tag = item.trimmed();
        if (tag.startsWith("W/"))
            tag = tag.mid(2);
        if (tag == etag)
            return true;
    }
    return false;
}

// A file of the page or a picture: 304 when the browser has it, else the
// form the browser takes.
void sendFile(QHttpServerResponder &responder, const QHttpServerRequest &request, const QByteArray &type,
              const WebBody &plain, const WebBody *compressed, bool headersOnly)
{
    const bool gzip = compressed && !compressed->bytes.isEmpty() && compressed->bytes.size() < plain.bytes.size()
                      && acceptsGzip(request);
    const WebBody &body = gzip ? *compressed : plain;
    if (notModified(request, body.etag)) {
        respond(responder, QHttpServerResponder::StatusCode::NotModified, {}, type, Cache::Revalidate, true, &body);
        return;
    }
    respond(responder, QHttpServerResponder::StatusCode::Ok, body.bytes, type, Cache::Revalidate, headersOnly, &body);
}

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
    if (!m_page)
        m_page.emplace();
    if (const PageFile *file = m_page->find(path)) {
        sendFile(responder, request, file->type, file->plain, &file->gzip, head);
        return;
    }
    // A picture of the game by its bare name; the folder is the game's, the
    // name must pass the bare-name rule and the picture path rule.
    const QString prefix = QStringLiteral("/pictures/");
    if (path.startsWith(prefix)) {
        if (const WebPictures::Picture *picture = m_pictures.find(path.mid(prefix.size()))) {
            sendFile(responder, request, picture->type, picture->body, nullptr, head);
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
