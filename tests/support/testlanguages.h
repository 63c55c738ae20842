#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QTranslator>

// The languages the programs ship, for tests that look at every window in
// each of them. English is the source and needs no catalogue; the others
// are the catalogues the build made beside the programs.
namespace TestLanguages {

inline QStringList shipped()
{
    QStringList languages{QStringLiteral("en")};
    languages += QStringLiteral(TESSARIN_LANGUAGES).split(u',', Qt::SkipEmptyParts);
    return languages;
}

// One row a language, in a column "language".
inline void addRows()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : shipped())
        QTest::newRow(qPrintable(language)) << language;
}

// Speaks language while it lives: the program's catalogue from the build,
// installed as the programs install it. Create it before the windows, which
// set their texts when they are made.
class Use
{
public:
    explicit Use(const QString &language)
    {
        if (language == QLatin1String("en"))
            return;
        const QString folder = QDir(QStringLiteral(TESSARIN_BIN_DIR)).filePath(QStringLiteral("translations"));
        m_loaded = m_translator.load(QStringLiteral("tessarin_") + language, folder);
        if (m_loaded)
            QCoreApplication::installTranslator(&m_translator);
    }
    ~Use()
    {
        if (m_loaded)
            QCoreApplication::removeTranslator(&m_translator);
    }
    Use(const Use &) = delete;
    Use &operator=(const Use &) = delete;

    // False when a catalogue was wanted and not found (the build did not make it).
    bool ok(const QString &language) const { return m_loaded || language == QLatin1String("en"); }

private:
    QTranslator m_translator;
    bool m_loaded = false;
};

}  // namespace TestLanguages
