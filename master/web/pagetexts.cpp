/*
 * Holds the fixed table of every text the page shows. Each entry pairs a context string with its
 * source text, and the source is wrapped in QT_TRANSLATE_NOOP or QT_TRANSLATE_NOOP3 under the same
 * context so lupdate collects it into the catalogues. The macros leave the English text unchanged
 * at run time, and all() hands out the whole table. A translation is found by context, source and
 * comment together, so each must match the catalogue exactly. That includes the trailing "\n" of
 * "Waiting for the next question\n" and the spaces around " of " and "Question # ". The context
 * written in each entry must equal the macro's first argument, or the entry is looked up under a
 * context lupdate never filed it in. QT_TRANSLATE_NOOP gets an empty comment, while
 * QT_TRANSLATE_NOOP3 expands to the source with its disambiguation. That is how the two
 * NetworkGame "Ready" entries stay apart: one has the comment "Get Ready", the other has none.
 */
#include "pagetexts.h"

#include <QtGlobal>

namespace {

// lupdate reads the texts from here; each line names its context twice, once
// for the page and once for lupdate.
const PageTexts::Text texts[] = {
    // The page's own.
    {"WebPage", {QT_TRANSLATE_NOOP("WebPage", "Join the game"), ""}},
    {"WebPage", {QT_TRANSLATE_NOOP("WebPage", "Question"), ""}},
    {"WebPage", {QT_TRANSLATE_NOOP("WebPage", "This is the last Question!"), ""}},
    {"WebPage", {QT_TRANSLATE_NOOP("WebPage", "The game cannot be reached"), ""}},
    {"WebPage", {QT_TRANSLATE_NOOP("WebPage", "Connection lost - reconnecting"), ""}},
    {"WebPage", {QT_TRANSLATE_NOOP("WebPage", "End of game"), ""}},
    {"WebPage", {QT_TRANSLATE_NOOP("WebPage", "You are playing in another window"), ""}},
    {"WebPage", {QT_TRANSLATE_NOOP("WebPage", "Waiting for the next question\n"), ""}},
    {"WebPage", {QT_TRANSLATE_NOOP("WebPage", "Please join the game again"), ""}},
    {"WebPage", {QT_TRANSLATE_NOOP("WebPage", "You have been removed from the game"), ""}},
    {"WebPage", {QT_TRANSLATE_NOOP("WebPage", "Rejoining the game"), ""}},
    {"WebPage", {QT_TRANSLATE_NOOP("WebPage", "Your rank: %1 of %2"), ""}},
    {"WebPage", {QT_TRANSLATE_NOOP("WebPage", "Correct answer: %1, %2. Total Points: %3"), ""}},
    // The desktop student's join form and game screen.
    {"Form1", {QT_TRANSLATE_NOOP("Form1", "Please enter your name"), ""}},
    {"student", {QT_TRANSLATE_NOOP("student", "Point Counter"), ""}},
    {"student", {QT_TRANSLATE_NOOP("student", "Possible Points"), ""}},
    {"student", {QT_TRANSLATE_NOOP("student", "Your Answer"), ""}},
    {"student", {QT_TRANSLATE_NOOP("student", "Total Points"), ""}},
    {"GameScreenEngine", {QT_TRANSLATE_NOOP("GameScreenEngine", "(press 'H' to hide)"), ""}},
    {"GameScreenEngine", {QT_TRANSLATE_NOOP("GameScreenEngine", "Not this time"), ""}},
    {"GameScreenEngine", {QT_TRANSLATE_NOOP("GameScreenEngine", "Incorrect"), ""}},
    {"GameScreenEngine", {QT_TRANSLATE_NOOP("GameScreenEngine", "Ooops"), ""}},
    {"GameScreenEngine", {QT_TRANSLATE_NOOP("GameScreenEngine", "No answer"), ""}},
    {"GameScreenEngine", {QT_TRANSLATE_NOOP("GameScreenEngine", "Total Points: %1"), ""}},
    {"GameScreenEngine", {QT_TRANSLATE_NOOP("GameScreenEngine", "You are number %1 of %2 with %3 points."), ""}},
    {"GameScreenEngine", {QT_TRANSLATE_NOOP("GameScreenEngine", "Your total: %1 points."), ""}},
    {"NetworkGame", {QT_TRANSLATE_NOOP("NetworkGame", "Question # "), ""}},
    {"NetworkGame", {QT_TRANSLATE_NOOP("NetworkGame", " of "), ""}},
    {"NetworkGame", {QT_TRANSLATE_NOOP("NetworkGame", "You were correct"), ""}},
    {"NetworkGame", {QT_TRANSLATE_NOOP("NetworkGame", "Standings"), ""}},
    {"NetworkGame", {QT_TRANSLATE_NOOP("NetworkGame", "YOU"), ""}},
    // The countdown words.
    {"NetworkGame", {QT_TRANSLATE_NOOP("NetworkGame", "Next"), ""}},
    {"NetworkGame", {QT_TRANSLATE_NOOP("NetworkGame", "Question"), ""}},
    {"NetworkGame", {QT_TRANSLATE_NOOP("NetworkGame", "Get"), ""}},
    {"NetworkGame", QT_TRANSLATE_NOOP3("NetworkGame", "Ready", "Get Ready")},
    {"NetworkGame", {QT_TRANSLATE_NOOP("NetworkGame", "Ready"), ""}},
    {"NetworkGame", {QT_TRANSLATE_NOOP("NetworkGame", "Set"), ""}},
    {"NetworkGame", {QT_TRANSLATE_NOOP("NetworkGame", "Go"), ""}},
    {"NetworkGame", {QT_TRANSLATE_NOOP("NetworkGame", "Super"), ""}},
    {"NetworkGame", {QT_TRANSLATE_NOOP("NetworkGame", "Countdown"), ""}},
    {"NetworkGame", {QT_TRANSLATE_NOOP("NetworkGame", "Round"), ""}},
    // The standings box.
    {"StandingsBox", {QT_TRANSLATE_NOOP("StandingsBox", "Player"), ""}},
    {"StandingsBox", {QT_TRANSLATE_NOOP("StandingsBox", "Points"), ""}},
    {"StandingsBox", {QT_TRANSLATE_NOOP("StandingsBox", "Total"), ""}},
    {"StandingsBox", {QT_TRANSLATE_NOOP("StandingsBox", "Standings - Top 20! ("), ""}},
    {"StandingsBox", {QT_TRANSLATE_NOOP("StandingsBox", " players)"), ""}},
    // The seven announcements and the banner.
    {"AnnouncementEffect", {QT_TRANSLATE_NOOP("AnnouncementEffect", "DO OR DIE!"), ""}},
    {"AnnouncementEffect", {QT_TRANSLATE_NOOP("AnnouncementEffect", "The New Leader"), ""}},
    {"AnnouncementEffect", {QT_TRANSLATE_NOOP("AnnouncementEffect", "Takes the Lead!"), ""}},
    {"AnnouncementEffect", {QT_TRANSLATE_NOOP("AnnouncementEffect", "Takes The Lead"), ""}},
    {"AnnouncementEffect", {QT_TRANSLATE_NOOP("AnnouncementEffect", "The"), ""}},
    {"AnnouncementEffect", {QT_TRANSLATE_NOOP("AnnouncementEffect", "Leader"), ""}},
    {"AnnouncementEffect", {QT_TRANSLATE_NOOP("AnnouncementEffect", "is"), ""}},
    {"AnnouncementEffect", {QT_TRANSLATE_NOOP("AnnouncementEffect", "Is The Leader"), ""}},
    {"AnnouncementEffect", {QT_TRANSLATE_NOOP("AnnouncementEffect", "The Winner is"), ""}},
    {"AnnouncementEffect", {QT_TRANSLATE_NOOP("AnnouncementEffect", "The New Leader %1 Takes the Lead!"), ""}},
    {"AnnouncementEffect", {QT_TRANSLATE_NOOP("AnnouncementEffect", "%1 Takes The Lead"), ""}},
    {"AnnouncementEffect", {QT_TRANSLATE_NOOP("AnnouncementEffect", "The Leader is %1"), ""}},
    {"AnnouncementEffect", {QT_TRANSLATE_NOOP("AnnouncementEffect", "%1 Is The Leader"), ""}},
    {"AnnouncementEffect", {QT_TRANSLATE_NOOP("AnnouncementEffect", "The Winner is %1"), ""}},
    // The wager form.
    {"lastquestion", {QT_TRANSLATE_NOOP("lastquestion", "Do - OR - Die"), ""}},
    {"Wager", {QT_TRANSLATE_NOOP("Wager", "Enter Your Wager"), ""}},
    {"Wager", {QT_TRANSLATE_NOOP("Wager", "You do not have enough points"), ""}},
    // The master's messages, which cross the wire in English.
    {"Reception", {QT_TRANSLATE_NOOP("Reception", "You are being removed from the game"), ""}},
    {"Reception", {QT_TRANSLATE_NOOP("Reception", "Sorry, this game is full"), ""}},
    {"Reception", {QT_TRANSLATE_NOOP("Reception", "Sorry, this game is over"), ""}},
    {"Reception", {QT_TRANSLATE_NOOP("Reception", "The name %1 is taken in this game"), ""}},
    {"NameFilter", {QT_TRANSLATE_NOOP("NameFilter", "A name has 3 to 15 characters. Please choose another name."), ""}},
    {"NameFilter", {QT_TRANSLATE_NOOP("NameFilter", "A name cannot hold * or /. Please choose another name."), ""}},
    {"NameFilter", {QT_TRANSLATE_NOOP("NameFilter", "This name holds a character that cannot be used. Please choose another name."), ""}},
    {"NameFilter", {QT_TRANSLATE_NOOP("NameFilter", "This name cannot be used. Please choose another name."), ""}},
};

}  // namespace

// The span takes its length from the array type, so adding an entry to the table needs no change
// here. The array has static storage, so the span stays valid for the whole run.
std::span<const PageTexts::Text> PageTexts::all()
{
    return texts;
}
