#include "scripteddialogs.h"
#include "ansitext.h"
#include "answerstrip.h"
#include "form1.h"
#include "practicecontroller.h"
#include "practicesession.h"
#include "scalefactor.h"
#include "screenscale.h"
#include "student.h"
#include "widescreen.h"
#include "wrong.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include <cmath>

// Answers like ScriptedDialogs and notes whether the game screen's tick ran
// while each box was open.
class TickWatchingDialogs : public ScriptedDialogs
{
public:
    QTimer *tick = nullptr;
    QList<bool> tickingWhileOpen;

    QMessageBox::StandardButton message(QWidget *parent, QMessageBox::Icon icon, const QString &title,
                                        const QString &text, QMessageBox::StandardButtons choices) override
    {
        tickingWhileOpen.append(tick && tick->isActive());
        return ScriptedDialogs::message(parent, icon, title, text, choices);
    }
};

// A practice from the join form to the summary, with the boxes answered by script.
class TestPracticeFlow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void listToSummary();
    void gameScreenOnWideScreen();
    void joinFormScales_data();
    void joinFormScales();
    void refusedNameIsToldWhy();
    void longQuestionIsReadWhole_data();
    void longQuestionIsReadWhole();

private:
    void write(const QString &relative, const QStringList &lines);
    QTemporaryDir m_dir;
};

void TestPracticeFlow::write(const QString &relative, const QStringList &lines)
{
    QDir().mkpath(QFileInfo(m_dir.filePath(relative)).path());
    QVERIFY(AnsiText::writeLines(m_dir.filePath(relative), lines));
}

void TestPracticeFlow::initTestCase()
{
    for (int slot = 1; slot <= 2; ++slot)
        write(QString("gamedata/game%1/game.txt").arg(slot), {"NO GAMES", "", ""});
    const QStringList planet{"Largest planet?", "Jupiter", "Mars", "Venus", "*****", "*****", "blank_picture"};
    write("questions/space.que", QStringList{"SPACE"} + planet + planet + planet);
    write("questions/animals.que", QStringList{"ANIMALS, LAND"} + planet + planet);
    write("questions/bad.que",
          QStringList{"CORRUPT"} + QStringList{"Alone?", "yes", "*****", "*****", "*****", "*****", "blank_picture"});
}

void TestPracticeFlow::gameScreenOnWideScreen()
{
    const QSize hd(1920, 1080);
    const WideScreen wide(hd);
    ScriptedDialogs dialogs;
    Form1 form(m_dir.path());
    PracticeController practice(form);
    form.start();
    dialogs.inputs = {QString("Ann"), QString("2")};
    QTest::mouseClick(form.option[3], Qt::LeftButton);
    form.List1->setCurrentRow(2);
    form.begin_button->click();
    student *screen = practice.gameScreen();
    QVERIFY(screen);
    // The 1024 x 768 design grown to the screen's height: 1440 x 1080.
    QCOMPARE(ScreenScale::factor(), 1.40625);
    verifyFillsScreen(screen, hd, true);
    QCOMPARE(screen->Questionbox->width(), hd.width());
}

// The join form is drawn at the scale of the game screen that follows it
// and stands 800 twips from the left of the design screen, which stands
// centred on the screen; its practice list grows with it.
void TestPracticeFlow::joinFormScales_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<double>("factor");
    QTest::newRow("1024x768") << QSize(1024, 768) << 1.0;
    QTest::newRow("1920x1080") << QSize(1920, 1080) << 1.40625;
    QTest::newRow("3840x2160") << QSize(3840, 2160) << 2.8125;
}

void TestPracticeFlow::joinFormScales()
{
    QFETCH(QSize, screen);
    QFETCH(double, factor);
    const WideScreen wide(screen);
    ScriptedDialogs dialogs;
    Form1 form(m_dir.path());
    PracticeController practice(form);
    form.start();
    QCOMPARE(ScreenScale::factor(), factor);
    const auto scaled = [factor](double twips) { return int(std::lround(ScreenScale::designPx(twips) * factor)); };
    QVERIFY(std::abs(form.width() - scaled(8730)) <= 1 && std::abs(form.height() - scaled(6680)) <= 1);
    const QPoint origin((screen.width() - scaled(15360)) / 2, (screen.height() - scaled(11520)) / 2);
    QCOMPARE(form.pos(), origin + QPoint(ScreenScale::px(800), ScreenScale::px((11520 - 6680) / 2.0)));
    QVERIFY(QRect(QPoint(0, 0), screen).contains(form.frameGeometry()));
    QCOMPARE(form.status->font().pointSizeF(), factor == 1 ? 13.5 : ScaleFactor::fontSize(factor, 13.5));
    // Every choice and the practice list lie inside the form (the status
    // band across the top is drawn a little wider than the form).
    dialogs.inputs = {QString("Ann")};
    QTest::mouseClick(form.option[3], Qt::LeftButton);
    for (QWidget *control : form.findChildren<QWidget *>())
        if (control->isVisibleTo(&form) && !control->objectName().isEmpty() && control != form.status)
            QVERIFY2(form.rect().contains(QRect(control->mapTo(&form, QPoint(0, 0)), control->size())),
                     qPrintable(control->objectName()));
    QVERIFY(std::abs(form.List1->width() - scaled(3600)) <= 1);
    form.endProgram();
}

void TestPracticeFlow::refusedNameIsToldWhy()
{
    ScriptedDialogs dialogs;
    Form1 form(m_dir.path());
    PracticeController practice(form);
    form.start();
    // A listed word comes back with the reason and the name as typed; an
    // ordinary name that holds a listed word inside is let in.
    dialogs.inputs = {QString("Pot Head"), QString("Potter")};
    QTest::mouseClick(form.option[3], Qt::LeftButton);
    QCOMPARE(form.stage(), Form1::Stage::Practising);
    QCOMPARE(dialogs.texts(), (QStringList{"Please enter your name",
                                           "This name cannot be used. Please choose another name.\n\n"
                                           "Please enter your name"}));
    QCOMPARE(dialogs.shown.last().title, QString("Enter your game ID"));
}

// A window as it looks, kept where TESSARIN_SHOT_DIR names a folder.
static void keepShot(QWidget *window, const QString &name)
{
    const QString folder = qEnvironmentVariable("TESSARIN_SHOT_DIR");
    if (!folder.isEmpty())
        QVERIFY(window->grab().save(QDir(folder).filePath(name + ".png")));
}

void TestPracticeFlow::longQuestionIsReadWhole_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::newRow("1024x768") << QSize(1024, 768);
    QTest::newRow("1920x1080") << QSize(1920, 1080);
}

void TestPracticeFlow::longQuestionIsReadWhole()
{
    QFETCH(QSize, screen);
    const WideScreen wide(screen);
    QTemporaryDir dir;
    for (int slot = 1; slot <= 2; ++slot) {
        QDir().mkpath(dir.filePath(QString("gamedata/game%1").arg(slot)));
        QVERIFY(AnsiText::writeLines(dir.filePath(QString("gamedata/game%1/game.txt").arg(slot)),
                                     {"NO GAMES", "", ""}));
    }
    // A question of 1725 characters whose last sentence is the question itself.
    QString question;
    const QString story = "In the spring the expedition left the river's mouth with forty men, three boats and a long "
                          "list of things to find out about the land, its peoples, its plants and its animals. ";
    for (int i = 0; i < 9; ++i)
        question += story;
    question += "They carried maps, compasses and gifts for the nations they would meet, and kept a long journal "
                "each day. Which river did the expedition follow first?";
    QCOMPARE(question.size(), 1725);
    QDir().mkpath(dir.filePath("questions"));
    const QStringList file{"RIVERS", question, "Missouri", "Ohio", "Platte", "*****", "*****", "blank_picture"};
    QVERIFY(AnsiText::writeLines(dir.filePath("questions/long.que"), file));

    ScriptedDialogs dialogs;
    Form1 form(dir.path());
    PracticeController practice(form);
    form.start();
    dialogs.inputs = {QString("Ann"), QString("1")};
    QTest::mouseClick(form.option[3], Qt::LeftButton);
    form.List1->setCurrentRow(0);
    form.begin_button->click();
    student *game = practice.gameScreen();
    QVERIFY(game);
    verifyFillsScreen(game, screen, screen.width() > 1024);
    // On until the answers can be chosen and the counter runs.
    for (int i = 0; i < 400 && !game->picbox[2]->isVisible(); ++i)
        practice.session()->tick();
    QVERIFY(game->picbox[2]->isVisible());

    // Smaller than the question's own size, yet readable; the lines shown lie
    // within the box, under the header and above the first answer.
    QLabel *box = game->Questionbox;
    QVERIFY(box->isVisible());
    const double fullSize = std::floor(18 * ScreenScale::factor());
    QVERIFY(box->font().pointSizeF() < fullSize);
    QVERIFY(box->font().pointSizeF() >= std::floor(12 * ScreenScale::factor()));
    QVERIFY(box->sizeHint().height() <= box->height());
    QVERIFY(box->sizeHint().width() <= box->width());
    QVERIFY(box->geometry().bottom() < game->picbox[0]->mapTo(game, QPoint(0, 0)).y());
    QVERIFY(question.startsWith(box->text().section(u'\n', 0, 0)));
    QCOMPARE(box->accessibleName(), question);  // what a screen reader reads
    QScrollBar *scroll = game->questionScroll;
    QVERIFY(scroll->isVisible());
    QCOMPARE(scroll->value(), 0);
    keepShot(game, QString("long-question-top-%1x%2").arg(screen.width()).arg(screen.height()));

    // The keys scroll it while the counter falls, down to the question itself.
    const QString counterBefore = game->points->text();
    QTest::keyClick(game->Command2, Qt::Key_Down);
    QCOMPARE(scroll->value(), 1);
    QTest::keyClick(game->Command2, Qt::Key_PageDown);
    QCOMPARE(scroll->value(), std::min(scroll->maximum(), 1 + scroll->pageStep()));
    const int scrolled = scroll->value();
    for (int i = 0; i < 100 && game->points->text() == counterBefore; ++i)
        practice.session()->tick();
    QVERIFY(game->points->text() != counterBefore);
    QCOMPARE(scroll->value(), scrolled);
    QTest::keyClick(game->Command2, Qt::Key_End);
    QCOMPARE(scroll->value(), scroll->maximum());
    QVERIFY(box->text().endsWith("Which river did the expedition follow first?"));
    keepShot(game, QString("long-question-end-%1x%2").arg(screen.width()).arg(screen.height()));
    // ... and so does the wheel, anywhere on the screen (the labels and
    // strips leave it to the screen).
    QWheelEvent up(QPointF(10, 10), game->mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, 120), Qt::NoButton,
                   Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(game, &up);
    QVERIFY(scroll->value() < scroll->maximum());
    QTest::keyClick(game->Command2, Qt::Key_Home);
    QCOMPARE(scroll->value(), 0);

    // The digits still answer.
    QTest::keyClick(game->Command2, Qt::Key_2);
    QCOMPARE(game->youranswer->text(), QString("2"));
}

void TestPracticeFlow::listToSummary()
{
    TickWatchingDialogs dialogs;
    Form1 form(m_dir.path());
    PracticeController practice(form);
    QSignalSpy ended(&form, &Form1::ended);
    form.start();

    dialogs.inputs = {QString("Ann")};
    QTest::mouseClick(form.option[3], Qt::LeftButton);
    QCOMPARE(form.stage(), Form1::Stage::Practising);
    QCOMPARE(form.status->text(), QString("Choose a Question Category"));
    QStringList titles;
    for (int i = 0; i < form.List1->count(); ++i)
        titles << form.List1->item(i)->text();
    QCOMPARE(titles, (QStringList{"ANIMALS, LAND", "CORRUPT", "SPACE"}));
    QCOMPARE(form.lblsample->text(), QString("ANIMALS, LAND"));
    QCOMPARE(form.numquests->text(), QString(" 2 questions"));
    QVERIFY(form.questions->toPlainText().startsWith("Largest planet?\nJupiter\n"));

    // Escape asks first; No keeps the list.
    dialogs.buttons = {QMessageBox::No};
    QTest::keyClick(form.List1, Qt::Key_Escape);
    QCOMPARE(dialogs.shown.last().text, QString("Do you really want to quit?"));
    QCOMPARE(ended.count(), 0);

    // A file that cannot be played: its message, then back to the list.
    form.List1->setCurrentRow(1);
    form.begin_button->click();
    QCOMPARE(dialogs.shown.last().text, QString("This file appears to be corrupt"));
    QCOMPARE(form.stage(), Form1::Stage::Practising);
    QVERIFY(!practice.session());

    // Too many is asked again; then two of the three questions.
    form.List1->setCurrentRow(2);
    dialogs.inputs = {QString("9"), QString("2")};
    QTest::keyClick(form.List1, Qt::Key_Return);
    QCOMPARE(dialogs.shown.last().title, QString("How many questions"));
    QCOMPARE(dialogs.shown.last().text, QString("There are  3 questions.  \nHow many would you like to use"));
    QVERIFY(practice.session());
    QCOMPARE(practice.session()->numQuestions(), 2);
    QVERIFY(practice.gameScreen()->isVisible());
    QVERIFY(!form.isVisible());
    QCOMPARE(practice.gameScreen()->topic->text(), QString("SPACE"));
    // The topic runs up to the player's name, not under it.
    QVERIFY(!practice.gameScreen()->topic->geometry().intersects(practice.gameScreen()->pname->geometry()));

    // The counter stands still while "Do you really want to quit?" is open; No lets it run on.
    dialogs.tick = practice.gameScreen()->tickTimer;
    dialogs.buttons = {QMessageBox::No};
    QTest::keyClick(practice.gameScreen()->Command2, Qt::Key_Escape);
    QCOMPARE(dialogs.shown.last().text, QString("Do you really want to quit?"));
    QCOMPARE(dialogs.tickingWhileOpen.last(), false);
    QVERIFY(practice.gameScreen()->tickTimer->isActive());
    QCOMPARE(ended.count(), 0);

    for (int i = 0; i < 1000 && !practice.summary(); ++i)
        practice.session()->tick();
    wrong *summary = practice.summary();
    QVERIFY(summary);
    QVERIFY(summary->isVisible());
    QVERIFY(!practice.gameScreen()->isVisible());
    QCOMPARE(summary->finalscore->text(), QString("Your score was  0 out of  2"));
    QCOMPARE(summary->pointotal->text(), QString("Points: 0 /  2000"));
    QCOMPARE(summary->List1->count(), 2);

    summary->Command2->click();
    QCOMPARE(ended.count(), 1);
}

QTEST_MAIN(TestPracticeFlow)
#include "tst_practiceflow.moc"
