#pragma once

#include "questiondocument.h"
#include "showtessfiles.h"
#include "usersettings.h"

#include <QMainWindow>
#include <QPointer>
#include <QTimer>

class QAction;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QToolBar;
class TextPrinter;
class frmDocument;

// The creator's main window "creator": a multiple-document frame holding the
// question document window, the menus, the toolbar (Open, Save, Print) and
// the status bar with its clock. It owns the open document and runs the
// file commands over it.
class frmMain : public QMainWindow
{
    Q_OBJECT

public:
    explicit frmMain(const QString &programFolder, QWidget *parent = nullptr);
    // Removes the editor while the document it stores into still exists.
    ~frmMain() override;

    QuestionDocument &document() { return m_doc; }
    frmDocument *editor() const { return m_editor; }
    // The list dialog while it is open.
    showtessfiles *listDialog() const { return m_list; }

    // The commands of the menus.
    void openfile();
    void closefile();
    void deletefile();
    // Save; true when a file was written.
    bool save();
    void printthefile();
    void exitprogram();
    void converttolowercase();
    void helpcontents();
    void about();

    // Opens folder/fileName as the list dialog does (conversion questions
    // for old files, failure messages): the program's file argument.
    void loadfile(const QString &folder, const QString &fileName);
    // A file chosen in the list dialog: asks about unsaved changes, then loads.
    void openchosen(const QString &folder, const QString &fileName);

    // The document's listing onto printer, its pages laid out by what the
    // printer really prints.
    static void printlisting(TextPrinter &printer, const QuestionDocument &document);

    // The settings where the window's place is kept, and where earlier
    // versions kept it.
    static constexpr const char *settingsOrganisation = UserSettings::organisation;
    static constexpr const char *settingsApplication = "creator";
    static constexpr const char *oldSettingsOrganisation = "VB and VBA Program Settings";

    QMdiArea *mdiArea;
    QToolBar *tbToolBar;
    QLabel *sbTime;  // the status bar's clock panel
    QMenu *mnuFile;
    QAction *mnuFileOpen;
    QAction *mnuFileClose;
    QAction *mnuFileDelete;
    QAction *mnuFileSave;
    QAction *mnuFilePrint;
    QAction *mnuFileExit;
    QMenu *mnuEdit;
    QAction *mnuEditLower;
    QMenu *mnuInsert;
    QAction *mnuInsertSymbol;
    QMenu *mnuHelp;
    QAction *mnuHelpContents;
    QAction *mnuHelpSearch;
    QAction *mnuHelpAbout;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildMenus();
    void showlist();
    // mysave: the save-option dialog, then the class or stand-alone save.
    bool mysave();
    bool savequestionfile(const QString &folder, const QString &fileName, bool classFile);
    void endprogram();
    void storeSettings();
    void tick();

    QuestionDocument m_doc;
    frmDocument *m_editor;
    QMdiSubWindow *m_editorWindow;
    QPointer<showtessfiles> m_list;
    QTimer m_clock;
    bool m_ending = false;
};
