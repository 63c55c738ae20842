#pragma once

#include <QList>
#include <QStringList>

class TextPrinter;

// A table on paper in columns measured in the printer's font: each column
// as wide as its widest cell (its heading included), two character widths
// apart, so no translation or long name pushes a cell out of its column.
// Numbers stand flush right, text flush left; the last column takes the
// rest of the line and wraps under its own start.
class PrintedTable
{
public:
    enum class Align { Left, Right };

    explicit PrintedTable(const QList<Align> &aligns);
    void addRow(const QStringList &cells);
    // Prints every row in the printer's current font, one line each.
    void print(TextPrinter &printer) const;

    static constexpr double gap = 2;  // between columns, in average character widths

private:
    QList<Align> m_aligns;
    QList<QStringList> m_rows;
};
