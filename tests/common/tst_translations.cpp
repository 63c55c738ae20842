#include "translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTest>

// How a program picks its language: the override names one language, in
// any of the usual spellings; English is the source and loads nothing; a
// language without a catalogue leaves the program in English; a language
// with one loads it from beside the program.
class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void overrideNamesOneLanguage_data();
    void overrideNamesOneLanguage();
    void languageWithoutCatalogueStaysEnglish_data();
    void languageWithoutCatalogueStaysEnglish();
    void catalogueBesideTheProgramIsLoaded_data();
    void catalogueBesideTheProgramIsLoaded();
    void translatedHelpGivesTheSameCommands_data();
    void translatedHelpGivesTheSameCommands();
};

void TestTranslations::cleanup()
{
    qunsetenv("TESSARIN_LANGUAGE");
    QDir folder(Translations::catalogueFolder());
    for (const QString &catalogue : folder.entryList({QStringLiteral("tessarin_*.qm")}, QDir::Files))
        folder.remove(catalogue);
}

void TestTranslations::overrideNamesOneLanguage_data()
{
    QTest::addColumn<QString>("set");
    QTest::addColumn<QString>("language");
    QTest::newRow("code") << "de" << "de";
    QTest::newRow("region with a dash") << "es-ES" << "es";
    QTest::newRow("region with an underscore") << "de_AT" << "de";
    QTest::newRow("Polish with its region") << "pl_PL" << "pl";
    QTest::newRow("capitals and blanks") << " EN " << "en";
}

void TestTranslations::overrideNamesOneLanguage()
{
    QFETCH(QString, set);
    QFETCH(QString, language);
    qputenv("TESSARIN_LANGUAGE", set.toUtf8());
    QCOMPARE(Translations::preferredLanguages(), QStringList{language});
}

void TestTranslations::languageWithoutCatalogueStaysEnglish_data()
{
    QTest::addColumn<QString>("set");
    QTest::newRow("English") << "en";
    QTest::newRow("no catalogue") << "xx";
}

void TestTranslations::languageWithoutCatalogueStaysEnglish()
{
    QFETCH(QString, set);
    qputenv("TESSARIN_LANGUAGE", set.toUtf8());
    QCOMPARE(Translations::install(*QCoreApplication::instance()), QStringLiteral("en"));
    QCOMPARE(QCoreApplication::translate("Form1", "Practice"), QStringLiteral("Practice"));
}

void TestTranslations::catalogueBesideTheProgramIsLoaded_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("practice");
    QTest::newRow("de") << "de" << QStringLiteral("Üben");
    QTest::newRow("pl") << "pl" << QStringLiteral("Ćwicz");
}

void TestTranslations::catalogueBesideTheProgramIsLoaded()
{
    QFETCH(QString, language);
    QFETCH(QString, practice);
    // As in an installation: translations/ beside the program.
    QVERIFY(QDir().mkpath(Translations::catalogueFolder()));
    const QString catalogue = QStringLiteral("tessarin_%1.qm").arg(language);
    const QString built = QDir(QStringLiteral(TESSARIN_BIN_DIR)).filePath(QStringLiteral("translations/") + catalogue);
    QVERIFY(QFile::copy(built, QDir(Translations::catalogueFolder()).filePath(catalogue)));
    qputenv("TESSARIN_LANGUAGE", language.toUtf8());
    QCOMPARE(Translations::install(*QCoreApplication::instance()), language);
    QCOMPARE(QCoreApplication::translate("Form1", "Practice"), practice);
}

namespace {

// The rights commands a help text gives the technician, one a line: the
// Linux recipe and the icacls grants. The translations name the creator
// owner by its SID, which every language of Windows knows.
QStringList rightsCommands(const QString &fileName)
{
    QFile file(QDir(QStringLiteral(TESSARIN_DIST_DIR)).filePath(fileName));
    if (!file.open(QIODevice::ReadOnly))
        return {QStringLiteral("cannot read ") + fileName};
    const QByteArray bytes = file.readAll();
    QStringList commands;
    for (QString line : QString::fromLatin1(bytes).split(QStringLiteral("\r\n"))) {
        line = line.trimmed();
        const bool shell = line.startsWith(QLatin1String("chgrp ")) || line.startsWith(QLatin1String("chmod ")) ||
                           line.startsWith(QLatin1String("find ")) || line.startsWith(QLatin1String("setfacl "));
        const bool windows = line.startsWith(QLatin1String("icacls ")) && line.contains(QLatin1String("/grant"));
        if (shell || windows)
            commands << line.replace(QLatin1String("CREATOR OWNER"), QLatin1String("*S-1-3-0"));
    }
    return commands;
}

}  // namespace

void TestTranslations::translatedHelpGivesTheSameCommands_data()
{
    QTest::addColumn<QString>("fileName");
    for (const QString &language : QStringLiteral(TESSARIN_LANGUAGES).split(u',', Qt::SkipEmptyParts))
        QTest::newRow(qPrintable(language)) << QStringLiteral("help_%1.txt").arg(language);
}

// A translated help.txt keeps its commands to the letter: a school whose
// technician reads German sets the same rights as one reading English.
void TestTranslations::translatedHelpGivesTheSameCommands()
{
    QFETCH(QString, fileName);
    const QStringList english = rightsCommands(QStringLiteral("help.txt"));
    QVERIFY(english.size() > 5);
    QCOMPARE(rightsCommands(fileName), english);
}

QTEST_GUILESS_MAIN(TestTranslations)
#include "tst_translations.moc"
