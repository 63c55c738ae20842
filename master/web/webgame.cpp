#include "webgame.h"

#include "ansitext.h"
#include "gameclock.h"
#include "namefilter.h"
#include "networkround.h"
#include "paths.h"
#include "playerserver.h"
#include "protocol.h"
#include "ranking.h"
#include "wager.h"
#include "weblink.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>

#include <algorithm>
#include <vector>

namespace {

// The counter ticks on the desktop student's clock.
constexpr int tickMs = 1000 / NetworkRound::ticksPerSecond;
// The records a student reads from one standings message.
constexpr int maxStandings = 50;

QByteArray json(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

QString kindName(Scoring::Kind kind)
{
    switch (kind) {
    case Scoring::Kind::FirstHalf:
        return QStringLiteral("first");
    case Scoring::Kind::SecondHalf:
        return QStringLiteral("second");
    case Scoring::Kind::SuperCountdown:
        return QStringLiteral("super");
    case Scoring::Kind::Last:
        return QStringLiteral("last");
    }
    return {};
}

}  // namespace

WebGame::WebGame(PlayerServer &players, QObject *parent)
    : QObject(parent)
    , m_players(players)
{
    m_random.seedFromClock();
    GameClock::setUp(m_timer, tickMs);
    connect(&m_timer, &QTimer::timeout, this, &WebGame::tick);
    connect(&players, &PlayerServer::joined, this, &WebGame::joined);
    connect(&players, &PlayerServer::socketClosed, this, &WebGame::linkClosed);
}

WebGame::~WebGame() = default;

void WebGame::start(const PlayList &playList, int speedValue)
{
    m_playList = playList;
    m_questionText = {};
    m_speed = speedValue;
    m_state = GameState::Running;
    for (auto &[socket, player] : m_web)
        player.awaySinceMs = -1;
    m_timer.start();
}

void WebGame::attach(WebLink &link)
{
    const int socket = m_players.addLink(&link);
    link.setSocketNumber(socket);
    if (!link.isOpen())
        return;
    WebLink *page = &link;
    link.setTranslation([this, page](const QByteArray &message) { return toPage(*page, message); });
    connect(&link, &WebLink::pageSaid, this,
            [this, page](const WebMessage::Incoming &message) { pageSaid(*page, message); });
    m_attached.insert(socket, &link);
    connect(&link, &QObject::destroyed, this, [this, socket] { m_attached.remove(socket); });
}

void WebGame::followState(GameState state)
{
    m_state = state;
    if (state == GameState::Ended)
        m_timer.stop();
}

WebGame::Player *WebGame::playerOf(const WebLink &link)
{
    const auto it = m_web.find(link.socketNumber());
    return it != m_web.end() && it->second.link == &link ? &it->second : nullptr;
}

Scoring::Kind WebGame::kind() const
{
    return Scoring::kindOf(m_question, int(m_playList.questions.size()));
}

QString WebGame::newToken()
{
    // Whoever holds it plays as the player: from the system's secure source,
    // not from the game's source of chance.
    quint32 words[4];
    QRandomGenerator::system()->fillRange(words);
    return QByteArray(reinterpret_cast<const char *>(words), sizeof words).toHex();
}

void WebGame::pageSaid(WebLink &link, const WebMessage::Incoming &message)
{
    switch (message.kind) {
    case WebMessage::Kind::Join:
        if (playerOf(link) || !m_attached.contains(link.socketNumber()))
            return;  // a second join, as on TCP, changes nothing
        if (const NameFilter::Refusal why = NameFilter::check(message.name); why != NameFilter::Refusal::None) {
            link.sendPage(json({{QStringLiteral("t"), QStringLiteral("refused")},
                                {QStringLiteral("why"), QStringLiteral("name")},
                                {QStringLiteral("text"), QString::fromLatin1(NameFilter::refusalSource(why))}}));
            link.refuse(QStringLiteral("name refused"));
            return;
        }
        link.reportText(message.name);
        return;
    case WebMessage::Kind::Rejoin:
        rejoin(link, message.token);
        return;
    case WebMessage::Kind::Choose:
        choose(link, message.position);
        return;
    case WebMessage::Kind::Wager:
        takeWager(link, message.entry);
        return;
    case WebMessage::Kind::Invalid:
        return;
    }
}

void WebGame::joined(int socket, const QString &name)
{
    const QPointer<WebLink> link = m_attached.take(socket);
    if (!link)
        return;
    Player &player = m_web[socket];
    player.token = newToken();
    player.name = name;
    player.link = link;
    player.address = link->peerAddress();
    m_tokens.insert(player.token, socket);
    link->setMayReturn(true);
    link->sendPage(joinedJson(socket, player));
}

QByteArray WebGame::joinedJson(int socket, const Player &player) const
{
    return json({{QStringLiteral("t"), QStringLiteral("joined")},
                 {QStringLiteral("token"), player.token},
                 {QStringLiteral("name"), player.name},
                 {QStringLiteral("scale"), GameClock::timeScale()},
                 {QStringLiteral("total"), m_players.heldTotal(socket)}});
}

void WebGame::rejoin(WebLink &link, const QString &token)
{
    const int from = link.socketNumber();
    const int socket = m_tokens.value(token, 0);
    // The same player in another window (a copied tab): that one stops, and
    // does not come back to take the player again.
    const auto it = m_web.find(socket);
    const QPointer<WebLink> old = it != m_web.end() ? it->second.link : nullptr;
    if (old && old->isOpen() && m_attached.contains(from))
        old->sendPage(json({{QStringLiteral("t"), QStringLiteral("replaced")}}));
    if (!m_attached.contains(from) || socket == 0 || !m_players.takeOver(from, socket)) {
        link.sendPage(json({{QStringLiteral("t"), QStringLiteral("refused")},
                            {QStringLiteral("why"), QStringLiteral("token")}}));
        link.refuse(QStringLiteral("not in this game"));
        return;
    }
    m_attached.remove(from);
    link.setSocketNumber(socket);
    Player &player = m_web[socket];
    player.link = &link;
    link.setMayReturn(true);
    player.awaySinceMs = -1;
    link.sendPage(joinedJson(socket, player));
    // Back within the question it was sent: the page goes on where it is.
    if (player.question == 0 || player.question != m_question || player.revealed)
        return;
    link.sendPage(questionJson(socket));
    if (player.round)
        link.sendPage(openJson(player));
}

void WebGame::linkClosed(int socket)
{
    const auto it = m_web.find(socket);
    if (it == m_web.end() || it->second.token.isEmpty() || (it->second.link && it->second.link->isOpen()))
        return;
    Player &player = it->second;
    if (player.link && !player.link->mayReturn()) {
        // Closed for breaking the rules: its token is spent.
        spendToken(player);
        return;
    }
    if (started())
        return;
    player.awaySinceMs = GameClock::elapsedMs();
    const QString token = player.token;
    QTimer::singleShot(m_lobbyGraceMs, this, [this, socket, token] {
        const auto it = m_web.find(socket);
        if (!started() && it != m_web.end() && it->second.token == token && it->second.awaySinceMs >= 0)
            dropFromLobby(socket);
    });
    // One address keeps few players away at once: the one away longest goes first.
    std::vector<std::pair<qint64, int>> away;
    for (const auto &[other, p] : m_web)
        if (p.awaySinceMs >= 0 && !p.token.isEmpty() && p.address == player.address)
            away.emplace_back(p.awaySinceMs, other);
    if (away.size() <= std::size_t(maxAwayPerAddress))
        return;
    std::sort(away.begin(), away.end());
    for (std::size_t i = 0; i + maxAwayPerAddress < away.size(); ++i)
        dropFromLobby(away[i].second);
}

void WebGame::spendToken(Player &player)
{
    m_tokens.remove(player.token);
    player.token.clear();
    if (player.link)
        player.link->setMayReturn(false);
}

void WebGame::dropFromLobby(int socket)
{
    Player &player = m_web[socket];
    spendToken(player);
    player.awaySinceMs = -1;
    m_players.dropAway(socket);
}

QByteArray WebGame::toPage(WebLink &link, const QByteArray &protocolMessage)
{
    // A broadcast hands every page the same bytes: they are read once.
    if (protocolMessage != m_lastProtocol.first) {
        m_lastProtocol = {protocolMessage, Protocol::fromMaster(AnsiText::decode(protocolMessage))};
        if (m_lastProtocol.second.kind == Protocol::Kind::Standings) {
            // Every player in the game, as the standings step listed them.
            m_classTotals.clear();
            for (int socket = 1; socket <= m_players.socketCount(); ++socket)
                if (m_players.isConnected(socket) && !m_players.joinedName(socket).isEmpty())
                    m_classTotals.append(m_players.heldTotal(socket));
        }
    }
    const Protocol::Message &message = m_lastProtocol.second;
    Player *player = playerOf(link);
    switch (message.kind) {
    case Protocol::Kind::Question: {
        if (!player)
            return {};
        beginQuestion(message.question);
        player->question = message.question;
        player->round.reset();
        player->revealed = false;
        player->wagerTaken = false;
        player->wager = 0;
        player->reportAtMs = -1;
        return questionJson(link.socketNumber());
    }
    case Protocol::Kind::Standings: {
        QJsonArray records;
        for (const Protocol::StandingRecord &record : Protocol::chopLongLine(message.longLine, maxStandings))
            records.append(QJsonArray{record.name, record.total, record.points, record.socket});
        // The records are the top of the class only: the page is told the
        // class size, and its player's rank and total, as the master counts them.
        QJsonObject standings{{QStringLiteral("t"), QStringLiteral("standings")},
                              {QStringLiteral("records"), records},
                              {QStringLiteral("players"), int(m_classTotals.size())}};
        if (player) {
            const qint64 total = m_players.heldTotal(link.socketNumber());
            standings.insert(QStringLiteral("total"), total);
            standings.insert(QStringLiteral("rank"), Ranking::rankOf(total, m_classTotals));
        }
        return json(standings);
    }
    case Protocol::Kind::PlayerMessage:
        if (message.removed && player) {
            // A removed player cannot come back as itself.
            spendToken(*player);
        }
        return json({{QStringLiteral("t"), QStringLiteral("message")},
                     {QStringLiteral("text"), message.body},
                     {QStringLiteral("removed"), message.removed}});
    case Protocol::Kind::End:
        return json({{QStringLiteral("t"), QStringLiteral("end")}});
    default:
        return {};
    }
}

void WebGame::beginQuestion(int question)
{
    // Every web player is sent the question within the same moment: the first
    // of them starts its clock. The same number a cycle later starts anew.
    const qint64 now = GameClock::elapsedMs();
    if (question == m_question && now - m_questionStartMs < GameClock::scaled(1000))
        return;
    m_question = question;
    m_questionStartMs = now;
    m_appearMs = now + GameClock::scaled(int(Scoring::answersAppearMs(kind(), m_speed)));
    m_open = false;
    if (!m_timer.isActive() && m_state != GameState::Ended)
        m_timer.start();
}

QByteArray WebGame::questionJson(int socket) const
{
    // The question is the same for every page; only the moment its answers
    // appear and the player's own total differ. So it is built once a
    // question and each page's message is that text with its two numbers.
    if (m_questionText.first != m_question)
        m_questionText = {m_question, questionBase()};
    QByteArray message = m_questionText.second;
    message.chop(1);  // the closing brace
    const qint64 now = GameClock::elapsedMs();
    message += ",\"appearIn\":" + QByteArray::number(std::max<qint64>(0, m_appearMs - now))
               + ",\"total\":" + QByteArray::number(m_players.heldTotal(socket));
    if (kind() == Scoring::Kind::Last) {
        // A page that comes back during the wager goes on with the time that
        // is left and the wager the master holds.
        message += ",\"wagerLeft\":"
                   + QByteArray::number(std::max<qint64>(0, m_questionStartMs + GameClock::scaled(Wager::windowMs) - now));
        const auto it = m_web.find(socket);
        if (it != m_web.end() && it->second.wagerTaken)
            message += ",\"wager\":" + QByteArray::number(it->second.wager);
        // The form as the desktop's opens it: the entry it starts with, and
        // whether the player may change it.
        const Wager form(m_players.heldTotal(socket));
        message += ",\"wagerEntry\":\"" + form.initialEntry().toLatin1()  // digits only
                   + "\",\"wagerEnabled\":" + (form.entryEnabled() ? "true" : "false");
    }
    return message + '}';
}

QByteArray WebGame::questionBase() const
{
    QJsonObject object{{QStringLiteral("t"), QStringLiteral("question")},
                       {QStringLiteral("n"), m_question},
                       {QStringLiteral("count"), int(m_playList.questions.size())},
                       {QStringLiteral("topic"), m_playList.title},
                       {QStringLiteral("kind"), kindName(kind())}};
    if (m_question >= 1 && m_question <= m_playList.questions.size()) {
        const PlayListQuestion &q = m_playList.questions[m_question - 1];
        QJsonArray answers;
        for (const QString &answer : q.answers)
            answers.append(QuestionRound::isPlaceholder(answer) ? QString() : answer);
        object.insert(QStringLiteral("text"), q.question);
        object.insert(QStringLiteral("answers"), answers);
        if (kind() == Scoring::Kind::Last) {
            // The wager form's times: the banner, then its ticks.
            object.insert(QStringLiteral("bannerMs"), GameClock::scaled(Wager::bannerMs));
            object.insert(QStringLiteral("wagerTickMs"), GameClock::scaled(Wager::intervalMs));
            object.insert(QStringLiteral("wagerTicks"), Wager::ticks);
        }
        object.insert(QStringLiteral("picture"),
                      Paths::isBareFileName(q.picture) && q.picture != QStringLiteral("blank_picture") ? q.picture
                                                                                                         : QString());
    }
    return json(object);
}

QByteArray WebGame::openJson(const Player &player) const
{
    const QuestionRound &round = *player.round;
    const Scoring::Counter &counter = player.counter;
    // The player's counter as it shows, moment by moment, on the master's ticks.
    QJsonArray shown;
    for (const NetworkRound::CounterShown &step : NetworkRound::counterShown(
             NetworkRound::setup(m_playList.questions[m_question - 1], kind(), counter)))
        shown.append(QJsonArray{step.fromMs / tickMs * GameClock::scaled(tickMs), step.text});
    QJsonArray hidden;
    for (int p = 1; p <= 5; ++p)
        if (!round.isVisible(p))
            hidden.append(p);
    return json({{QStringLiteral("t"), QStringLiteral("open")},
                 {QStringLiteral("start"), counter.start},
                 {QStringLiteral("counter"), shown},
                 {QStringLiteral("tickMs"), GameClock::scaled(counter.tickMs)},
                 {QStringLiteral("elapsed"), std::max<qint64>(0, GameClock::elapsedMs() - m_appearMs)},
                 {QStringLiteral("hidden"), hidden},
                 {QStringLiteral("chosen"), round.chosen()},
                 {QStringLiteral("points"), round.questionPoints()}});
}

void WebGame::openRound(int socket, Player &player)
{
    const Scoring::Kind k = kind();
    const qint64 total = m_players.heldTotal(socket);
    // No wager from the page (it came too late or not at all): all points, as
    // when nothing was typed.
    player.wager = k == Scoring::Kind::Last ? (player.wagerTaken ? player.wager : Scoring::wager(total, 0)) : 0;
    const Scoring::Counter counter = Scoring::counterFor(k, total, player.wager);
    player.round = std::make_unique<QuestionRound>(m_random);
    player.round->start(NetworkRound::setup(m_playList.questions[m_question - 1], k, counter));
    player.counter = counter;
    player.ticks = 0;
    for (int p = 1; p <= 5; ++p)
        player.shown[std::size_t(p - 1)] = player.round->isVisible(p);
    if (player.link)
        player.link->sendPage(openJson(player));
}

void WebGame::tick()
{
    if (m_question < 1 || m_question > m_playList.questions.size())
        return;
    const qint64 now = GameClock::elapsedMs();
    if (!m_open && now >= m_appearMs) {
        m_open = true;
        for (auto &[socket, player] : m_web)
            if (player.question == m_question)
                openRound(socket, player);
    }
    // The rounds follow the clock, not the count of timer events: a late
    // timer catches up.
    const qint64 due = m_open ? (now - m_appearMs) / GameClock::scaled(tickMs) : 0;
    for (auto &[socket, player] : m_web) {
        if (player.round && !player.revealed) {
            while (player.ticks < due && player.round->isRunning()) {
                ++player.ticks;
                player.round->tick();
            }
            sendRemovals(player);
            if (!player.round->isRunning())
                reveal(socket, player);
        }
        if (player.reportAtMs >= 0 && now >= player.reportAtMs)
            report(socket, player);
    }
}

void WebGame::sendRemovals(Player &player)
{
    for (int p = 1; p <= 5; ++p) {
        bool &shown = player.shown[std::size_t(p - 1)];
        if (!shown || player.round->isVisible(p))
            continue;
        shown = false;
        if (player.link)
            player.link->sendPage(
                json({{QStringLiteral("t"), QStringLiteral("remove")}, {QStringLiteral("p"), p}}));
    }
}

void WebGame::choose(WebLink &link, int position)
{
    Player *player = playerOf(link);
    if (!player || !player->round || player->revealed || !player->round->isOpen())
        return;
    const PlayListQuestion &q = m_playList.questions[m_question - 1];
    // Placeholders have no strip to click.
    if (QuestionRound::isPlaceholder(q.answers[std::size_t(position - 1)]))
        return;
    // The counter as it stands when the choice arrives.
    const qint64 due = (GameClock::elapsedMs() - m_appearMs) / GameClock::scaled(tickMs);
    while (player->ticks < due && player->round->isRunning()) {
        ++player->ticks;
        player->round->tick();
    }
    if (!player->round->choose(position))
        return;
    link.sendPage(json({{QStringLiteral("t"), QStringLiteral("chosen")},
                        {QStringLiteral("p"), position},
                        {QStringLiteral("points"), player->round->questionPoints()}}));
}

void WebGame::takeWager(WebLink &link, qint64 entry)
{
    Player *player = playerOf(link);
    if (!player || kind() != Scoring::Kind::Last || player->question != m_question || m_open)
        return;
    const qint64 total = m_players.heldTotal(link.socketNumber());
    player->wager = Scoring::wager(total, entry);
    player->wagerTaken = true;
    // An entry the form does not keep (above the total) goes back in the
    // page's box as the desktop's form puts it back.
    if (const QString corrected = Wager(total).corrected(QString::number(entry)); !corrected.isEmpty())
        link.sendPage(json({{QStringLiteral("t"), QStringLiteral("wager")}, {QStringLiteral("entry"), corrected}}));
}

void WebGame::reveal(int socket, Player &player)
{
    player.revealed = true;
    const QuestionRound &round = *player.round;
    const int chosen = round.chosen();
    Scoring::Choice choice = Scoring::Choice::None;
    if (chosen != QuestionRound::none)
        choice = chosen == round.correctPosition() ? Scoring::Choice::Right : Scoring::Choice::Wrong;
    player.points = Scoring::questionPoints(kind(), choice, round.questionPoints(), player.wager);
    player.chosen = chosen;
    player.total = m_players.heldTotal(socket) + player.points;
    // As a student reports it: after the reveal, 2 to 3 seconds.
    player.reportAtMs = GameClock::elapsedMs() + GameClock::scaled(Scoring::revealMs + int(1000 * m_random.next()));
    static const char *const results[] = {"none", "right", "wrong"};
    if (player.link)
        player.link->sendPage(json({{QStringLiteral("t"), QStringLiteral("reveal")},
                                    {QStringLiteral("correct"), round.correctPosition()},
                                    {QStringLiteral("chosen"), chosen},
                                    {QStringLiteral("result"), QString::fromLatin1(results[int(choice)])},
                                    {QStringLiteral("points"), player.points},
                                    {QStringLiteral("total"), player.total}}));
    player.round.reset();
}

void WebGame::report(int socket, Player &player)
{
    // A page away at the moment (a dropped line) gets its answer in when it
    // is back within the question; a new question drops what was not sent.
    if (!player.link || !player.link->isOpen() || player.link->socketNumber() != socket)
        return;
    player.reportAtMs = -1;
    m_players.takeLinkAnswer(socket, player.total, player.points, player.chosen);
}
