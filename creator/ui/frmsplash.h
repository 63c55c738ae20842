#pragma once

#include <QWidget>

class QLabel;

// The creator's splash screen "Question Creator": white titles on dark blue,
// centred on the screen. The program closes it once its main window is made.
class frmSplash : public QWidget
{
    Q_OBJECT

public:
    explicit frmSplash(QWidget *parent = nullptr);

    QLabel *lblTitle;
    QLabel *lblProduct;
    QLabel *lblPlatform;
    QLabel *lblVersion;
};
