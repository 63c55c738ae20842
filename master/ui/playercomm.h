#pragma once

#include "standings.h"

#include <QWidget>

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
    // The window addresses the player it names, by socket: the list may be
    // reordered or rebuilt while it is open.
    Playercomm(GameServer &server, const PlayerEntry &player, QWidget *parent = nullptr);

    QLabel *txtPlayername;
    QLabel *socketnum;
    QCheckBox *chkremoveply;
    QLineEdit *txtmessage;
    QPushButton *cmdOK;
    QPushButton *cmdcancel;

public slots:
    void sendthemessage();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    GameServer &m_server;
    int m_socket;
};
