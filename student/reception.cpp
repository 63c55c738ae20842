#include "reception.h"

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
        m_standingsAfterQuestion = m_questionSequence;
        emit standingsArrived();
        break;
    case Protocol::Kind::PlayerMessage:
        emit playerMessage(messageText(message.body, message.removed), message.removed);
        break;
    default:
        break;
    }
}

QList<Protocol::StandingRecord> Reception::chopupdata(const QString &message)
{
    return Protocol::chopLongLine(message.mid(12), maxStandings);
}

QString Reception::messageText(const QString &teacherText, bool removed)
{
    return removed ? teacherText + QStringLiteral("\r\nYou are being removed from the game") : teacherText;
}
