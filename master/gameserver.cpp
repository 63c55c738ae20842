#include "gameserver.h"

#include "protocol.h"

GameServer::GameServer(QObject *parent)
    : QObject(parent)
{
    m_clock.setAnswerCheck([this] { return m_players.allAnswered(); });

    connect(&m_players, &PlayerServer::joined, this,
            [this](int socket, const QString &name) {
                m_standings.addJoin(name, socket);
                if (m_journal)
                    m_journal->writePlayer({socket, name, QString(), false});
            });
    connect(&m_players, &PlayerServer::keyed, this, [this](int socket, const QString &code) {
        if (m_journal)
            m_journal->writePlayer({socket, m_players.joinedName(socket), code, false});
    });
    // A new answer or a player gone may complete the answers a standings step waits for.
    connect(&m_players, &PlayerServer::answerArrived, &m_clock, &QuestionClock::answersChanged);
    connect(&m_players, &PlayerServer::socketClosed, &m_clock, &QuestionClock::answersChanged);
    connect(&m_players, &PlayerServer::statusChanged, this, &GameServer::statusChanged);
    connect(&m_players, &PlayerServer::listLineAdded, this, &GameServer::listLineAdded);
    connect(&m_players, &PlayerServer::left, this, &GameServer::playerLeft);

    connect(&m_clock, &QuestionClock::questionDue, &m_players, &PlayerServer::sendQuestion);
    connect(&m_clock, &QuestionClock::standingsDue, this, &GameServer::standingsStep);
    connect(&m_clock, &QuestionClock::connectionCheckStopped, this,
            [this] { m_players.setConnectionCheck(false); });
    connect(&m_clock, &QuestionClock::statusChanged, this, &GameServer::statusChanged);
    connect(&m_clock, &QuestionClock::gameOver, this, &GameServer::gameOver);
    // The teacher pauses and continues on the clock.
    connect(&m_clock, &QuestionClock::changed, this, [this] {
        if (isInPlay(m_state))
            setState(m_clock.isPaused() ? GameState::Paused : GameState::Running);
    });
    connect(this, &GameServer::stateChanged, &m_players, &PlayerServer::followState);
}

void GameServer::setState(GameState state)
{
    if (state == m_state)
        return;
    m_state = state;
    emit stateChanged(state);
}

bool GameServer::listen(const QHostAddress &address, quint16 port)
{
    const bool listening = m_players.listen(address, port);
    if (listening && m_state == GameState::SetUp)
        setState(GameState::Waiting);
    return listening;
}

std::optional<quint16> GameServer::listenOnFirst(const QHostAddress &address, const QList<quint16> &ports,
                                                 QStringList *refusals)
{
    if (m_players.isListening())
        return m_players.serverPort();
    for (const quint16 port : ports) {
        if (listen(address, port))
            return m_players.serverPort();
        if (refusals)
            refusals->append(tr("port %1: %2").arg(port).arg(m_players.errorString()));
    }
    return std::nullopt;
}

void GameServer::start(const QList<PlayListQuestion> &questions, int cycleLength, int speedOffset)
{
    m_players.setConnectionCheck(true);
    m_players.setQuestionCount(int(questions.size()));
    m_results.start(questions);
    m_clock.start(questions, cycleLength, speedOffset);
    setState(GameState::Running);
}

void GameServer::resume(const GameJournal::Game &game, int cycleLength, int speedOffset)
{
    const QList<PlayListQuestion> questions = game.playList ? game.playList->questions : QList<PlayListQuestion>{};
    QHash<int, qint64> totals;
    for (const GameJournal::Step &step : game.steps)
        for (const QList<GameJournal::Counted> *list : {&step.ranked, &step.away})
            for (const GameJournal::Counted &c : *list)
                totals.insert(c.entry.socket, c.entry.total);
    QList<GameJournal::Player> players = game.players;
    std::sort(players.begin(), players.end(), [](const auto &a, const auto &b) { return a.socket < b.socket; });
    for (const GameJournal::Player &p : players) {
        m_players.addAway(p.socket, p.name, p.key, p.browser, totals.value(p.socket));
        if (game.removed.contains(p.socket))
            m_players.markRemoved(p.socket);
    }
    m_players.setConnectionCheck(true);
    m_players.setQuestionCount(int(questions.size()));
    m_results = game.results();
    m_standings.setEntries(game.standings());
    m_clock.start(questions, cycleLength, speedOffset, std::min(game.nextQuestion(), int(questions.size()) + 1));
    setState(GameState::Running);
}

bool GameServer::endGame()
{
    const bool wasRunning = isRunning();
    m_clock.stop();
    m_players.setConnectionCheck(false);
    // The player server turns every join away from now on.
    setState(GameState::Ended);
    m_players.closetcp();
    return wasRunning;
}

void GameServer::standingsStep()
{
    emit statusChanged(tr("Creating Data line"));
    const QList<AnswerRecord> answers = m_players.connectedAnswers();
    emit statusChanged(tr("Chopping up longline"));
    m_standings.take(answers, m_players.waitingPlayers());
    emit statusChanged(tr("Sorting  standings"));
    m_standings.rank();
    emit statusChanged(tr("Finished Sorting Standings"));
    emit statusChanged(tr("Sending standings to players"));
    // Built once for every player. The records go out highest total first:
    // a student reads only the first records of the line and takes its
    // leader, its winner and its top 20 from them, so in a large class the
    // line must start with the best. The players are served first; the list
    // and the results of a large class take longer than the sending.
    // A player whose first answer has not come yet (it came after the step)
    // goes out as the master lists it, with no points so far: otherwise the
    // players would count, and see, only those who had answered in time.
    m_players.sendToAll(Protocol::standingsMessage(m_standings.sentLongLine([this](int socket) {
        if (const AnswerRecord answer = m_players.answer(socket); answer.question > 0)
            return answer.wireText();
        AnswerRecord none;
        none.socket = socket;
        none.name = m_players.joinedName(socket);
        return none.name.isEmpty() ? QString() : none.wireText();
    })));
    // A player who is away for the moment is still in the game: it has its
    // points of the question in the results (0 when it did not answer), but
    // counts for the question only when its answer came.
    const int question = m_clock.currentQuestion();
    const QList<PlayerEntry> away = m_players.awayPlayers();
    const QList<PlayerEntry> listed = m_standings.entries() + away;
    // A browser player's answer says which position it chose: a browser
    // player that played the question chose none unless its answer came in time.
    for (const PlayerEntry &entry : listed) {
        if (!m_players.isLinkPlayer(entry.socket) || m_players.questionSent(entry.socket) != question)
            continue;
        const AnswerRecord answer = m_players.answer(entry.socket);
        m_results.noteChoice(question, entry.socket, answer.inTime && answer.choice ? *answer.choice : 0);
    }
    QSet<int> awaySockets;
    for (const PlayerEntry &entry : away)
        awaySockets.insert(entry.socket);
    m_results.record(question, listed, [this](int socket) { return m_players.hasAnswered(socket); }, awaySockets);
    if (m_journal)
        journalStep(question, away);
    emit listReplaced(m_standings.listLines());
    m_players.clearAnswered();
    emit questionCounted(m_clock.currentQuestion());
}

// What the step counted, as the results took it: whether each answer came in
// time, and a browser player's choice.
void GameServer::journalStep(int question, const QList<PlayerEntry> &away)
{
    GameJournal::Step step{question, {}, {}};
    const auto counted = [this, question](const PlayerEntry &entry) {
        const GameResults::Answer *answer = m_results.answer(question, entry.socket);
        const bool answered = m_players.hasAnswered(entry.socket);
        return GameJournal::Counted{entry, answered, answer && answer->browser ? answer->choice : -1};
    };
    for (const PlayerEntry &entry : m_standings.entries())
        step.ranked.append(counted(entry));
    for (const PlayerEntry &entry : away)
        step.away.append(counted(entry));
    m_journal->writeStep(step);
}

bool GameServer::sendthemessage(int socket, const QString &text, bool remove)
{
    if (remove) {
        m_standings.removeSocket(socket);
        emit listReplaced(m_standings.removalLines());
        // Also a browser player whose page is away, which could otherwise
        // come back with its token.
        m_players.markRemoved(socket);
        if (m_journal)
            m_journal->writeRemoved(socket);
    }
    return m_players.sendTo(socket, Protocol::playerMessage(text, remove));
}

void GameServer::playerLeft(int socket)
{
    // Before the start the list shows who is there; once the game runs, the
    // next standings step leaves out whoever is gone.
    if (isRunning())
        return;
    if (!m_standings.removeSocket(socket))
        return;
    QStringList lines;
    for (const PlayerEntry &entry : m_standings.entries())
        lines.append(entry.name + PlayerServer::tr(" has joined the game"));
    emit listReplaced(lines);
}
