#include "namefilter.h"

#include <QtTest>

class TestNameFilter : public QObject
{
    Q_OBJECT

private slots:
    void ordinaryNamesPass_data();
    void ordinaryNamesPass();
    void listedWordsAreRefused_data();
    void listedWordsAreRefused();
    void everyEntryIsRefusedAlone();
    void installationListsRefuseAndAllow_data();
    void installationListsRefuseAndAllow();
    void refusalSaysWhyWithoutTheWord_data();
    void refusalSaysWhyWithoutTheWord();
};

void TestNameFilter::ordinaryNamesPass_data()
{
    QTest::addColumn<QString>("name");
    // Real first and last names, many of which hold an entry of the list
    // inside a word or at its start.
    const QStringList names = {
        // English
        "Heather", "Beatrice", "Cassandra", "Dickson", "Hancock", "Potter", "Dickinson", "Eaton", "Sexton",
        "Gaynor", "Fagan", "Cockburn", "Butterfield", "Suckling", "Motherwell", "Keaton", "Peacock", "Hitchcock",
        "Flickinger", "Matt Watts", "Mary Jane", "Anna Potts", "Dorothea", "Theresa",
        "Spotswood", "Whitehouse",
        // Italian, Spanish, Portuguese, French
        "Massimo", "Assunta", "Oralia", "Pothier", "Fran\u00e7ois", "Jos\u00e9 Dopazo",
        // Arabic, Amharic, Turkish
        "Hassan", "Bassam", "Kassem", "Assefa", "Assad", "Sahin Sukru",
        // Greek, Finnish, German, Danish, Polish
        "Vassilis", "Lassila", "Mattias", "Kr\u00f6ger", "S\u00f8ren", "Pothast", "Holek", "Wojciech",
        // Japanese, Thai, Chinese, Indian, Malay
        "Kinoshita", "Yamashita", "Matsushita", "Pornchai", "Dongmei", "Sukhdeep", "Sukarno",
        // Irish, Dutch, camel case
        "O'Brien", "McDonald", "DiCaprio", "MacAskill", "DeShawn",
        // A hyphen or an apostrophe joins a name into one word
        "Dong-hyun", "O'Neil", "Ann-Marie", "D'Assisi",
        // Digits and blanks that are no disguise
        "Ann 2", "Team 7", " Jo",
    };
    for (const QString &name : names)
        QTest::newRow(qPrintable(name)) << name;
}

void TestNameFilter::ordinaryNamesPass()
{
    QFETCH(QString, name);
    QCOMPARE(NameFilter::check(name), NameFilter::Refusal::None);
    QVERIFY(NameFilter::isAcceptable(name));
}

void TestNameFilter::listedWordsAreRefused_data()
{
    QTest::addColumn<QString>("name");
    const QStringList names = {
        // Letter case and place in the name
        "FUCK", "xFuckx", "MotherFucker", "Shithead", "BigShit", "shit happens", "Dick", "DickHead", "moby dick",
        "Cunty", "PussyCat", "whorehouse", "Prickly", "Slutty", "asshole", "Lick Me", "Tongue Twister", "ASS",
        "Fat Ass", "KickAss", "Hole", "Big Butt", "Poopy", "Vagina", "xpenisx", "BlowMe", "Oral", "Sex", "Sexy Sex",
        "Sux2BU", "Suk", "Gay", "Cock", "Porn", "Fag", "Suck It", "fukkk", "Mother", "Twat", "Rapper Joe", "Eat",
        "Eat Me", "Dong", "Spliff", "Dope", "Pot", "Pot Head", "PotHead", "MaryJane", "Reefer",
        // Blanks, dots, dashes between the letters
        "p o t", "P.O.T", "F-U-C-K", "a s s", "B U T T", "s_h_i_t", "Ann P O T", "Fu-ck", "Sh'it",
        // Digits and signs for letters (the old list's own "peni5", "pu55y" ...)
        "peni5", "pen1s", "pu55y", "pu5sy", "xPu55yx", "P0T", "Sh1t", "a$$", "@ss", "D1ck", "Ho1e", "B00BS Pot",
        "Fvck Sh!t", "C0ck", "Ass69", "Pot123", "Dick_2",
        // Accents
        "P\u00f6t", "\u00c4ss", "D\u00eeck",
        // The separators anywhere
        "A/B", "star*", "*Ann*", "Ann/Bob",
    };
    for (const QString &name : names)
        QTest::newRow(qPrintable(name)) << name;
}

void TestNameFilter::listedWordsAreRefused()
{
    QFETCH(QString, name);
    QVERIFY(!NameFilter::isAcceptable(name));
    const NameFilter::Refusal why = NameFilter::check(name);
    QVERIFY(why == NameFilter::Refusal::Word || why == NameFilter::Refusal::Separator);
}

void TestNameFilter::everyEntryIsRefusedAlone()
{
    // Each entry alone, padded to the shortest name, in small letters and capitals.
    for (const QString &entry : NameFilter::bannedStrings()) {
        const QString name = entry.size() < NameFilter::shortest ? entry + QStringLiteral(" xx") : entry;
        QVERIFY2(!NameFilter::isAcceptable(name.toLower()), qPrintable(name));
        QVERIFY2(!NameFilter::isAcceptable(name.toUpper()), qPrintable(name));
    }
}

void TestNameFilter::installationListsRefuseAndAllow_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("refused");
    // Real names and places that hold a listed word, let in by the shipped allow list.
    for (const char *name : {"Scunthorpe", "Penistone", "Shitaki", "Dong-hyun", "Dick Van", "DICK VAN",
                             "Ann Penistone", "Dong-Hyun Kim", "Dick Van Dyke", "Prickett"})
        QTest::newRow(name) << QString::fromLatin1(name) << false;
    // Abuse that the built-in list misses, refused by the shipped refuse list.
    for (const char *name : {"Bitch", "B1tch", "Fvck", "Phuck", "Fuk U", "Nazi", "Nazis", "Sonofabitch",
                             "N A Z I", "Phucker"})
        QTest::newRow(name) << QString::fromLatin1(name) << true;
    // An allowed name lets in only itself, never a word beside or around it.
    for (const char *name : {"Dick", "Scunthorpe Cunt", "Dick Vandal", "Scunthorpes"})
        QTest::newRow(name) << QString::fromLatin1(name) << true;
    // A refused word alone leaves the names that merely begin with it.
    for (const char *name : {"Nazir", "Fukuda", "Fukushima"})
        QTest::newRow(name) << QString::fromLatin1(name) << false;
}

void TestNameFilter::installationListsRefuseAndAllow()
{
    QFETCH(QString, name);
    QFETCH(bool, refused);
    NameFilter::readInstallationLists(QStringLiteral(TESSARIN_DIST_DIR));
    const NameFilter::Refusal why = NameFilter::check(name);
    NameFilter::setInstallationLists({}, {});
    QCOMPARE(why, refused ? NameFilter::Refusal::Word : NameFilter::Refusal::None);
}

void TestNameFilter::refusalSaysWhyWithoutTheWord_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<NameFilter::Refusal>("why");
    QTest::newRow("word") << QStringLiteral("Pot Head") << NameFilter::Refusal::Word;
    QTest::newRow("two characters") << QStringLiteral("Al") << NameFilter::Refusal::Length;
    QTest::newRow("sixteen") << QStringLiteral("Abcdefghijklmnop") << NameFilter::Refusal::Length;
    QTest::newRow("slash") << QStringLiteral("A/B") << NameFilter::Refusal::Separator;
    QTest::newRow("not in Windows-1252") << QStringLiteral("\u0141ukasz") << NameFilter::Refusal::Character;
    QTest::newRow("control character") << QStringLiteral("Ann\tLee") << NameFilter::Refusal::Character;
    QTest::newRow("accepted") << QStringLiteral("Heather") << NameFilter::Refusal::None;
}

void TestNameFilter::refusalSaysWhyWithoutTheWord()
{
    QFETCH(QString, name);
    QFETCH(NameFilter::Refusal, why);
    QCOMPARE(NameFilter::check(name), why);
    const QString message = NameFilter::refusalMessage(why);
    if (why == NameFilter::Refusal::None) {
        QVERIFY(message.isEmpty());
        return;
    }
    QVERIFY(message.contains(QStringLiteral("Please choose another name")));
    QCOMPARE(message, QString::fromLatin1(NameFilter::refusalSource(why)));
    // The message never repeats a word of the list.
    for (const QString &entry : NameFilter::bannedStrings())
        if (entry != QStringLiteral("*") && entry != QStringLiteral("/"))
            QVERIFY2(!message.contains(entry, Qt::CaseInsensitive), qPrintable(entry));
}

QTEST_GUILESS_MAIN(TestNameFilter)
#include "tst_namefilter.moc"
