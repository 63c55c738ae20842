#pragma once

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QStringList>
#include <QWidget>

// Access keys (the underlined letter of "&Open") that two controls claim at
// the same time make Alt+letter ambiguous, and Qt then only moves the focus
// between them instead of pressing either. At the same time means: in one
// window (its menu bar titles included), plus, for a tool window, the window
// that owns it while that is shown, whose keys Qt keeps live while the tool
// window is active; and among the items of one menu. Callers show the
// windows that are open together.
namespace AccessKeyCheck {

inline QChar mnemonic(const QString &text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&')
            continue;
        if (text[i + 1] != u'&')
            return text[i + 1].toLower();
        ++i;
    }
    return {};
}

struct Claim {
    QChar key;
    QString control;  // "objectName "caption""
};

inline void claim(QList<Claim> &claims, const QObject *owner, const QString &text)
{
    const QChar key = mnemonic(text);
    if (!key.isNull())
        claims.append({key, owner->objectName() + QStringLiteral(" \"") + text + QLatin1Char('"')});
}

// The keys the controls of window claim: buttons, check and option boxes,
// labels that hand the focus on, group boxes and the menu bar's titles.
// Controls hidden within the window are left out (they take no keys while
// hidden); disabled ones count, as they may be enabled at any time.
inline QList<Claim> windowClaims(const QWidget *window)
{
    QList<Claim> claims;
    for (const QWidget *widget : window->findChildren<QWidget *>()) {
        if (widget->window() != window || !widget->isVisibleTo(window))
            continue;
        if (const auto *button = qobject_cast<const QAbstractButton *>(widget)) {
            claim(claims, widget, button->text());
        } else if (const auto *label = qobject_cast<const QLabel *>(widget); label && label->buddy()) {
            claim(claims, widget, label->text());
        } else if (const auto *group = qobject_cast<const QGroupBox *>(widget)) {
            claim(claims, widget, group->title());
        } else if (const auto *bar = qobject_cast<const QMenuBar *>(widget)) {
            for (const QAction *action : bar->actions())
                if (action->isVisible())
                    claim(claims, action->menu() ? static_cast<const QObject *>(action->menu()) : action,
                          action->text());
        }
    }
    return claims;
}

// Clashes among claims in which one of the first own claims takes part.
inline QStringList clashesIn(const QString &where, const QList<Claim> &claims, qsizetype own)
{
    QMap<QChar, QStringList> byKey;
    QMap<QChar, bool> ownKey;
    for (qsizetype i = 0; i < claims.size(); ++i) {
        byKey[claims[i].key].append(claims[i].control);
        ownKey[claims[i].key] = ownKey.value(claims[i].key) || i < own;
    }
    QStringList clashes;
    for (auto it = byKey.cbegin(); it != byKey.cend(); ++it)
        if (it.value().size() > 1 && ownKey.value(it.key()))
            clashes << where + QStringLiteral(": Alt+") + it.key().toUpper() + QStringLiteral(" is claimed by ") +
                           it.value().join(QStringLiteral(" and "));
    return clashes;
}

// Every clash of window and of its menus, described for the failure message.
inline QStringList clashes(const QWidget *window)
{
    const QString where = window->metaObject()->className() + QStringLiteral(" \"") + window->windowTitle() +
                          QLatin1Char('"');
    QList<Claim> claims = windowClaims(window);
    const qsizetype own = claims.size();
    // A tool window's owner, while it is shown: its keys stay live.
    if (window->windowType() == Qt::Tool && window->parentWidget() && window->parentWidget()->window()->isVisible())
        claims += windowClaims(window->parentWidget()->window());
    QStringList result = clashesIn(where, claims, own);
    for (const QMenu *menu : window->findChildren<QMenu *>()) {
        QList<Claim> items;
        for (const QAction *action : menu->actions())
            if (action->isVisible() && !action->isSeparator())
                claim(items, action, action->text());
        result += clashesIn(where + QStringLiteral(", menu \"") + menu->title() + QLatin1Char('"'), items, items.size());
    }
    return result;
}

// The boxes and lists of window (shown or not) that a screen reader finds
// without a name: a caption tied to them with setBuddy, or their own.
inline QStringList unnamedBoxes(const QWidget *window)
{
    QStringList unnamed;
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        if (widget->window() != window)
            continue;
        const bool box = qobject_cast<QLineEdit *>(widget) ||
                         (qobject_cast<QAbstractItemView *>(widget) && !qobject_cast<QHeaderView *>(widget)) ||
                         qobject_cast<QPlainTextEdit *>(widget) || qobject_cast<QTextEdit *>(widget) ||
                         qobject_cast<QAbstractSpinBox *>(widget) || qobject_cast<QComboBox *>(widget);
        // Boxes inside another control (a spin box's or a combo box's line) are named by it.
        if (!box || qobject_cast<QAbstractSpinBox *>(widget->parentWidget()) ||
            qobject_cast<QComboBox *>(widget->parentWidget()))
            continue;
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(widget);
        if (!iface || iface->text(QAccessible::Name).trimmed().isEmpty())
            unnamed << window->metaObject()->className() + QStringLiteral(": ") + widget->metaObject()->className() +
                           QLatin1Char(' ') + widget->objectName();
    }
    return unnamed;
}

}  // namespace AccessKeyCheck
