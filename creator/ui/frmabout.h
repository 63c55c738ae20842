#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// "About creator": the product, what it is for and its version.
class frmAbout : public QDialog
{
    Q_OBJECT

public:
    explicit frmAbout(QWidget *parent = nullptr);

    QLabel *lblTitle;
    QLabel *lblDescription;
    QLabel *lblVersion;
    QPushButton *cmdOK;
    QPushButton *cmdSysInfo;

private:
    // "&System Info...": the system's information tool where the system has one.
    void startsysinfo();
};
