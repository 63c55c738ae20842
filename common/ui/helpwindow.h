#pragma once

#include <QStringList>
#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QPrinter;
class QPushButton;

// A small fixed help window: a bold heading, a read-only text, "&Ok" to
// close it and "&Print" to print the window as it looks on the default
// printer. A printing failure shows "Printer error" under the given title.
class HelpWindow : public QWidget
{
    Q_OBJECT

public:
    HelpWindow(const QString &caption, const QString &heading, const QStringList &lines,
               const QString &printErrorTitle, QWidget *parent = nullptr);

    // Renders the window onto one page of printer; false when it failed.
    bool printTo(QPrinter &printer);
    // The "&Print" button: the default printer, or the error message.
    void printWindow();

    QLabel *heading;
    QPlainTextEdit *helptext;
    QPushButton *okbutton;
    QPushButton *printbutton;

private:
    QString m_printErrorTitle;
};
