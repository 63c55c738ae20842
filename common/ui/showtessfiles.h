#pragma once

#include "questionfile.h"

#include <QDialog>
#include <QList>
#include <QString>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// The question file list dialog "Tessarin Files List": the titles of the
// question files of one folder, sorted by character code, so that a user
// picks a file by its title. The creator's copy also shows the chosen file's
// name, asks for another folder when the list folder holds no question file
// and can point the list elsewhere; the master's copy always lists the
// questions folder. The caller owns the dialog and shows it modeless.
class showtessfiles : public QDialog
{
    Q_OBJECT

public:
    enum class Copy { Creator, Master };

    // listFolder: the folder listed (creator: may be replaced when the user
    // points elsewhere; master: always the questions folder).
    showtessfiles(Copy copy, const QString &listFolder, QWidget *parent = nullptr);

    // The folder listed now (the creator keeps it for later openings).
    QString listFolder() const;
    // Where "C&hoose from another location" starts: the creator's current
    // folder (the folder of the file last opened). Defaults to the list folder.
    void setStartFolder(const QString &folder);

    // Fills the list (showfilenames) and selects the first title; runs by
    // itself when the dialog is first shown. False when the user was asked
    // for a folder and cancelled: the dialog then closes with nothing listed.
    bool showfilenames();
    // The files listed, in list order.
    const QList<TitleEntry> &entries() const { return m_entries; }

    QLabel *Label1;
    QListWidget *List1;
    QLineEdit *txtfilename = nullptr;  // creator only
    QPushButton *Openbutton;
    QPushButton *Cancelbutton;
    QPushButton *Command1;

signals:
    // The user chose a file: its folder and its bare file name. Emitted after
    // the dialog has closed.
    void chosen(const QString &folder, const QString &fileName);

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void openSelected();
    // "C&hoose from another location".
    void opendialog();
    // Asks for a folder by a question file picked in it; empty when cancelled.
    QString findquestionfiles();
    void choose(const QString &folder, const QString &fileName);
    QString messageTitle() const;

    Copy m_copy;
    QString m_listFolder;
    QString m_startFolder;
    QList<TitleEntry> m_entries;
    bool m_filled = false;
};
