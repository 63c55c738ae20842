#pragma once

#include "testarrangement.h"
#include "testlayout.h"

#include <QWidget>

#include <functional>

class QLabel;
class QListWidget;
class QPrinter;
class QPushButton;
class TextPrinter;

// The preview of an arranged test: its date, its title and the rows with
// the key letter beside every question. "&Print" prints the test and, when
// asked, the answer key as a second job on the same printer.
class theprintform : public QWidget
{
    Q_OBJECT

public:
    explicit theprintform(QWidget *parent);

    // Fills the preview with an arranged test and shows it maximised.
    void showtest(const QString &date, const QString &title, const QList<TestQuestion> &questions);
    // "&Print".
    void printtest();

    const QList<TestQuestion> &testquestions() const { return m_testquestions; }
    bool wantkey() const { return m_wantkey; }

    // The system's print dialog: sets up printer, false when cancelled.
    // Tests put a PDF file in its place.
    using PrinterDialog = std::function<bool(QPrinter &printer)>;
    void setPrinterDialog(PrinterDialog dialog) { m_printerDialog = std::move(dialog); }

    // Prints pages as one job at the test's font size; false when the
    // printer failed.
    static bool printPages(QPrinter &printer, const QList<TestLayout::Page> &pages);
    static void printPages(TextPrinter &out, const QList<TestLayout::Page> &pages);
    // Lays the test out by what this printer prints (wrapped lines,
    // pictures, the page's height) and prints it as one job.
    static bool printTest(QPrinter &printer, const QString &date, const QString &title,
                          const QList<TestQuestion> &questions);
    static void printLine(TextPrinter &out, const TestLayout::Line &line);

    QLabel *testdate;
    QLabel *testtitle;
    QListWidget *List1;
    QPushButton *Command2;
    QPushButton *Command4;

signals:
    // The preview was closed ("&Cancel").
    void closed();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QString m_date;
    QString m_title;
    QList<TestQuestion> m_testquestions;
    bool m_wantkey = false;
    PrinterDialog m_printerDialog;
};
