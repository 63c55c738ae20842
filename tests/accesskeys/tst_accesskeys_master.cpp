#include "accesskeycheck.h"
#include "captioncheck.h"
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
#include "spreadpanel.h"
#include "testinstallation.h"
#include "testlanguages.h"
#include "theprintform.h"

#include <QTest>

namespace {

// Every window of the master, its teacher tools included, made as the
// program makes them; the main screen and the Question Maker open together.
// The preview stands in place of the print controls, which are hidden meanwhile.
struct MasterWindows {
    TestInstallation inst;
    ScriptedDialogs dialogs;
    Master master{MasterOptions{inst.path()}};
    Choosefile chooser{inst.path(), GameSlot(inst.path(), 1), &master};
    Setup setup{&master};
    GameServer server;
    Playercomm message{server, PlayerEntry{QStringLiteral("Ann"), 0, 0, 1}, &master};
    ResultsPrintForm results{QStringLiteral("Game 1"), {PlayerEntry{QStringLiteral("Ann"), 10, 10, 1}}, {}, &master};
    HelpWindow help{QStringLiteral("Help"), QStringLiteral("Help"), {QStringLiteral("line")}, QStringLiteral("Help"),
                    &master};
    mainform maker{inst.path(), &master};
    RandomSource random;
    const QList<QuestionRecord> newFile;
    preprint controls{newFile, random, &maker};
    theprintform preview{&controls};
    showtessfiles list{showtessfiles::Copy::Master, inst.filePath("questions"), &maker};
    Collector_Main collector{inst.path(), &master};
    Question_Editor editor{QStringLiteral("CATEGORY"), 1, QuestionRecord(), &collector};

    MasterWindows()
    {
        master.show();
        maker.show();
    }
    QList<QWidget *> all()
    {
        return {&master, &chooser, &setup, &message, &results, &help, &maker, &controls, &preview, &list, &collector,
                &editor};
    }
};

}  // namespace

// In every shipped language, no two controls of the master's windows that
// take keys at the same time share an access key, and no caption is cut.
// Tool windows are checked together with the window that owns them.
class TestMasterAccessKeys : public QObject
{
    Q_OBJECT

private slots:
    void noSharedAccessKeys_data() { TestLanguages::addRows(); }
    void noSharedAccessKeys();
    void captionsWhole_data() { TestLanguages::addRows(); }
    void captionsWhole();
};

void TestMasterAccessKeys::noSharedAccessKeys()
{
    QFETCH(QString, language);
    const TestLanguages::Use speaking(language);
    QVERIFY(speaking.ok(language));
    MasterWindows windows;
    QVERIFY(windows.inst.isValid());
    QStringList clashes;
    QStringList unnamed;
    for (QWidget *window : windows.all()) {
        clashes += AccessKeyCheck::clashes(window);
        unnamed += AccessKeyCheck::unnamedBoxes(window);
    }
    QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join(u'\n')));
    // A screen reader finds every box and list by a name.
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(u'\n')));
}

void TestMasterAccessKeys::captionsWhole()
{
    QFETCH(QString, language);
    const TestLanguages::Use speaking(language);
    QVERIFY(speaking.ok(language));
    MasterWindows windows;
    // The spread panel and the hardest-so-far box, as a game starts.
    windows.master.spreadPanel().startGame();
    QStringList cut;
    for (QWidget *window : windows.all())
        cut += CaptionCheck::cut(window);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
}

QTEST_MAIN(TestMasterAccessKeys)
#include "tst_accesskeys_master.moc"
