#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// Comma-separated values as spreadsheet programs read them: UTF-8 with a
// byte-order mark (without it some spreadsheets take the bytes for the
// system's code page and garble every letter beyond ASCII), CR LF after every
// row, a field in double quotes when it holds a comma, a double quote, a line
// break or blanks at either end, double quotes inside it doubled.
namespace CsvWriter {

// One field as written.
QString field(const QString &value);

// A text from outside the program (a player's name, a question) as a field
// value: a text that a spreadsheet would run as a formula (starting with
// "=", "+", "-", "@", a tab or a CR) gets a leading apostrophe, so it stays
// text. Numbers are passed as they are, not through this.
QString text(const QString &value);

// The whole file: byte-order mark, then every row.
QByteArray document(const QList<QStringList> &rows);

// Writes the file atomically; a failure leaves an older file whole and says why.
bool write(const QString &path, const QList<QStringList> &rows, QString *error = nullptr);

}  // namespace CsvWriter
