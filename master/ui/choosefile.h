#pragma once

#include "gameslot.h"
#include "questioncatalog.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

// The question set chooser: the categories (titles) of questions/, a
// preview of the first question, viewing all questions, deleting or editing
// a file, and choosing one, which writes it into the game slot's topic.txt
// and reports it by chosen(); the main screen then opens the setup window.
class Choosefile : public QWidget
{
    Q_OBJECT

public:
    // The question files of programFolder; a chosen one goes into slot.
    Choosefile(const QString &programFolder, const GameSlot &slot, QWidget *parent = nullptr);

    // Places the window and fills the list.
    void open();
    void updatelistbox();
    void preview(int row);
    // Takes the file into the game: conversion of an old file, topic.txt,
    // the question table, then chosen().
    void setgametopic(const QString &fileName);
    void choose();
    void viewallquestions();
    void doneviewingquestions();
    void deletethisfile();
    void editthisfile();
    void choosefromanotherlocation();
    void cancel();

    QuestionCatalog &catalog() { return m_catalog; }

    QLabel *Label1;
    QListWidget *List1;
    QListWidget *List2;
    QPlainTextEdit *questions;
    QLineEdit *thefilename;
    QLineEdit *numquests;
    QPushButton *filechoser;
    QPushButton *viewall;
    QPushButton *deletefile;
    QPushButton *editbutton;
    QPushButton *Command1;
    QPushButton *Command2;
    QPushButton *doneviewing;

signals:
    // A question file went into the game slot (topic.txt is written).
    void chosen(const QString &fileName, const QuestionFile &questions);
    // "Ca&ncel": the main screen clears its status and its waiting pointer.
    void cancelled();
    // Closed with Esc elsewhere: the main screen's pointer comes back.
    void dismissed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QString selectedFileName() const;
    void showViewing(bool viewing);

    QString m_programFolder;
    GameSlot m_slot;
    QuestionCatalog m_catalog;
};
