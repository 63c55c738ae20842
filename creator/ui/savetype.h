#pragma once

#include <QDialog>

class QPushButton;
class QRadioButton;

// "Choose Saving Option": a stand-alone file or part of a class file. Made
// anew for every save, so the stand-alone option is always preselected.
class savetype : public QDialog
{
    Q_OBJECT

public:
    enum Type { StandAlone = 1, ClassFile = 2 };

    explicit savetype(QWidget *parent = nullptr);

    // The option chosen with "&Ok" or Enter; 0 when the dialog was cancelled.
    int chosenType() const { return m_type; }

    QRadioButton *Option1;
    QRadioButton *Option2;
    QPushButton *okbutton;
    QPushButton *cancelbutton;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void choose();

    int m_type = 0;
};
