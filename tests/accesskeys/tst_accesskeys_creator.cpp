#include "accesskeycheck.h"
#include "frmabout.h"
#include "frmmain.h"
#include "frmsplash.h"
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
    main.show();
    QStringList clashes;
    for (QWidget *window : std::initializer_list<QWidget *>{&main, &about, &saving, &splash, &list})
        clashes += AccessKeyCheck::clashes(window);
    QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join(u'\n')));
}

QTEST_MAIN(TestCreatorAccessKeys)
#include "tst_accesskeys_creator.moc"
