#pragma once

#include "testfiles.h"

#include <QByteArray>
#include <QStringList>
#include <QTemporaryDir>

// A distribution in a temporary folder: files with known contents and a
// setup.lst that lists them (or anything else a test writes into it), and an
// installation folder beside it.
class InstallFixture
{
public:
    QTemporaryDir dir;

    QString source() const { return dir.filePath(QStringLiteral("dist")); }
    QString target() const { return dir.filePath(QStringLiteral("school/tessarin")); }

    // Writes each file of the distribution ("/" separated, contents = its
    // own name) and a setup.lst naming them with "\".
    void makeDistribution(const QStringList &files)
    {
        QByteArray list;
        for (const QString &file : files) {
            writeBytes(source() + QLatin1Char('/') + file, file.toLatin1());
            list += QString(file).replace(QLatin1Char('/'), QLatin1Char('\\')).toLatin1() + "\r\n";
        }
        writeList(list);
    }
    void writeList(const QByteArray &list) { writeBytes(source() + QStringLiteral("/setup.lst"), list); }

    QString installed(const QString &relative) const { return target() + QLatin1Char('/') + relative; }
};
