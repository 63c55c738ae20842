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
        // Beyond Windows-1252: Polish, Czech, Slovak, Turkish, Vietnamese, Greek, Cyrillic
        "\u0141ukasz", "Ma\u0142gorzata", "\u017baneta", "Ji\u0159\u00ed", "\u013dudmila", "Ay\u015fe",
        "\u00c7a\u011fr\u0131", "Nguy\u1ec5n V\u0103n An", "\u039a\u03ce\u03c3\u03c4\u03b1\u03c2",
        "\u0395\u03bb\u03ad\u03bd\u03b7", "\u041c\u0430\u0440\u0438\u044f", "\u041e\u043b\u0435\u0433",
        "\u0415\u043a\u0430\u0442\u0435\u0440\u0438\u043d\u0430", "\u041f\u043e\u0442\u0430\u043f\u043e\u0432",
        "\u0410\u043b\u0435\u043a\u0441\u0430\u043d\u0434\u0440\u0430 \u0418\u0432\u0430\u043d",
        "\u738b\u5c0f\u660e", "Jos\u00e9 \U0001F600",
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
        // Letters of other scripts and forms drawn like Latin ones: Cyrillic,
        // Greek, fullwidth, mathematical, dotless i, and combining accents
        "\u0420\u043et", "\u0440\u043e\u0442", "\u0410ss", "\u0405\u0435\u0445", "D\u0456ck",
        "\u0421\u043e\u0441k", "\u03a1\u039f\u03a4", "\u03a1\u03bft Head", "B\u03c5tt", "\uff50\uff4f\uff54",
        "\U0001D429\U0001D428\U0001D42D", "D\u0131ck", "Po\u0308t", "Fu\u0441k",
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
    QTest::newRow("sixteen Cyrillic") << QStringLiteral("\u0410\u043b\u0435\u043a\u0441\u0430\u043d\u0434\u0440\u0430 \u0418\u0432\u0430\u043d\u0430")
                                      << NameFilter::Refusal::Length;
    QTest::newRow("three beyond the 16-bit range") << QStringLiteral("\U0001F600\U0001F601\U0001F602")
                                                   << NameFilter::Refusal::None;
    QTest::newRow("invisible sign") << QStringLiteral("P\u200Bot") << NameFilter::Refusal::Character;
    QTest::newRow("right-to-left override") << QStringLiteral("Ann\u202ELee") << NameFilter::Refusal::Character;
    QTest::newRow("Windows-1252 bytes that read as UTF-8") << QStringLiteral("Wei\u00df\u2026")
                                                           << NameFilter::Refusal::Character;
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
