#include "answerrecord.h"

#include "ansitext.h"
#include "protocol.h"

QString AnswerRecord::wireText() const
{
    // The answer message as the player sent it, as the long line has always
    // carried it.
    return Protocol::answerRecord(AnsiText::decode(Protocol::answerMessage(name, total, points)), socket);
}
