#pragma once

#include "installation.h"

#include <QWidget>

class QComboBox;
class QFileSystemModel;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTimer;
class QTreeView;

// The installation window: the distribution folder it installs from, the
// mounted volumes and a folder tree to choose where to install, the
// installation folder they suggest (which can be typed over), and Install
// and Exit. While it copies, the source and destination boxes and the
// progress bar follow the installation one piece at a time, so the window
// stays responsive. It stays open afterwards for a further installation.
class Form1 : public QWidget
{
    Q_OBJECT

public:
    static const QString caption;

    // sourceFolder: the distribution, the installer's own folder.
    explicit Form1(const QString &sourceFolder, QWidget *parent = nullptr);

    // Form load: the volume list at the start folder, the source shown, an
    // empty installation path.
    void start();
    // The folder the folder list shows ("/" separated).
    QString folderListPath() const;
    // Chooses a folder in the folder list, as a click would.
    void chooseFolder(const QString &path);
    const Installation &installation() const { return m_installation; }

    QLabel *Label1;
    QLabel *txtapppath;
    QComboBox *Drive1;
    QLabel *lblDrive;
    QTreeView *Dir1;
    QLabel *Label3;
    QLineEdit *txtinstall;
    QLabel *Label4;
    QLineEdit *txtsourcefile;
    QLabel *Label5;
    QLineEdit *txtdestfile;
    QProgressBar *progress;
    QPushButton *Command1;
    QPushButton *Command2;

signals:
    // An installation has ended and its closing message was shown.
    void installationEnded();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void driveChanged(int index);
    void folderChanged();
    void installClicked();
    void exitClicked();
    void startcopying();
    void tick();
    void copyFailed(const QString &source, const QString &target, const QString &reason);
    void entryRefused(const QString &entry, const QString &reason);
    void moveFailed(const QString &from, const QString &to, const QString &reason);
    void copyingFinished();
    void showHelp();
    bool askExit();
    void setBusy(bool busy);

    Installation m_installation;
    QFileSystemModel *m_folders;
    QTimer *m_timer;
    bool m_exitConfirmed = false;
};
