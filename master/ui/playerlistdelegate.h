#pragma once

#include <QStyledItemDelegate>

class QListWidget;

// Draws the player list's lines in columns. A standings line pads the name
// and the total with blanks to fixed character counts and parts the fields
// with tabs; in a fixed-pitch font, with each tab drawn as one blank, the
// fields of all lines stand one under the other whatever the names' letters.
// The lines themselves are left as they are.
class PlayerListDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QString displayText(const QVariant &value, const QLocale &locale) const override;

    // The fixed-pitch font of at most pointSize points (at least 6) in which
    // the line widest, drawn as above, fits across list beside a vertical
    // scroll bar, so that no horizontal one is needed.
    static QFont fittingFont(const QListWidget *list, const QString &widest, double pointSize);
};
