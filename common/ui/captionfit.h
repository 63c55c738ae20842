#pragma once

#include <QString>

class QFont;
class QLabel;

// Captions that hold a title or a name (a game title on the join form, the
// wait label, the results heading) are shown whole, whatever their length:
// in the label's own font where they fit, wrapped at blanks within the label
// where they do not, and in a smaller font only where even that does not fit.
// The label keeps its size.
namespace CaptionFit {

// The smallest font a caption shrinks to, in points.
constexpr double minimumPointSize = 6;

// Sets text into label by the rule above. The label's font size at the first
// call is the size every later text starts from (set it, and scale the
// window, before).
void setText(QLabel *label, const QString &text);

// Sets the font every later text starts from, for a label whose look
// changes with its caption (a long topic in a smaller bold font).
void setFont(QLabel *label, const QFont &font);

}  // namespace CaptionFit
