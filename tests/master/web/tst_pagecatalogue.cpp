/*
 * Parses the page catalogue from the script the master serves and checks it against the programs'
 * own texts and translations. initTestCase reads the JSON after "const pageCatalogue = " into
 * m_catalogue once. It then checks that the catalogue's texts match PageTexts::all() entry by
 * entry and that its languages are exactly the shipped ones. Each data row of
 * servedCatalogueIsTheProgramsOne loads that language's .qm file and compares the catalogue's
 * strings, by index, with what the translator returns.
 */
#include "pagetexts.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <QTranslator>

// The page's catalogue, as the master serves it, is the programs' own: each
// of its texts reads in every shipped language exactly as the programs'
// translation shows it, and none is left in English.
class TestPageCatalogue : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void servedCatalogueIsTheProgramsOne_data();
    void servedCatalogueIsTheProgramsOne();

private:
    // Filled once by initTestCase; every row of the data-driven test reads its own language from
    // it.
    QJsonObject m_catalogue;
};

void TestPageCatalogue::initTestCase()
{
    QFile file(QStringLiteral(":/web/catalogue.js"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray script = file.readAll();
    const QByteArray start = "const pageCatalogue = ";
    const qsizetype at = script.indexOf(start);
    QVERIFY(at >= 0);
    // After trimming, only one trailing character is dropped, so the object must be followed by
    // nothing but whitespace and that one character: "{…};\n" becomes "{…}".
    const QByteArray json = script.mid(at + start.size()).trimmed().chopped(1);  // the closing ";"
    QJsonParseError error;
    m_catalogue = QJsonDocument::fromJson(json, &error).object();
    QVERIFY2(error.error == QJsonParseError::NoError, qPrintable(error.errorString()));

    // The texts in the order of the list the page's texts are declared in.
    const QJsonArray texts = m_catalogue[QStringLiteral("texts")].toArray();
    // Compared by position as [context, source, comment] triples, so a reordered list fails even
    // when it holds the same texts.
    QCOMPARE(texts.size(), qsizetype(PageTexts::all().size()));
    for (qsizetype i = 0; i < texts.size(); ++i) {
        const PageTexts::Text &text = PageTexts::all()[std::size_t(i)];
        QCOMPARE(texts[i].toArray(), (QJsonArray{QLatin1String(text.context), QString::fromUtf8(text.source.text),
                                                 QLatin1String(text.source.comment)}));
    }
    QStringList languages = m_catalogue[QStringLiteral("languages")].toObject().keys();
    QStringList shipped = QStringLiteral(TESSARIN_LANGUAGES).split(u',', Qt::SkipEmptyParts);
    // Both lists are sorted because only the set of languages must agree, not the order of keys()
    // or of TESSARIN_LANGUAGES.
    languages.sort();
    shipped.sort();
    QCOMPARE(languages, shipped);
}

void TestPageCatalogue::servedCatalogueIsTheProgramsOne_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : QStringLiteral(TESSARIN_LANGUAGES).split(u',', Qt::SkipEmptyParts))
        QTest::newRow(qPrintable(language)) << language;
}

void TestPageCatalogue::servedCatalogueIsTheProgramsOne()
{
    QFETCH(QString, language);
    QTranslator programs;
    QVERIFY(programs.load(QDir(QStringLiteral(TESSARIN_BIN_DIR))
                              .filePath(QStringLiteral("translations/tessarin_%1.qm").arg(language))));
    const QJsonArray shown = m_catalogue[QStringLiteral("languages")].toObject()[language].toArray();
    QCOMPARE(shown.size(), qsizetype(PageTexts::all().size()));
    for (qsizetype i = 0; i < shown.size(); ++i) {
        const PageTexts::Text &text = PageTexts::all()[std::size_t(i)];
        // An empty result means the .qm file lacks this triple; the check below names the missing
        // text before the comparison would only show an empty mismatch.
        const QString expected = programs.translate(text.context, text.source.text, text.source.comment);
        QVERIFY2(!expected.isEmpty(), qPrintable(QStringLiteral("%1: no translation of \"%2\"")
                                                     .arg(QLatin1String(text.context), QString::fromUtf8(text.source.text))));
        QCOMPARE(shown[i].toString(), expected);
    }
}

QTEST_GUILESS_MAIN(TestPageCatalogue)
#include "tst_pagecatalogue.moc"
