/*
 * Drives a crowd of light load players from one object. start() calls connectBatch, which opens up
 * to batch connections and calls itself again 10 ms later until every player has a socket. Each
 * socket's lambdas feed received() a message kind and question number, and call gone() on
 * disconnect. A player counts as done once, whichever comes first, and checkDone emits finished
 * when all are done. m_arrivals keeps each question's first and last receipt in nanoseconds, which
 * report() and ok() compare with each player's list.
 */
#include "webplayers.h"

#include "messagechannel.h"
#include "playersoptions.h"
#include "protocol.h"

#include <QDeadlineTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpSocket>
#include <QTimer>
#include <QWebSocket>

#include <optional>

namespace {

// Connections opened a turn, so that a thousand do not knock at once.
constexpr int batch = 50;

// The number of a question message (0 when it names none), or nothing for
// another message. Read as the desktop load players read theirs, by the
// number alone: parsing a thousand whole messages in this one process would
// delay every later player's arrival by this program's own work, which a
// class spreads over its devices. A string's quotes are escaped, so the keys
// found are the message's own.
std::optional<int> questionNumber(const QString &text)
{
    static const QString questionKind = QStringLiteral("\"t\":\"question\"");
    static const QString numberKey = QStringLiteral("\"n\":");
    // A text without the question kind is not a question. One with the kind but no number key
    // counts as question 0.
    if (!text.contains(questionKind))
        return std::nullopt;
    const qsizetype key = text.indexOf(numberKey);
    if (key < 0)
        return 0;
    const qsizetype at = key + numberKey.size();
    qsizetype end = at;
    // Only the digits right after the key are read, so ..."n":12,... gives 12. With no digits,
    // toInt of the empty string gives 0.
    while (end < text.size() && text[end].isDigit())
        ++end;
    return text.mid(at, end - at).toInt();
}

}  // namespace

WebPlayers::WebPlayers(Wire wire, const QUrl &url, int count, int firstName, QObject *parent)
    : QObject(parent)
    , m_wire(wire)
    , m_url(url)
{
    // Player i is named generatedName(firstName + i).
    m_players.resize(count);
    for (int i = 0; i < count; ++i)
        m_players[i].name = PlayersOptions::generatedName(firstName + i);
}

WebPlayers::~WebPlayers() = default;

qint64 WebPlayers::nowNs()
{
    return QDeadlineTimer::current(Qt::PreciseTimer).deadlineNSecs();
}

void WebPlayers::start()
{
    connectBatch();
}

void WebPlayers::connectBatch()
{
    // With 120 players, the batches are 50, 50 and 20, each later one starting at least 10 ms
    // after the one before.
    const int end = std::min<int>(m_connected + batch, int(m_players.size()));
    for (; m_connected < end; ++m_connected) {
        // The lambdas capture the index and look the player up each time they run.
        const int index = m_connected;
        Player &p = m_players[index];
        if (m_wire == Wire::Web) {
            p.web = new QWebSocket(QString(), QWebSocketProtocol::VersionLatest, this);
            connect(p.web, &QWebSocket::connected, this, [this, index] {
                const QJsonObject join{{"t", "join"}, {"name", m_players[index].name}};
                m_players[index].web->sendTextMessage(QString::fromUtf8(QJsonDocument(join).toJson(QJsonDocument::Compact)));
            });
            connect(p.web, &QWebSocket::textMessageReceived, this, [this, index](const QString &text) {
                // Question messages are counted from the quick scan. Every other text is parsed in
                // full and its t and n passed on, so joined and end reach received() too.
                if (const std::optional<int> question = questionNumber(text)) {
                    received(index, QStringLiteral("question"), *question);
                    return;
                }
                const QJsonObject m = QJsonDocument::fromJson(text.toUtf8()).object();
                const QString t = m.value(QStringLiteral("t")).toString();
                received(index, t, m.value(QStringLiteral("n")).toInt());
                // An open message is answered with a choose at position 1 + index mod 4, which
                // spreads players over positions 1 to 4; player 6 chooses 3.
                if (t == QStringLiteral("open"))
                    m_players[index].web->sendTextMessage(
                        QStringLiteral("{\"t\":\"choose\",\"p\":%1}").arg(1 + index % 4));
            });
            connect(p.web, &QWebSocket::disconnected, this, [this, index] { gone(index); });
            QUrl url = m_url;
            // Host and port come from the given URL, but the scheme becomes ws and the path /play.
            url.setScheme(QStringLiteral("ws"));
            url.setPath(QStringLiteral("/play"));
            p.web->open(url);
        } else {
            p.tcp = new QTcpSocket(this);
            p.channel = new MessageChannel(p.tcp, MessageReassembler::Direction::ToStudent, p.tcp);
            connect(p.tcp, &QTcpSocket::connected, this,
                    [this, index] { m_players[index].channel->send(Protocol::joinMessage(m_players[index].name)); });
            connect(p.channel, &MessageChannel::messageReceived, this, [this, index](const QString &text) {
                const Protocol::Message m = Protocol::fromMaster(text);
                switch (m.kind) {
                // TCP players answer at once with total and points 0. No joined message is
                // awaited: received() counts a TCP player as joined at its first question.
                case Protocol::Kind::Question:
                    received(index, QStringLiteral("question"), m.question);
                    m_players[index].channel->send(Protocol::answerMessage(m_players[index].name, 0, 0));
                    break;
                case Protocol::Kind::End:
                    received(index, QStringLiteral("end"), 0);
                    break;
                default:
                    break;
                }
            });
            connect(p.tcp, &QTcpSocket::disconnected, this, [this, index] { gone(index); });
            p.tcp->connectToHost(m_url.host(), quint16(m_url.port()));
        }
    }
    if (m_connected < m_players.size())
        QTimer::singleShot(10, this, &WebPlayers::connectBatch);
}

void WebPlayers::received(int index, const QString &kind, int question)
{
    Player &p = m_players[index];
    // A joined message counts a player once.
    if (kind == QStringLiteral("joined") && !p.joined) {
        p.joined = true;
        ++m_joined;
    } else if (kind == QStringLiteral("question")) {
        if (m_wire == Wire::Tcp && !p.joined) {
            p.joined = true;
            ++m_joined;
        }
        // A number not above the player's previous one marks it out of order, for example 3 after
        // 3.
        if (!p.questions.isEmpty() && question <= p.questions.last())
            p.outOfOrder = true;
        p.questions.append(question);
        const qint64 now = nowNs();
        // The first receipt of a number sets both times; each later receipt moves only the last
        // time.
        auto it = m_arrivals.find(question);
        if (it == m_arrivals.end())
            m_arrivals.insert(question, {now, now});
        else
            it->second = now;
    } else if (kind == QStringLiteral("end") && !p.ended) {
        p.ended = true;
        ++m_done;
        checkDone();
    }
}

void WebPlayers::gone(int index)
{
    Player &p = m_players[index];
    if (p.ended)
        return;
    p.ended = true;
    ++m_done;
    checkDone();
}

void WebPlayers::checkDone()
{
    // m_finished keeps finished from being emitted twice.
    if (m_finished || m_done < m_players.size())
        return;
    m_finished = true;
    emit finished();
}

bool WebPlayers::ok() const
{
    // A player passes when it joined, stayed in order and holds as many receipts as there are
    // distinct numbers seen by anyone; with 10 distinct questions, a player holding 9 fails.
    const int questions = int(m_arrivals.size());
    return std::all_of(m_players.begin(), m_players.end(), [&](const Player &p) {
        return p.joined && !p.outOfOrder && p.questions.size() == questions;
    });
}

QStringList WebPlayers::report() const
{
    int lost = 0;
    int outOfOrder = 0;
    for (const Player &p : m_players) {
        // For each player, lost is the count of distinct numbers seen by anyone minus the receipts
        // it holds.
        lost += int(m_arrivals.size() - p.questions.size());
        outOfOrder += p.outOfOrder ? 1 : 0;
    }
    QStringList lines;
    // QMap iterates in ascending key order, so the lines follow question number.
    for (auto it = m_arrivals.begin(); it != m_arrivals.end(); ++it)
        lines << QStringLiteral("question %1 first %2 last %3").arg(it.key()).arg(it->first).arg(it->second);
    lines << QStringLiteral("%1 %2 players: %3 joined, %4 questions lost, %5 out of order")
                 .arg(m_players.size())
                 .arg(m_wire == Wire::Web ? QStringLiteral("web") : QStringLiteral("tcp"))
                 .arg(m_joined)
                 .arg(lost)
                 .arg(outOfOrder);
    return lines;
}
