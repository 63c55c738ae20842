#pragma once

#include <QFont>
#include <QString>

#include <functional>
#include <memory>

class QPagedPaintDevice;
class QPainter;
class QPrinter;
class QWidget;

// Prints text line by line onto pages, as a line printer would: a font size,
// a line, a tab to a text column, a new page. Long lines wrap within the
// page width. Works on a printer chosen in the print dialog or on a PDF file.
class TextPrinter
{
public:
    explicit TextPrinter(QPagedPaintDevice *device);
    ~TextPrinter();

    void setFont(double pointSize, bool bold = false);
    // Underlines what is printed from now on (kept across setFont).
    void setUnderline(bool on);
    // Moves to column (in average character widths of the current font,
    // counted from the left margin) on this line; when the line has already
    // passed it, to that column on the next line.
    void tab(int column);
    // column, or the largest column below it from which text still ends
    // inside the page's width when it would run past the right edge (never
    // below 0).
    int fittingColumn(int column, const QString &text) const;
    // How many average character widths of the current font fit across the page.
    int columns() const;
    // Prints text at the current position and ends the line.
    void printLine(const QString &text = {});
    // Prints text at the current position without ending the line.
    void print(const QString &text);
    void newPage();
    // Ends the job; false when the device reported an error.
    bool finish();

    bool isActive() const;

    enum class Outcome { Printed, Cancelled, Failed };
    // Shows the system's print dialog (title as given) and, unless it is
    // cancelled, prints through body. Failed: the printer could not be
    // opened or reported an error, so nothing may be reported as printed.
    static Outcome printWithDialog(QWidget *parent, const QString &title,
                                   const std::function<void(TextPrinter &)> &body);
    // Prints through body into a PDF file (tests, "print to file").
    static bool printToPdf(const QString &path, const std::function<void(TextPrinter &)> &body);

private:
    void ensureRoom(double height);
    double lineHeight() const;

    QPagedPaintDevice *m_device;
    std::unique_ptr<QPainter> m_painter;
    QFont m_font;
    bool m_underline = false;
    double m_x = 0;
    double m_y = 0;
};
