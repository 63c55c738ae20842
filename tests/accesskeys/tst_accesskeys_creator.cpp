#include "accesskeycheck.h"
#include "frmabout.h"
#include "frmdocument.h"
#include "frmmain.h"
#include "frmsplash.h"
#include "questiondocument.h"
#include "savetype.h"
#include "scripteddialogs.h"
#include "showtessfiles.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

// Every window of the creator: no two controls that take keys at the same
// time share an access key.
class TestCreatorAccessKeys : public QObject
{
    Q_OBJECT

private slots:
    void noSharedAccessKeys();
};

void TestCreatorAccessKeys::noSharedAccessKeys()
{
    QTemporaryDir folder;
    QDir(folder.path()).mkpath("questions");
    ScriptedDialogs dialogs;
    frmMain main(folder.path());
    frmAbout about(&main);
    savetype saving(&main);
    frmSplash splash;
    showtessfiles list(showtessfiles::Copy::Creator, folder.filePath("questions"), &main);
    QuestionDocument document(folder.path());
    frmDocument editor(document);
    main.show();
    QStringList clashes;
    QStringList unnamed;
    for (QWidget *window : std::initializer_list<QWidget *>{&main, &about, &saving, &splash, &list, &editor}) {
        clashes += AccessKeyCheck::clashes(window);
        unnamed += AccessKeyCheck::unnamedBoxes(window);
    }
    QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join(u'\n')));
    // A screen reader finds every box and list by a name.
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(u'\n')));
}

QTEST_MAIN(TestCreatorAccessKeys)
#include "tst_accesskeys_creator.moc"
