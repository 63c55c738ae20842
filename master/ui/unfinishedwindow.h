#pragma once

#include "unfinishedgame.h"

#include <QWidget>

class QLabel;
class QPushButton;

// "Unfinished Game": a game of this installation that a master left
// unfinished, with what the teacher can do with it. Closing the window
// (or "&Later") decides nothing: the game stays kept for the next start.
class UnfinishedWindow : public QWidget
{
    Q_OBJECT

public:
    UnfinishedWindow(const UnfinishedGame &game, QWidget *parent = nullptr);

    QLabel *lblgame;
    QPushButton *cmdresume;
    QPushButton *cmdresults;
    QPushButton *cmddiscard;
    QPushButton *cmdlater;

signals:
    void resumeChosen();
    void resultsChosen();
    void discardChosen();
};
