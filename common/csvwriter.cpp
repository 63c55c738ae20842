#include "csvwriter.h"

#include "ansitext.h"

namespace CsvWriter {

QString field(const QString &value)
{
    const bool quoted = value.contains(u',') || value.contains(u'"') || value.contains(u'\n')
        || value.contains(u'\r') || (!value.isEmpty() && (value.front().isSpace() || value.back().isSpace()));
    if (!quoted)
        return value;
    QString escaped = value;
    escaped.replace(u'"', QStringLiteral("\"\""));
    return u'"' + escaped + u'"';
}

QString text(const QString &value)
{
    if (!value.isEmpty() && QStringLiteral("=+-@\t\r").contains(value.front()))
        return u'\'' + value;
    return value;
}

QByteArray document(const QList<QStringList> &rows)
{
    QByteArray bytes("\xEF\xBB\xBF");
    for (const QStringList &row : rows) {
        QStringList fields;
        fields.reserve(row.size());
        for (const QString &value : row)
            fields.append(field(value));
        bytes += fields.join(u',').toUtf8();
        bytes += "\r\n";
    }
    return bytes;
}

bool write(const QString &path, const QList<QStringList> &rows, QString *error)
{
    // The atomic writer takes bytes as they are: the UTF-8 here passes through
    // untouched, while the game files keep their Windows-1252 encoding.
    return AnsiText::saveAtomically(path, document(rows), error);
}

}  // namespace CsvWriter
