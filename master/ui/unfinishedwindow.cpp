/*
 * Builds the window that describes one unfinished game and offers four choices. It acts on nothing
 * itself: its buttons become the signals resumeChosen, resultsChosen and discardChosen for its
 * owner to act on. The text is UnfinishedGame::description plus a note chosen by slotTaken, and
 * the Resume button is hidden when the slot is taken. Discard signals only after the teacher
 * confirms, and Later just closes the window.
 */
#include "unfinishedwindow.h"

#include "accessibleroles.h"
#include "controlkit.h"
#include "dialogs.h"
#include "screenscale.h"

#include <QLabel>
#include <QPushButton>

UnfinishedWindow::UnfinishedWindow(const UnfinishedGame &game, QWidget *parent)
    : QWidget(parent, Qt::Tool)
{
    setObjectName(QStringLiteral("Unfinished"));
    setWindowTitle(tr("Unfinished Game"));
    resize(ScreenScale::designPx(7200), ScreenScale::designPx(3000));
    QString text = game.description();
    // The note matches the buttons: with the slot taken, only results and discard are offered,
    // otherwise resume is offered too.
    text += game.slotTaken ? tr("\n\nAnother game uses its game slot now: it cannot be resumed, but its results "
                                "so far can be seen.")
                           : tr("\n\nResume plays on from the question that was running, from its start; the "
                                "players come back with their totals.");
    lblgame = ControlKit::label(this, QStringLiteral("lblgame"), text, {240, 120, 6720, 1800});
    // Word wrap keeps the description and its note inside the label's fixed width.
    lblgame->setWordWrap(true);
    cmdresume = ControlKit::button(this, QStringLiteral("cmdresume"), tr("&Resume"), {240, 2160, 1560, 495});
    cmdresults = ControlKit::button(this, QStringLiteral("cmdresults"), tr("Results so &far"), {1920, 2160, 1800, 495});
    cmddiscard = ControlKit::button(this, QStringLiteral("cmddiscard"), tr("&Discard"), {3840, 2160, 1440, 495});
    cmdlater = ControlKit::button(this, QStringLiteral("cmdlater"), tr("&Later"), {5400, 2160, 1440, 495});
    cmdresume->setVisible(!game.slotTaken);
    AccessibleRoles::markDialog(this);
    ScreenScale::scaletoscreen(this);

    connect(cmdresume, &QPushButton::clicked, this, &UnfinishedWindow::resumeChosen);
    connect(cmdresults, &QPushButton::clicked, this, &UnfinishedWindow::resultsChosen);
    connect(cmddiscard, &QPushButton::clicked, this, [this] {
        // Any answer but Yes emits nothing, so the game stays as it was.
        if (Dialogs::instance().message(this, QMessageBox::Question, tr("Unfinished Game"),
                                        tr("Discard the unfinished game? Its answers are lost."),
                                        QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes)
            emit discardChosen();
    });
    connect(cmdlater, &QPushButton::clicked, this, &QWidget::close);
}
