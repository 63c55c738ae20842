/*
 * Builds the timed animations of the announcement box as lists of DrawOps. A factory (leader,
 * countdown or doOrDie) runs the private constructor, which fixes the last tick from the kind. The
 * factory then fills in the names, substitutes placeholders and draws every random number the
 * effect needs, so later frames depend only on the tick. frame() bounds the tick, passes it
 * through kindFrame to the one method for that kind, and strips text ops whose text is empty. Box
 * turns a width, a height and a TextMeasure into centred coordinates, and words() gives the same
 * announcement as one string.
 */
#include "announcementeffect.h"

#include "randomsource.h"
#include "textmeasure.h"

#include <QCoreApplication>

// Substituted by leader(): an empty leader replaces both the leader and the previous name, and the
// third name fills an empty winner and, for new-leader effect C, an empty previous name.
const QString AnnouncementEffect::placeholderLeader = QStringLiteral("Oswin Hale");
const QString AnnouncementEffect::placeholderPrevious = QStringLiteral("Quentin Marsh");
const QString AnnouncementEffect::placeholderOther = QStringLiteral("Tamsin Reed");

namespace {

// Point size of the main text in every effect, except same-leader C's growing name and the
// 18-point closing and banner texts.
constexpr double bigText = 24;

// Inclusive at both ends: within(9, 1, 9) is true and within(10, 1, 9) is false.
bool within(int tick, int first, int last)
{
    return tick >= first && tick <= last;
}

// Centred means x = (box width - text width) / 2, y = (box height - height of "T") / 2.
struct Box {
    double width;
    double height;
    const TextMeasure &measure;

    double centredX(const QString &text, double size) const { return (width - measure.width(text, size)) / 2; }
    double centredY(double size) const { return (height - measure.height(size)) / 2; }
    // The y of the first line: one text height down from the top of the box.
    double topLine(double size) const { return measure.height(size); }
    DrawOp centred(const QString &text, double size, Rgb colour) const
    {
        return DrawOp::drawText(text, centredX(text, size), centredY(size), size, colour);
    }
    // Lined up as if the text ended in "!", as the closing words are.
    DrawOp closing(const QString &text, double y, double size) const
    {
        // The '!' is only measured, not drawn, so the words sit half a '!' width left of their own
        // centre.
        return DrawOp::drawText(text, centredX(text + QLatin1Char('!'), size), y, size, Colours::yellow);
    }
};

// Returns go1 to its normal top, width and height; the effects that end with it emit it on their
// last tick.
DrawOp placeNormal()
{
    return DrawOp::place(AnnouncementEffect::normalTop, AnnouncementEffect::normalWidth,
                         AnnouncementEffect::normalHeight);
}

}  // namespace

// Last ticks per kind: 66 for new-leader A, 65 for same-leader A, 22 for the countdown, 11 for the
// banner and 56 for every other kind; frame() draws nothing past it.
AnnouncementEffect::AnnouncementEffect(Kind kind)
    : m_kind(kind)
{
    switch (kind) {
    case Kind::NewLeaderA:
        m_lastTick = 66;
        break;
    case Kind::SameLeaderA:
        m_lastTick = 65;
        break;
    case Kind::Countdown:
        m_lastTick = 22;
        break;
    case Kind::DoOrDie:
        m_lastTick = 11;
        break;
    default:
        m_lastTick = 56;
        break;
    }
}

QString AnnouncementEffect::words() const
{
    switch (m_kind) {
    case Kind::NewLeaderA:
        return QCoreApplication::translate("AnnouncementEffect", "The New Leader %1 Takes the Lead!").arg(m_leader);
    case Kind::NewLeaderB:
    case Kind::NewLeaderC:
        return QCoreApplication::translate("AnnouncementEffect", "%1 Takes The Lead").arg(m_leader);
    case Kind::SameLeaderA:
        return QCoreApplication::translate("AnnouncementEffect", "The Leader is %1").arg(m_leader);
    case Kind::SameLeaderB:
    case Kind::SameLeaderC:
        return QCoreApplication::translate("AnnouncementEffect", "%1 Is The Leader").arg(m_leader);
    case Kind::Winner:
        return QCoreApplication::translate("AnnouncementEffect", "The Winner is %1").arg(m_winner);
    // Empty countdown words are skipped, so the words A, empty, B read "A B".
    case Kind::Countdown: {
        QStringList shown;
        for (const QString &word : m_words)
            if (!word.isEmpty())
                shown << word;
        return shown.join(QLatin1Char(' '));
    }
    case Kind::DoOrDie:
        return QCoreApplication::translate("AnnouncementEffect", "DO OR DIE!");
    }
    return {};
}

// Pick 1 gives A, 2 gives B, and any other value, 0 or 4 included, gives C.
AnnouncementEffect::Kind AnnouncementEffect::newLeaderKind(int pick)
{
    return pick == 1 ? Kind::NewLeaderA : pick == 2 ? Kind::NewLeaderB : Kind::NewLeaderC;
}

// Same mapping as newLeaderKind, onto the same-leader kinds.
AnnouncementEffect::Kind AnnouncementEffect::sameLeaderKind(int pick)
{
    return pick == 1 ? Kind::SameLeaderA : pick == 2 ? Kind::SameLeaderB : Kind::SameLeaderC;
}

AnnouncementEffect AnnouncementEffect::leader(Kind kind, const QString &leader, const QString &previous,
                                              const QString &winner, RandomSource &random)
{
    AnnouncementEffect effect(kind);
    effect.m_leader = leader;
    effect.m_previous = previous;
    // The winner is set before the leader check, so an empty winner gets the placeholder whatever
    // the leader is.
    effect.m_winner = winner.isEmpty() ? placeholderOther : winner;
    // An empty leader also discards any previous name passed with it.
    if (leader.isEmpty()) {
        effect.m_leader = placeholderLeader;
        effect.m_previous = placeholderPrevious;
    }
    switch (kind) {
    case Kind::NewLeaderA:
        // With no previous leader, the moving name in effect A is the new leader's own.
        if (effect.m_previous.isEmpty())
            effect.m_previous = effect.m_leader;
        // One step after each of at most 19 drawings, from 0 to 349.
        for (int i = 0; i < 19; ++i)
            effect.m_steps << int(350 * random.next());
        break;
    case Kind::NewLeaderB:
        // Effect B enlarges the box to 6000 by 3000; its first frame places the box at that size
        // and its last frame restores the normal place.
        effect.m_width = 6000;
        effect.m_height = 3000;
        // Only the first 19 letters get a place, one for each of the ticks 11 to 29 that draw
        // letters.
        for (qsizetype i = 0; i < effect.m_leader.size() && i < 19; ++i) {
            // Scaled by one more than the width and height, so that with next() below 1 the
            // truncated coordinates can reach the full width and height.
            const int x = int((effect.m_width + 1) * random.next());
            const int y = int((effect.m_height + 1) * random.next());
            effect.m_letterPlaces.append({x, y});
        }
        break;
    case Kind::NewLeaderC:
        if (effect.m_previous.isEmpty())
            effect.m_previous = placeholderOther;
        break;
    case Kind::SameLeaderB: {
        // At most maxLetters (15) letters take part, and each is paired with its 1-based home
        // position before the shuffle.
        const QString name = effect.m_leader.left(maxLetters);
        for (qsizetype i = 0; i < name.size(); ++i)
            effect.m_shuffled.append({name[i], int(i + 1)});
        const int count = int(effect.m_shuffled.size());
        // Each index is swapped with a random one; pick(count) counts from 1, hence the - 1. An
        // empty name skips the loop, so pick(0) is never called.
        for (int i = 0; i < count; ++i)
            std::swap(effect.m_shuffled[i], effect.m_shuffled[random.pick(count) - 1]);
        break;
    }
    default:
        break;
    }
    return effect;
}

AnnouncementEffect AnnouncementEffect::countdown(const QStringList &words)
{
    AnnouncementEffect effect(Kind::Countdown);
    effect.m_words = words;
    // Padded to three so countdownWords can read indexes 0 to 2; words past the third are kept but
    // never drawn.
    while (effect.m_words.size() < 3)
        effect.m_words << QString();
    return effect;
}

AnnouncementEffect AnnouncementEffect::doOrDie()
{
    return AnnouncementEffect(Kind::DoOrDie);
}

DrawOps AnnouncementEffect::frame(int tick, const TextMeasure &measure) const
{
    // Tick 0, negative ticks and ticks past lastTick() give an empty list.
    if (tick < 1 || tick > m_lastTick)
        return {};
    // The filter runs after the kind's method, so a frame's clear and show ops stay even when its
    // text is removed.
    DrawOps ops = kindFrame(tick, measure);
    // An empty name draws nothing.
    ops.removeIf([](const DrawOp &op) { return op.kind == DrawOp::Kind::Text && op.text.isEmpty(); });
    return ops;
}

DrawOps AnnouncementEffect::kindFrame(int tick, const TextMeasure &measure) const
{
    switch (m_kind) {
    case Kind::NewLeaderA:
        return newLeaderA(tick, measure);
    case Kind::NewLeaderB:
        return newLeaderB(tick, measure);
    case Kind::NewLeaderC:
        return newLeaderC(tick, measure);
    case Kind::SameLeaderA:
        return sameLeaderA(tick, measure);
    case Kind::SameLeaderB:
        return sameLeaderB(tick, measure);
    case Kind::SameLeaderC:
        return sameLeaderC(tick, measure);
    case Kind::Winner:
        return winner(tick, measure);
    case Kind::Countdown:
        return countdownWords(tick, measure);
    case Kind::DoOrDie:
        return banner(tick, measure);
    }
    return {};
}

DrawOps AnnouncementEffect::newLeaderA(int tick, const TextMeasure &measure) const
{
    // Every frame of A opens with a clear, so only the current text is visible; ticks 10, 30, 35,
    // 45 and 55 to 65 leave the box empty.
    const Box box{m_width, m_height, measure};
    DrawOps ops{DrawOp::clear()};
    if (tick == 1)
        ops << DrawOp::show();
    // Tick 66 ends with only the clear and the hide.
    if (tick == m_lastTick)
        return ops << DrawOp::hide();
    const double top = box.topLine(bigText);
    if (within(tick, 1, 9)) {
        ops << DrawOp::drawText(QCoreApplication::translate("AnnouncementEffect", "The New Leader"), 1000, 400, bigText, Colours::yellow);
    } else if (within(tick, 11, 29)) {
        // The old leader's name moves right by a random step after each drawing.
        double x = 10;
        // x is rebuilt from tick 11 on every call, adding the step of each earlier tick while the
        // name is still left of width - 100 (5315). With steps 100 and 200, tick 13 draws at 310.
        // Step indexes reach 17 at tick 29, inside the 19 drawn.
        for (int t = 11; t < tick; ++t)
            if (x < m_width - 100)
                x += m_steps[t - 11];
        // Once x passes that limit the name stops moving and is no longer drawn for the rest of
        // ticks 11 to 29.
        if (x < m_width - 100)
            ops << DrawOp::drawText(m_previous, x, top, bigText, Colours::yellow);
    } else if (within(tick, 31, 34)) {
        ops << DrawOp::drawText(m_previous, box.centredX(m_previous, bigText), top, bigText, Colours::yellow);
    } else if (within(tick, 36, 44)) {
        ops << DrawOp::drawText(m_leader, box.centredX(m_leader, bigText), top, bigText, Colours::yellow);
    } else if (within(tick, 46, 54)) {
        const QString words = QCoreApplication::translate("AnnouncementEffect", "Takes the Lead!");
        ops << DrawOp::drawText(words, box.centredX(words, bigText), top, bigText, Colours::yellow);
    }
    return ops;
}

DrawOps AnnouncementEffect::newLeaderB(int tick, const TextMeasure &measure) const
{
    const Box box{m_width, m_height, measure};
    // B clears only on ticks 10, 30, 44 and 45, so the letters of ticks 11 to 29 pile up into the
    // scattered name, and the previous name is redrawn in place on ticks 2 to 9.
    if (tick == 1)
        return {DrawOp::hideBoxes(), DrawOp::place(1500, m_width, m_height), DrawOp::show()};
    if (within(tick, 2, 9))
        return {box.centred(m_previous, bigText, Colours::white)};
    if (tick == 10 || tick == 30 || tick == 44)
        return {DrawOp::clear()};
    if (within(tick, 11, 29)) {
        const int letter = tick - 11;
        // Names shorter than 19 letters leave the later letter ticks empty.
        if (letter >= m_leader.size() || letter >= m_letterPlaces.size())
            return {};
        const auto [x, y] = m_letterPlaces[letter];
        return {DrawOp::drawText(m_leader.mid(letter, 1), x, y, bigText, Colours::white)};
    }
    if (within(tick, 32, 39))
        return {box.centred(m_leader, bigText, Colours::white)};
    if (tick == 45)
        return {DrawOp::clear(), box.closing(QCoreApplication::translate("AnnouncementEffect", "Takes The Lead"), box.centredY(bigText), bigText)};
    if (tick == m_lastTick)
        return {DrawOp::hide(), placeNormal()};
    return {};
}

DrawOps AnnouncementEffect::newLeaderC(int tick, const TextMeasure &measure) const
{
    const Box box{m_width, m_height, measure};
    if (tick == 1)
        return {DrawOp::clear(), DrawOp::show()};
    if (within(tick, 2, 19)) {
        // The previous name darkens from 255 at tick 2 to 51 at tick 19 and is drawn over itself
        // without a clear.
        const int grey = 255 - 12 * (tick - 2);
        return {box.centred(m_previous, bigText, Rgb{grey, grey, grey})};
    }
    if (tick == 21)
        return {DrawOp::clear()};
    if (within(tick, 22, 40)) {
        // The leader brightens from 39 at tick 22 to 255 at tick 40.
        const int grey = 39 + 12 * (tick - 22);
        return {box.centred(m_leader, bigText, Rgb{grey, grey, grey})};
    }
    if (tick == 41)
        return {DrawOp::clear(), box.closing(QCoreApplication::translate("AnnouncementEffect", "Takes The Lead"), box.centredY(bigText), bigText)};
    if (tick == m_lastTick)
        return {DrawOp::hide(), placeNormal()};
    return {};
}

DrawOps AnnouncementEffect::sameLeaderA(int tick, const TextMeasure &measure) const
{
    const Box box{m_width, m_height, measure};
    const double y = box.centredY(bigText);
    // The width of "T" is the column unit: "Leader" starts 4 columns after "The" and "is" starts
    // 10 columns after it.
    const double t = measure.width(QStringLiteral("T"), bigText);
    DrawOps ops;
    if (tick == 1)
        ops << DrawOp::show();
    // Nothing is cleared between ticks 1 and 33, so the words and dots build one line; the dots at
    // ticks 31, 32 and 33 land 13, 14 and 15 columns in. Tick 44 clears and shows the leader
    // alone.
    if (within(tick, 1, 9))
        ops << DrawOp::drawText(QCoreApplication::translate("AnnouncementEffect", "The"), 100, y, bigText, Colours::yellow);
    else if (within(tick, 12, 19))
        ops << DrawOp::drawText(QCoreApplication::translate("AnnouncementEffect", "Leader"), 100 + 4 * t, y, bigText, Colours::yellow);
    else if (within(tick, 21, 29))
        ops << DrawOp::drawText(QCoreApplication::translate("AnnouncementEffect", "is"), 100 + 10 * t, y, bigText, Colours::yellow);
    else if (within(tick, 31, 33))
        ops << DrawOp::drawText(QStringLiteral("."), 100 + (tick - 18) * t, y, bigText, Colours::yellow);
    else if (tick == 44)
        ops << DrawOp::clear() << box.centred(m_leader, bigText, Colours::yellow);
    else if (tick == m_lastTick)
        ops << DrawOp::hide();
    return ops;
}

// Replays a bubble sort on the home positions, stopping after passes passes or count - 1,
// whichever is smaller: 0 gives the shuffled order and count - 1 the name itself. Homes 3, 1, 2
// become 1, 2, 3 in one pass, as 3 swaps past 1 and then past 2.
QString AnnouncementEffect::unscrambled(int passes) const
{
    QList<std::pair<QChar, int>> letters = m_shuffled;
    const int count = int(letters.size());
    // Pass k bubbles over the first count - k letters, as a bubble sort does.
    for (int pass = 1; pass <= passes && pass < count; ++pass) {
        const int reach = count - pass;
        for (int j = 0; j < reach; ++j)
            if (letters[j + 1].second < letters[j].second)
                std::swap(letters[j], letters[j + 1]);
    }
    QString text;
    for (const auto &letter : letters)
        text += letter.first;
    return text;
}

DrawOps AnnouncementEffect::sameLeaderB(int tick, const TextMeasure &measure) const
{
    const Box box{m_width, m_height, measure};
    // Ticks 1 to 4 show the full shuffle and tick 5 adds nothing. Ticks 6 to letters + 4 add one
    // pass each, so the last of them, pass letters - 1, spells the name; 15 letters finish at tick
    // 19. One-letter names skip this range.
    const int letters = int(m_shuffled.size());
    DrawOps ops;
    if (tick == 1)
        ops << DrawOp::hideBoxes() << DrawOp::show() << DrawOp::clear();
    if (within(tick, 1, 4))
        ops << box.centred(unscrambled(0), bigText, Colours::white);
    else if (within(tick, 6, letters + 4))
        ops << DrawOp::clear() << box.centred(unscrambled(tick - 5), bigText, Colours::white);
    else if (within(tick, 46, 55))
        ops << DrawOp::clear() << box.closing(QCoreApplication::translate("AnnouncementEffect", "Is The Leader"), box.topLine(bigText), bigText);
    else if (tick == m_lastTick)
        ops << DrawOp::hide();
    return ops;
}

DrawOps AnnouncementEffect::sameLeaderC(int tick, const TextMeasure &measure) const
{
    const Box box{m_width, m_height, measure};
    // The name grows from 14 to 22 points, shrinks back to 14, then grows to 30.
    int size = 0;
    // Tick 4 gives 15 and tick 11 gives 22; tick 12 gives 21 and tick 19 gives 14; tick 21 gives
    // 15 and tick 36 gives 30. A size of 0 means no name on this tick.
    if (within(tick, 4, 11))
        size = 14 + (tick - 3);
    else if (within(tick, 12, 19))
        size = 22 - (tick - 11);
    else if (within(tick, 21, 36))
        size = 14 + (tick - 20);
    if (tick == 1)
        return {DrawOp::hideBoxes(), DrawOp::show()};
    if (size > 0)
        return {DrawOp::clear(), box.centred(m_leader, size, Colours::yellow)};
    // The closing words are smaller, at 18 points, one line down from the top.
    if (tick == 45)
        return {DrawOp::clear(), box.closing(QCoreApplication::translate("AnnouncementEffect", "Is The Leader"), box.topLine(18), 18)};
    if (tick == m_lastTick)
        return {DrawOp::hide()};
    return {};
}

DrawOps AnnouncementEffect::winner(int tick, const TextMeasure &measure) const
{
    const Box box{m_width, m_height, measure};
    if (tick == 1)
        return {DrawOp::show(), DrawOp::clear(), box.centred(QCoreApplication::translate("AnnouncementEffect", "The Winner is"), bigText, Colours::white)};
    if (within(tick, 16, 29)) {
        // level runs from 15 at tick 16 to 210 at tick 29, so the name moves from (15, 15, 240)
        // toward (210, 210, 45).
        const int level = 15 * (tick - 15);
        return {DrawOp::clear(), box.centred(m_winner, bigText, Rgb{level, level, 255 - level})};
    }
    if (tick == m_lastTick)
        return {DrawOp::hide(), placeNormal()};
    return {};
}

DrawOps AnnouncementEffect::countdownWords(int tick, const TextMeasure &measure) const
{
    const Box box{m_width, m_height, measure};
    // Each word clears the one before; for an empty word, frame() drops the text op and only the
    // cleared box remains.
    if (tick == 1)
        return {DrawOp::show(), DrawOp::clear(), box.centred(m_words[0], bigText, Colours::white)};
    if (tick == 6)
        return {DrawOp::clear(), box.centred(m_words[1], bigText, Colours::white)};
    if (tick == 12)
        return {DrawOp::clear(), box.centred(m_words[2], bigText, Colours::white)};
    if (tick == m_lastTick)
        return {DrawOp::hide()};
    return {};
}

DrawOps AnnouncementEffect::banner(int tick, const TextMeasure &measure) const
{
    const Box box{m_width, m_height, measure};
    // The banner stays from tick 1 until the hide at tick 11.
    if (tick == 1)
        return {DrawOp::show(), DrawOp::clear(), box.centred(QCoreApplication::translate("AnnouncementEffect", "DO OR DIE!"), 18, Colours::white)};
    if (tick == m_lastTick)
        return {DrawOp::hide()};
    return {};
}
