#pragma once

#include <QFont>
#include <QSizeF>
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
    // Margins narrower than minimumMargin millimetres are widened to it.
    explicit TextPrinter(QPagedPaintDevice *device);
    static constexpr double minimumMargin = 15;
    ~TextPrinter();

    void setFont(double pointSize, bool bold = false);
    // Underlines what is printed from now on (kept across setFont).
    void setUnderline(bool on);
    // Moves to column (in average character widths of the current font,
    // counted from the left margin; a fraction is kept) on this line; when
    // the line has already passed it, to that column on the next line.
    void tab(double column);
    // How wide text prints in the current font, in the same unit.
    double widthOf(const QString &text) const;
    // column, or the largest column below it from which text still ends
    // inside the page's width when it would run past the right edge (never
    // below 0).
    int fittingColumn(int column, const QString &text) const;
    // How many average character widths of the current font fit across the page.
    int columns() const;
    // Prints text at the current position and ends the line.
    void printLine(const QString &text = {});
    // Prints text at the current position without ending the line. Lines
    // that wrap start under character number hang of the text (the left
    // margin when 0).
    void print(const QString &text, int hang = 0);
    // Prints the picture file at the current position, fitted into the
    // rest of the line and a third of the page's height (never enlarged
    // beyond its natural size on a 96 dpi screen), and moves below it.
    // False, printing nothing, when the file cannot be read as a picture.
    bool printPicture(const QString &path);
    // The lines the picture takes (-1 when it cannot be read): its height
    // rounded up to whole lines.
    int pictureLines(const QString &path) const;
    // How many lines of the current font a page holds.
    int linesPerPage() const;
    // The lines that what body prints takes, counted without printing:
    // nothing is drawn and the position is kept.
    int measure(const std::function<void()> &body);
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
    // The picture's size on the page from the current column, or empty.
    QSizeF pictureSize(const QString &path) const;
    double lineHeight() const;

    QPagedPaintDevice *m_device;
    std::unique_ptr<QPainter> m_painter;
    QFont m_font;
    bool m_underline = false;
    double m_x = 0;
    double m_y = 0;
    bool m_measuring = false;
};
