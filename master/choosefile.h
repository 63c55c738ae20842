#pragma once

#include "questioncatalog.h"

#include <QWidget>

class Master;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

// The question set chooser: the categories (titles) of questions/, a
// preview of the first question, viewing all questions, deleting or editing
// a file, and choosing one, which takes it into the game and opens the
// setup window.
class Choosefile : public QWidget
{
    Q_OBJECT

public:
    explicit Choosefile(Master *master);

    // Places the window and fills the list.
    void open();
    void updatelistbox();
    void preview(int row);
    // Takes the file into the game: conversion of an old file, topic.txt,
    // the question table, then the setup window.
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

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QString selectedFileName() const;
    void showViewing(bool viewing);

    Master *m_master;
    QuestionCatalog m_catalog;
};
