#pragma once

#include "collector.h"

#include <QMainWindow>
#include <QPointer>

class QAction;
class QFrame;
class QLabel;
class QListWidget;
class QMenu;
class QPushButton;
class Question_Editor;

// The class file collector's window: the categories of the class files on
// the left, the gathered questions on the right with the current question's
// picture, the question editor, saving, and the clean-up of class files.
// The rules live in Collector; this window shows them and asks the teacher.
class Collector_Main : public QMainWindow
{
    Q_OBJECT

public:
    static QString caption();  // "Collect class file"

    // The Tools menu's "&Collect Questions": "There are no files to collect"
    // when commonfiles holds no class file, else the collector window
    // (the one already open, if any). Returns the window or nullptr.
    static Collector_Main *collectstudfiles(QWidget *master, const QString &programFolder);

    Collector_Main(const QString &programFolder, QWidget *master);

    Collector &collector() { return m_collector; }
    // The question editor while it is open.
    Question_Editor *editor() const;

    // The window's procedures.
    void filllistbox();
    void movefilesleft();
    void filllist2();
    void listclick(int row);
    void showpicture();
    void editquestion(bool fromEditButton);
    void deletequestion();
    void removepicture();
    void saveroutine();
    void deletecategoryfiles();
    void returntomaster();

    QLabel *Topic;
    QListWidget *List1;
    QPushButton *movebutton;
    QPushButton *deletefiles;
    QLabel *Label1;
    QLabel *numquests;
    QListWidget *List2;
    QLabel *imgpic;
    QLabel *Picture1;
    QLabel *lblqnumber;
    QPushButton *cmdremovepicture;
    QFrame *Frame1;
    QPushButton *DeleteButton;
    QPushButton *EditButton;
    QPushButton *Savebutton;
    QPushButton *Command1;
    QLabel *lblshadow;
    QLabel *infobox;

    QMenu *mnufile;
    QAction *mnudeletefile;
    QAction *mnusave;
    QAction *mnuexit;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildControls();
    void buildMenus();
    // The menu items follow the buttons they stand for.
    void setQuestionButtons(bool enabled);
    void setSaveEnabled(bool enabled);
    void hidepicture();
    // Asks to save unsaved questions; true when the window may close.
    bool mayleave();

    Collector m_collector;
    QPointer<Question_Editor> m_editor;
    bool m_leaving = false;
};
