#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <array>

class QWidget;

// Speaks words through the screen reader as they appear on screen. A screen
// reader follows the keyboard focus: it says the name of the object that
// takes the focus, at once and once. A name changed in place, an alert event
// or a notification that is shown reach the accessibility bus but are not
// spoken by every screen reader (Orca 43 with Qt 6.4 says nothing for them).
// So two focus holders, each a transparent pixel out of the Tab order, take
// turns: the one given the words takes the focus. Keys pressed while one of
// them holds the focus go on to the window's own key receiver (or, without
// one, to the widget that had the focus before), so that the words never
// take a key away.
class Voice : public QObject
{
    Q_OBJECT

public:
    // window: where the holders live; keys: who receives the keys meanwhile,
    // nullptr for the widget that had the focus.
    Voice(QWidget *window, QWidget *keys = nullptr);

    // Says the words now; empty words say nothing.
    void say(const QString &words);
    // One of the holders has the focus: the keys already reach the receiver.
    bool hasFocus() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_keys;
    QPointer<QWidget> m_before;
    std::array<QWidget *, 2> m_holders{};
    std::size_t m_next = 0;
};
