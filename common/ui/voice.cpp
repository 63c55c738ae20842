#include "voice.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

#include <algorithm>

Voice::Voice(QWidget *window, QWidget *keys)
    : QObject(window)
    , m_keys(keys)
{
    for (std::size_t i = 0; i < m_holders.size(); ++i) {
        QWidget *holder = new QWidget(window);
        holder->setObjectName(QStringLiteral("voice(%1)").arg(i));
        // Out of the Tab order, one transparent pixel under everything else
        // in the window's corner: only say() gives it the focus.
        holder->setFocusPolicy(Qt::ClickFocus);
        holder->setAttribute(Qt::WA_TransparentForMouseEvents);
        holder->setGeometry(0, 0, 1, 1);
        holder->lower();
        holder->hide();
        holder->installEventFilter(this);
        m_holders[i] = holder;
    }
}

void Voice::say(const QString &words)
{
    if (words.isEmpty())
        return;
    if (!m_keys && !hasFocus())
        m_before = QApplication::focusWidget();
    // Only the holder with the words is shown: no empty object stands in
    // the accessibility tree.
    QWidget *holder = m_holders[m_next];
    m_next = (m_next + 1) % m_holders.size();
    holder->setAccessibleName(words);
    holder->show();
    holder->setFocus(Qt::OtherFocusReason);
    m_holders[m_next]->hide();
}

bool Voice::hasFocus() const
{
    return std::any_of(m_holders.begin(), m_holders.end(), [](const QWidget *h) { return h->hasFocus(); });
}

bool Voice::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
        if (QWidget *receiver = m_keys ? m_keys : m_before.data(); receiver && watched != receiver) {
            QCoreApplication::sendEvent(receiver, event);
            return true;
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
