#include "accesskeycheck.h"
#include "choosefile.h"
#include "collector_main.h"
#include "gameserver.h"
#include "helpwindow.h"
#include "mainform.h"
#include "master.h"
#include "playercomm.h"
#include "preprint.h"
#include "question_editor.h"
#include "resultsprintform.h"
#include "scripteddialogs.h"
#include "setup.h"
#include "showtessfiles.h"
#include "testinstallation.h"
#include "theprintform.h"

#include <QTest>

// Every window of the master, its teacher tools included: no two controls
// that take keys at the same time share an access key. Tool windows are
// checked together with the window that owns them.
class TestMasterAccessKeys : public QObject
{
    Q_OBJECT

private slots:
    void noSharedAccessKeys();
};

void TestMasterAccessKeys::noSharedAccessKeys()
{
    TestInstallation inst;
    QVERIFY(inst.isValid());
    ScriptedDialogs dialogs;
    Master master({inst.path()});
    Choosefile chooser(inst.path(), GameSlot(inst.path(), 1), &master);
    Setup setup(&master);
    GameServer server;
    Playercomm message(server, PlayerEntry{QStringLiteral("Ann"), 0, 0, 1}, {}, &master);
    ResultsPrintForm results(QStringLiteral("Game 1"), {PlayerEntry{QStringLiteral("Ann"), 10, 10, 1}}, {}, &master);
    HelpWindow help(QStringLiteral("Help"), QStringLiteral("Help"), {QStringLiteral("line")}, QStringLiteral("Help"),
                    &master);
    mainform maker(inst.path(), &master);
    RandomSource random;
    const QList<QuestionRecord> newFile;
    preprint controls(newFile, random, &maker);
    theprintform preview(&controls);
    showtessfiles list(showtessfiles::Copy::Master, inst.filePath("questions"), &maker);
    Collector_Main collector(inst.path(), &master);
    Question_Editor editor(QStringLiteral("CATEGORY"), 1, QuestionRecord(), &collector);

    // Open together: the main screen and the Question Maker. The preview
    // stands in place of the print controls, which are hidden meanwhile.
    master.show();
    maker.show();
    QStringList clashes;
    QStringList unnamed;
    for (QWidget *window : std::initializer_list<QWidget *>{&master, &chooser, &setup, &message, &results, &help,
                                                             &maker, &controls, &preview, &list, &collector, &editor}) {
        clashes += AccessKeyCheck::clashes(window);
        unnamed += AccessKeyCheck::unnamedBoxes(window);
    }
    QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join(u'\n')));
    // A screen reader finds every box and list by a name.
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(u'\n')));
}

QTEST_MAIN(TestMasterAccessKeys)
#include "tst_accesskeys_master.moc"
