#include "numbers.h"

#include <cmath>

namespace Numbers {

QString blankSigned(qint64 n)
{
    // Digits written by hand: QString::number took most of the time of a
    // large class's player list, two numbers a player at every standings step.
    char text[24];
    // The buffer is filled from its end backwards. 24 characters hold the 19 digits of any qint64
    // plus the sign.
    char *start = text + sizeof text;
    // Negating in unsigned arithmetic gives the magnitude even for the smallest qint64, whose
    // negation as a qint64 would overflow; for n = -3 it gives 3.
    quint64 magnitude = n < 0 ? 0 - quint64(n) : quint64(n);
    // A do-while writes at least one digit, so 0 becomes " 0".
    do {
        *--start = char('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude > 0);
    *--start = n < 0 ? '-' : ' ';
    return QString::fromLatin1(start, text + sizeof text - start);
}

QString numberLine(qint64 n)
{
    return blankSigned(n) + QLatin1Char(' ');
}

double numericValue(QStringView text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && (text[i] == u' ' || text[i] == u'\t'))
        ++i;
    const qsizetype start = i;
    if (i < n && (text[i] == u'+' || text[i] == u'-'))
        ++i;
    qsizetype digits = 0;
    while (i < n && text[i].isDigit() && text[i].unicode() < 0x80) {
        ++i;
        ++digits;
    }
    if (i < n && text[i] == u'.') {
        qsizetype j = i + 1;
        qsizetype fraction = 0;
        while (j < n && text[j].isDigit() && text[j].unicode() < 0x80) {
            ++j;
            ++fraction;
        }
        // The point is taken only when digits stand on one side of it: "5." and ".5" are numbers,
        // while "." and "+." read as 0.
        if (digits + fraction > 0) {
            i = j;
            digits += fraction;
        }
    }
    if (digits == 0)
        return 0;
    qsizetype end = i;
    // An exponent counts only when a digit follows it: "2e" and "2e+" read as 2, "2e3" as 2000.
    if (i < n && (text[i] == u'e' || text[i] == u'E')) {
        qsizetype j = i + 1;
        if (j < n && (text[j] == u'+' || text[j] == u'-'))
            ++j;
        const qsizetype expStart = j;
        while (j < n && text[j].isDigit() && text[j].unicode() < 0x80)
            ++j;
        if (j > expStart)
            end = j;
    }
    bool ok = false;
    const double value = text.mid(start, end - start).toString().toDouble(&ok);
    // A prefix such as "1e999" overflows to infinity and reads as 0.
    return ok && std::isfinite(value) ? value : 0;
}

qint64 integerValue(QStringView text)
{
    const double value = numericValue(text);
    // The limit lies below the qint64 maximum of about 9.22e18, so the cast stays in range: "1e30"
    // gives 9000000000000000000.
    constexpr double limit = 9.0e18;
    if (value > limit)
        return qint64(limit);
    if (value < -limit)
        return -qint64(limit);
    return qint64(value);
}

}  // namespace Numbers
