#include "accesskeycheck.h"
#include "fontmeasure.h"
#include "form1.h"
#include "gamescreenengine.h"
#include "lastquestion.h"
#include "randomsource.h"
#include "rcvmessage.h"
#include "scripteddialogs.h"
#include "student.h"
#include "testinstallation.h"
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

}  // namespace

// Every window of the student program: no two controls that take keys at
// the same time share an access key.
class TestStudentAccessKeys : public QObject
{
    Q_OBJECT

private slots:
    void noSharedAccessKeys();
};

void TestStudentAccessKeys::noSharedAccessKeys()
{
    TestInstallation inst;
    QVERIFY(inst.isValid());
    ScriptedDialogs dialogs;
    Form1 join(inst.path());
    RandomSource random;
    FontMeasure measure;
    IdleGame game(random, measure);
    student screen(game, measure, &join);
    lastquestion wager(1000, &screen);
    rcvmessage message(&join);
    PracticeSummary summary;
    summary.numQuestions = 1;
    wrong practice(summary, &join);

    join.show();
    QStringList clashes;
    QStringList unnamed;
    for (QWidget *window : std::initializer_list<QWidget *>{&join, &screen, &wager, &message, &practice}) {
        clashes += AccessKeyCheck::clashes(window);
        unnamed += AccessKeyCheck::unnamedBoxes(window);
    }
    QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join(u'\n')));
    // A screen reader finds every box and list by a name.
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(u'\n')));
}

QTEST_MAIN(TestStudentAccessKeys)
#include "tst_accesskeys_student.moc"
