// general.txt and speed.txt as the student reads them when the game begins
// (the two split at the first zero byte), then the first questions of that
// play list played through on the game screen's engine: shown, answered with
// the strip the control byte names, revealed, followed by standings.
#include "fuzzsupport.h"

#include "networkgame.h"
#include "paths.h"
#include "protocol.h"
#include "randomsource.h"
#include "reception.h"
#include "textmeasure.h"

#include <algorithm>

namespace {

class PlainMeasure : public TextMeasure
{
public:
    double width(const QString &text, double pointSize, bool) const override { return text.size() * pointSize * 10; }
    double height(double pointSize, bool) const override { return pointSize * 20; }
};

constexpr int kQuestionsPlayed = 3;
constexpr int kTicksPerQuestion = 700;     // 70 s of game time: more than any question takes
constexpr int kStandingsAtTick = 450;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    Fuzz::Input input(data, size);
    const std::uint8_t control = input.byte();
    const QByteArray rest = input.rest();
    const qsizetype cut = rest.indexOf('\0');
    const QString folder = Fuzz::scratchFolder();
    Fuzz::writeScratchFile(QStringLiteral("gamedata/game1/general.txt"), cut < 0 ? rest : rest.left(cut));
    Fuzz::writeScratchFile(QStringLiteral("gamedata/game1/speed.txt"), cut < 0 ? QByteArray(" 2000 ") : rest.mid(cut + 1));

    static RandomSource random;
    random.useSequence({0.1, 0.5, 0.9, 0.3, 0.7});
    PlainMeasure measure;
    Reception reception;
    NetworkGame game(reception, random, measure);
    QString error;
    if (!game.load(folder, Paths::slotFolder(folder, 1), QStringLiteral("Fuzzer"), &error)) {
        FUZZ_CHECK(!error.isEmpty());
        return 0;
    }
    FUZZ_CHECK(game.numQuestions() > 0);
    game.begin();
    const int played = std::min(game.numQuestions(), kQuestionsPlayed);
    for (int question = 1; question <= played; ++question) {
        reception.messageArrived(QString::fromLatin1(Protocol::questionMessage(question)));
        for (int tick = 0; tick < kTicksPerQuestion; ++tick) {
            if (tick == kStandingsAtTick)
                reception.messageArrived(QStringLiteral("StandsAnswerFuzzer/10/10/1/*Other/5/5/2/*done"));
            if (game.phase() == NetworkGame::Phase::Wager)
                game.wagerDone(control >> 4);
            if (game.phase() == NetworkGame::Phase::Answering && tick % 50 == 0)
                game.stripClicked(control % 5);
            game.tick();
        }
    }
    return 0;
}
