#pragma once

#include "standings.h"

#include <QWidget>

#include <functional>

class GameServer;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

// A message from the teacher to one player, optionally removing the player
// from the game. Not modal: the game goes on while it is open.
class Playercomm : public QWidget
{
    Q_OBJECT

public:
    // selectedRow gives the player list's selected line at "&Ok" (-1: none),
    // which picks the entry a removal takes out.
    Playercomm(GameServer &server, const PlayerEntry &player, std::function<int()> selectedRow,
               QWidget *parent = nullptr);

    QLabel *txtPlayername;
    QLabel *socketnum;
    QCheckBox *chkremoveply;
    QLineEdit *txtmessage;
    QPushButton *cmdOK;
    QPushButton *cmdcancel;

public slots:
    void sendthemessage();

signals:
    // The message went out: what a screen reader says about it.
    void sent(const QString &words);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    GameServer &m_server;
    std::function<int()> m_selectedRow;
};
