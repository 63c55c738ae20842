#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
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

    static void write(const QString &path, const QByteArray &bytes)
    {
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
    }
    static QByteArray read(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    // Writes each file of the distribution ("/" separated, contents = its
    // own name) and a setup.lst naming them with "\".
    void makeDistribution(const QStringList &files)
    {
        QByteArray list;
        for (const QString &file : files) {
            write(source() + QLatin1Char('/') + file, file.toLatin1());
            list += QString(file).replace(QLatin1Char('/'), QLatin1Char('\\')).toLatin1() + "\r\n";
        }
        writeList(list);
    }
    void writeList(const QByteArray &list) { write(source() + QStringLiteral("/setup.lst"), list); }

    QString installed(const QString &relative) const { return target() + QLatin1Char('/') + relative; }
};
