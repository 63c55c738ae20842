/*
 * Lays out a table in two passes: it measures each column's widest cell in average character
 * widths, then prints every row with each cell tabbed to its column.
 */
#include "printedtable.h"

#include "textprinter.h"

#include <algorithm>

PrintedTable::PrintedTable(const QList<Align> &aligns)
    : m_aligns(aligns)
{
}

void PrintedTable::addRow(const QStringList &cells)
{
    m_rows.append(cells);
}

void PrintedTable::print(TextPrinter &printer) const
{
    const qsizetype columns = m_aligns.size();
    QList<double> widths(columns, 0);
    for (const QStringList &row : m_rows)
        for (qsizetype c = 0; c < columns; ++c)
            widths[c] = std::max(widths[c], printer.widthOf(row.value(c)));
    QList<double> starts(columns, 0);
    for (qsizetype c = 1; c < columns; ++c)
        starts[c] = starts[c - 1] + widths[c - 1] + gap;
    for (const QStringList &row : m_rows) {
        for (qsizetype c = 0; c < columns; ++c) {
            // value() gives an empty string for a missing cell, so a short row prints blanks;
            // cells beyond the aligned columns are ignored.
            const QString cell = row.value(c);
            // A right-aligned cell starts at its column's end minus its width, e.g. start 10,
            // width 5, cell 3 gives tab 12.
            printer.tab(m_aligns[c] == Align::Right ? starts[c] + widths[c] - printer.widthOf(cell) : starts[c]);
            printer.print(cell);
        }
        printer.printLine();
    }
}
