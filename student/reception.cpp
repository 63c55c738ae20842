/*
 * Decodes each text with Protocol::fromMaster and turns it into stored state or a signal. Each
 * question or standings message bumps a sequence counter, so screens can compare counters to see
 * what arrived since they last looked. Player messages are split into turn-away texts and shown
 * messages. shownText() maps the master's fixed English texts to this program's translations.
 */
#include "reception.h"

#include "namefilter.h"

#include <QRegularExpression>

namespace {

// How the master tells a player that the name is taken.
const QRegularExpression &takenName()
{
    // Anchored at both ends, and DotMatchesEverything lets the captured name contain a line break.
    static const QRegularExpression taken(QStringLiteral("^The name (.*) is taken in this game$"),
                                          QRegularExpression::DotMatchesEverythingOption);
    return taken;
}

}  // namespace

Reception::Reception(QObject *parent)
    : QObject(parent)
{
}

void Reception::messageArrived(const QString &text)
{
    const Protocol::Message message = Protocol::fromMaster(text);
    switch (message.kind) {
    case Protocol::Kind::End:
        emit endOfGame();
        break;
    case Protocol::Kind::Question:
        m_questionNumber = message.question;
        ++m_questionSequence;
        emit questionArrived(m_questionNumber);
        break;
    case Protocol::Kind::Standings:
        m_standings = chopupdata(text);
        ++m_standingsSequence;
        // Records how many questions had arrived, which ties these standings to a question even if
        // the screen reads them late.
        m_standingsAfterQuestion = m_questionSequence;
        emit standingsArrived();
        break;
    case Protocol::Kind::Rejoined:
        // A rejoin reply that is not well formed is dropped without a signal.
        if (message.wellFormed)
            emit rejoined(message.total);
        break;
    case Protocol::Kind::PlayerMessage:
        // Only a removal whose text is a turn-away becomes turnedAway. "Sorry, this game is over"
        // is not one, so it arrives as a player message with the removal notice added.
        if (message.removed && turnsAway(message.body))
            emit turnedAway(shownText(message.body));
        else
            emit playerMessage(messageText(message.body, message.removed), message.removed);
        break;
    default:
        break;
    }
}

QList<Protocol::StandingRecord> Reception::chopupdata(const QString &message)
{
    // mid(12) skips the 12-letter "StandsAnswer" prefix; records beyond maxStandings (50) are
    // dropped.
    return Protocol::chopLongLine(message.mid(12), maxStandings);
}

QString Reception::messageText(const QString &teacherText, bool removed)
{
    const QString shown = shownText(teacherText);
    // A removal adds a CRLF and the removal notice below the teacher's text.
    return removed ? shown + QStringLiteral("\r\n") + tr("You are being removed from the game") : shown;
}

bool Reception::turnsAway(const QString &teacherText)
{
    if (teacherText == QLatin1String("Sorry, this game is full"))
        return true;
    for (const NameFilter::Refusal why : {NameFilter::Refusal::Length, NameFilter::Refusal::Separator,
                                          NameFilter::Refusal::Character, NameFilter::Refusal::Word})
        if (teacherText == QLatin1String(NameFilter::refusalSource(why)))
            return true;
    // The taken-name pattern is tried last, after the exact texts.
    return takenName().match(teacherText).hasMatch();
}

QString Reception::shownText(const QString &teacherText)
{
    // The master turns a player away with these English texts (a full or
    // ended game, a taken or refused name); they keep their bytes on the
    // wire and are shown in the student's own language.
    // Anything else the teacher typed is shown as sent.
    if (teacherText == QLatin1String("Sorry, this game is full"))
        return tr("Sorry, this game is full");
    if (teacherText == QLatin1String("Sorry, this game is over"))
        return tr("Sorry, this game is over");
    for (const NameFilter::Refusal why : {NameFilter::Refusal::Length, NameFilter::Refusal::Separator,
                                          NameFilter::Refusal::Character, NameFilter::Refusal::Word})
        if (teacherText == QLatin1String(NameFilter::refusalSource(why)))
            return NameFilter::refusalMessage(why);
    const QRegularExpressionMatch match = takenName().match(teacherText);
    if (match.hasMatch())
        return tr("The name %1 is taken in this game").arg(match.captured(1));
    return teacherText;
}
