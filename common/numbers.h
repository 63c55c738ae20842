#pragma once

#include <QString>
#include <QStringView>

// The number forms of the files and messages.
namespace Numbers {

// Decimal digits with one leading blank when not negative: " 41", "-3".
QString blankSigned(qint64 n);

// A number line of the slot files: blank-signed, then one blank: " 41 ".
QString numberLine(qint64 n);

// The numeric reading used everywhere text is read as a number: leading
// blanks and tabs skipped, the longest number prefix taken (sign, digits,
// decimal point, exponent), 0 when there is none.
double numericValue(QStringView text);

// numericValue() truncated to an integer (what a whole-number field holds).
qint64 integerValue(QStringView text);

}  // namespace Numbers
