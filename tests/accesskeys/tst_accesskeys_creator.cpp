#include "accesskeycheck.h"
#include "captioncheck.h"
#include "frmabout.h"
#include "frmdocument.h"
#include "frmmain.h"
#include "frmsplash.h"
#include "questiondocument.h"
#include "savetype.h"
#include "scripteddialogs.h"
#include "showtessfiles.h"
#include "testlanguages.h"
#include "widescreen.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Every window of the creator, made as the program makes them, on the
// smallest screen the lab has, where the main window fills the screen.
struct CreatorWindows {
    WideScreen screen{QSize(1024, 768)};
    QTemporaryDir folder;
    bool questions = QDir(folder.path()).mkpath("questions");
    ScriptedDialogs dialogs;
    frmMain main{folder.path()};
    frmAbout about{&main};
    savetype saving{&main};
    frmSplash splash;
    showtessfiles list{showtessfiles::Copy::Creator, folder.filePath("questions"), &main};
    QuestionDocument document{folder.path()};
    frmDocument editor{document};

    CreatorWindows()
    {
        main.show();
        main.setGeometry(QRect(0, 0, 1024, 768));
        QCoreApplication::processEvents();
    }
    QList<QWidget *> all() { return {&main, &about, &saving, &splash, &list, &editor}; }
};

}  // namespace

// In every shipped language, no two controls of the creator's windows that
// take keys at the same time share an access key, and no caption is cut.
class TestCreatorAccessKeys : public QObject
{
    Q_OBJECT

private slots:
    void noSharedAccessKeys_data() { TestLanguages::addRows(); }
    void noSharedAccessKeys();
    void captionsWhole_data() { TestLanguages::addRows(); }
    void captionsWhole();
};

void TestCreatorAccessKeys::noSharedAccessKeys()
{
    QFETCH(QString, language);
    const TestLanguages::Use speaking(language);
    QVERIFY(speaking.ok(language));
    CreatorWindows windows;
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

void TestCreatorAccessKeys::captionsWhole()
{
    QFETCH(QString, language);
    const TestLanguages::Use speaking(language);
    QVERIFY(speaking.ok(language));
    CreatorWindows windows;
    // The hint beside a question too long for the game screen, as for such a question.
    windows.main.editor()->fithint->show();
    QStringList cut;
    for (QWidget *window : windows.all())
        cut += CaptionCheck::cut(window);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
}

QTEST_MAIN(TestCreatorAccessKeys)
#include "tst_accesskeys_creator.moc"
