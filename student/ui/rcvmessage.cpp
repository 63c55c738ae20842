#include "rcvmessage.h"

#include "gameclock.h"
#include "screenscale.h"

#include <QAccessible>
#include <QPlainTextEdit>
#include <QVBoxLayout>

rcvmessage::rcvmessage(QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("rcvmessage"));
    // The game screen keeps the focus for the answer keys.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    resize(ScreenScale::designPx(6495), ScreenScale::designPx(1335));

    txtthemessage = new QPlainTextEdit(this);
    txtthemessage->setObjectName(QStringLiteral("txtthemessage"));
    txtthemessage->setReadOnly(true);
    txtthemessage->setAccessibleName(tr("Message"));
    txtthemessage->setFocusPolicy(Qt::NoFocus);
    QFont font = txtthemessage->font();
    font.setPointSizeF(12);
    font.setBold(true);
    txtthemessage->setFont(font);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(txtthemessage);

    shownTimer = new QTimer(this);
    shownTimer->setObjectName(QStringLiteral("shownTimer"));
    GameClock::setUp(*shownTimer, showMs, true);
    connect(shownTimer, &QTimer::timeout, this, &rcvmessage::timeUp);
}

void rcvmessage::showMessage(const QString &text, const QString &playerName, bool removed)
{
    m_removed = m_removed || removed;
    // Not scaled: the place is in twips from the screen's top left corner.
    move(ScreenScale::designPx(3900), ScreenScale::designPx(3250));
    txtthemessage->setPlainText(text);
    setWindowTitle(playerName);
    show();
    raise();
    shownTimer->start();
    // Shown without the focus: a screen reader is told it is there.
    QAccessibleEvent alert(txtthemessage, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

void rcvmessage::timeUp()
{
    if (m_removed) {
        emit removalShown();
        return;
    }
    hide();
}
