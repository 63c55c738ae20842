#pragma once

#include <QString>
#include <QStringList>

class TextMeasure;

// How a question is fitted into the question box of the game screen: the
// student's game screen shows it so, and the creator warns with the same rule
// when a question could not be read whole on the smallest game screen.
// Sizes are twips of the design (1024 x 768 pixels, 15 twips a pixel).
namespace QuestionFit {

// The box: under the header, above the first answer.
constexpr double boxTop = 1380;
constexpr double boxHeight = 1440;
// The width of the smallest game screen, which the box spans.
constexpr double designWidth = 15360;
// Room kept free at each side of the lines; the scroll bar stands in it.
constexpr double sideRoom = 360;
// The question's own size and the smallest it is made, still easily read
// (the answers' size), before the box scrolls instead. Always bold.
constexpr double largest = 18;
constexpr double smallest = 12;

struct Fit {
    double pointSize = largest;
    QStringList lines;     // the text broken into the lines shown
    int visibleLines = 1;  // how many of them the box shows at once
    bool scrolls() const { return lines.size() > visibleLines; }
};

// The text broken into lines no wider than width at pointSize (bold): at
// blanks, and a word longer than a line where it must be. Runs of blanks
// count as one; a line break in the text is kept, empty lines are not.
QStringList wrap(const QString &text, double width, double pointSize, const TextMeasure &measure);

// The largest whole point size from largest down to smallest at which the
// whole text fits a box boxWidth wide and height high; else the smallest,
// scrolled.
Fit fit(const QString &text, double boxWidth, const TextMeasure &measure, double height = boxHeight);

// Whether the text is read whole, without scrolling, on a game screen of
// 1024 x 768 pixels.
bool fitsDesignScreen(const QString &text, const TextMeasure &measure);

}  // namespace QuestionFit
