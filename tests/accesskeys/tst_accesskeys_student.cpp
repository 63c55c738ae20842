#include "accesskeycheck.h"
#include "captioncheck.h"
#include "fontmeasure.h"
#include "form1.h"
#include "gamescreenengine.h"
#include "lastquestion.h"
#include "randomsource.h"
#include "rcvmessage.h"
#include "scripteddialogs.h"
#include "student.h"
#include "testinstallation.h"
#include "testlanguages.h"
#include "wrong.h"

#include <QTest>

namespace {

// A game screen that plays nothing: only the window's controls are looked at.
class IdleGame : public GameScreenEngine
{
public:
    using GameScreenEngine::GameScreenEngine;
    void tickGame() override {}
};

// Every window of the student program, made as the program makes them.
struct StudentWindows {
    TestInstallation inst;
    ScriptedDialogs dialogs;
    Form1 join{inst.path()};
    RandomSource random;
    FontMeasure measure;
    IdleGame game{random, measure};
    student screen{game, measure, &join};
    lastquestion wager{1000, &screen};
    rcvmessage message{&join};
    PracticeSummary summary = oneQuestion();
    wrong practice{summary, &join};

    static PracticeSummary oneQuestion()
    {
        PracticeSummary summary;
        summary.numQuestions = 1;
        return summary;
    }
    StudentWindows() { join.show(); }
    QList<QWidget *> all() { return {&join, &screen, &wager, &message, &practice}; }
};

}  // namespace

// In every shipped language, no two controls of the student's windows that
// take keys at the same time share an access key, and no caption is cut.
class TestStudentAccessKeys : public QObject
{
    Q_OBJECT

private slots:
    void noSharedAccessKeys_data() { TestLanguages::addRows(); }
    void noSharedAccessKeys();
    void captionsWhole_data() { TestLanguages::addRows(); }
    void captionsWhole();
};

void TestStudentAccessKeys::noSharedAccessKeys()
{
    QFETCH(QString, language);
    const TestLanguages::Use speaking(language);
    QVERIFY(speaking.ok(language));
    StudentWindows windows;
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

void TestStudentAccessKeys::captionsWhole()
{
    QFETCH(QString, language);
    const TestLanguages::Use speaking(language);
    QVERIFY(speaking.ok(language));
    StudentWindows windows;
    QStringList cut;
    for (QWidget *window : windows.all())
        cut += CaptionCheck::cut(window);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
}

QTEST_MAIN(TestStudentAccessKeys)
#include "tst_accesskeys_student.moc"
