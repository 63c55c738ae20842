#pragma once

#include "questionmaker.h"
#include "randomsource.h"

#include <QMainWindow>
#include <QPointer>

class QAction;
class QCheckBox;
class QLabel;
class QListWidget;
class QMenu;
class QPushButton;
class preprint;
class showtessfiles;

// The Question Maker: a source question file on the left, the new file on
// the right, and the moves between them; the new file is saved as a question
// file, exported as a text test or handed to the test printer. The lists
// and the moves are QuestionMaker's; this window shows them and keeps the
// buttons' states.
class mainform : public QMainWindow
{
    Q_OBJECT

public:
    // Opens the Question Maker over the installation in programFolder, or
    // raises it when it is already open. It closes itself (Return/Exit).
    static mainform *open(const QString &programFolder, QWidget *parent);

    explicit mainform(const QString &programFolder, QWidget *parent = nullptr);

    // The procedures of the window.
    // Shows the question file list of the questions folder; the file chosen
    // there goes to fillleftside.
    void openfile();
    void fillleftside(const QString &fname);
    void showbothsides();
    void movequestiontotheright();
    void movequestiontotheleft();
    void savefile();
    void savetext();
    // Moodle's formats: a source read from an Aiken or GIFT file, and the new
    // file written as one.
    void openmoodle();
    void saveformoodle();
    void printtest();
    // Return/Exit: closes the window through its close event.
    void closeform();

    QuestionMaker &maker() { return m_maker; }
    // The random source of the text export and the test printer; it is
    // seeded from the clock as the window opens (tests give it a sequence).
    RandomSource &random() { return m_random; }
    preprint *printControls() const;
    showtessfiles *fileList() const;

    QListWidget *List1;
    QListWidget *List2;
    QPushButton *movetoright;
    QPushButton *movetoleft;
    QPushButton *moveall;
    QPushButton *clearleft;
    QCheckBox *Chkshowanswers;
    QPushButton *Command1;
    QPushButton *Command2;
    QLabel *category;
    QLabel *lblnewfile;
    QLabel *numberofquests;
    QLabel *nquestions;

    QMenu *Filemenu;
    QAction *OPenfilemenu;
    QAction *savefilemenu;
    QAction *mnesvetext;
    QAction *openmoodlemenu;
    QAction *savemoodlemenu;
    QAction *printfilemenu;
    QAction *exitfilemenu;

protected:
    // Closing from outside (Alt+F4, the end of the master) asks as
    // Return/Exit does.
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();
    void buildMenus();
    void moveallright();
    void moveallleft();
    // A press on a list: the block rule in the complete view, then the
    // other list loses its selection.
    void pressedOn(QListWidget *list, int row);
    static void selectRows(QListWidget *list, const QList<int> &rows);
    static QList<int> selectedRows(const QListWidget *list);
    void afterMoveRight(const QuestionMaker::Moved &moved);
    void afterMoveLeft();
    void showCount();
    void notSaved(const QString &path, const QString &error);
    // The question about an unsaved new file; true when the window may close.
    bool maycloseform();

    QString m_programFolder;
    QuestionMaker m_maker;
    RandomSource m_random;
    QPointer<showtessfiles> m_fileList;
    QPointer<preprint> m_preprint;
    // Where the Moodle file dialogs start: the folder of the Moodle file
    // opened or saved last, at first the teacher's documents.
    QString m_moodleFolder;
};
