#include "scripteddialogs.h"
#include "scriptedmaster.h"

#include "answerstrip.h"
#include "drawbox.h"
#include "fontmeasure.h"
#include "form1.h"
#include "lastquestion.h"
#include "playlist.h"
#include "standingsbox.h"
#include "student.h"
#include "testinstallation.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

// The game as a screen reader user and a keyboard-only player meet it: the
// painted strips, announcements and standings through Qt's accessibility
// interfaces, the choices reached with Tab, a whole game without the mouse,
// and (under Xvfb with the AT-SPI bus) the tree a screen reader reads.
namespace {

// Counts the mouse events any widget receives.
struct MouseWatch : QObject {
    int events = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            ++events;
            break;
        default:
            break;
        }
        return false;
    }
};

QAccessibleInterface *accessible(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object);
}

// Presses Tab on the focused widget until focus is on target; false when it
// came round without reaching it.
bool tabTo(QWidget *target)
{
    for (int i = 0; i < 12; ++i) {
        if (QApplication::focusWidget() == target)
            return true;
        QWidget *focus = QApplication::focusWidget();
        if (!focus)
            return false;
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    return QApplication::focusWidget() == target;
}

void keyOnFocus(Qt::Key key)
{
    QWidget *focus = QApplication::focusWidget();
    QVERIFY(focus);
    QTest::keyClick(focus, key);
}

void keyOnFocus(char key)
{
    QWidget *focus = QApplication::focusWidget();
    QVERIFY(focus);
    QTest::keyClick(focus, key);
}

// Every object in an AT-SPI tree, depth first.
void flatten(const QJsonObject &node, QList<QJsonObject> &all)
{
    all << node;
    for (const QJsonValue &child : node[QStringLiteral("children")].toArray())
        flatten(child.toObject(), all);
}

}  // namespace

class TestScreenReader : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void stripIsANamedButton();
    void standingsAreAList();
    void joinChoicesAreButtonsOnTheTabPath();
    void wagerTakesEnter();
    void keyboardOnlyGame();
    void atspiTree();

private:
    // The tree as a screen reader reads it (through atspitree.py), with the
    // event loop running so that the program answers; empty on failure.
    QList<QJsonObject> readTree(const QStringList &extra = {});
};

void TestScreenReader::initTestCase()
{
    // The player's code and the game it joined are kept in the test user's settings.
    QStandardPaths::setTestModeEnabled(true);
    forgetJoinedGame();
    qputenv("TESSARIN_TIME_SCALE", "0.05");
}

void TestScreenReader::stripIsANamedButton()
{
    AnswerStrip strip;
    int presses = 0;
    connect(&strip, &AnswerStrip::clicked, this, [&] { ++presses; });
    strip.setText(QStringLiteral(" 2  Children"));
    strip.setSpokenName(QStringLiteral("2, Children"));
    strip.show();
    QAccessibleInterface *iface = accessible(&strip);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::Button);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("2, Children"));
    QVERIFY(iface->state().focusable);
    QAccessibleActionInterface *actions = iface->actionInterface();
    QVERIFY(actions);
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    actions->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(presses, 1);
    // Space and Enter press the strip that has the focus.
    strip.setFocus();
    QTest::keyClick(&strip, Qt::Key_Space);
    QTest::keyClick(&strip, Qt::Key_Return);
    QCOMPARE(presses, 3);
}

void TestScreenReader::standingsAreAList()
{
    FontMeasure measure;
    QWidget screen;
    screen.resize(1024, 768);
    DrawBox box(Qt::blue, measure, &screen);
    box.setListed(true);
    QList<Protocol::StandingRecord> records{{QStringLiteral("Bob"), 200, 100, 2}, {QStringLiteral("Ann"), 900, 400, 1}};
    StandingsBox::rank(records);
    box.apply(StandingsBox::heading(int(records.size()), measure));
    for (int i = 1; i <= 2; ++i)
        box.apply(StandingsBox::row(i, records[i - 1], QStringLiteral("Ann"), measure));
    screen.show();
    QAccessibleInterface *iface = accessible(&box);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::List);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Standings - Top 20! ( 2 players)"));
    QCOMPARE(iface->childCount(), 3);
    const QStringList expected{QStringLiteral("Player, Points, Total"), QStringLiteral("Ann, 400, 900"),
                               QStringLiteral("Bob, 100, 200")};
    for (int i = 0; i < 3; ++i) {
        QAccessibleInterface *line = iface->child(i);
        QVERIFY(line);
        QCOMPARE(line->role(), QAccessible::ListItem);
        QCOMPARE(line->text(QAccessible::Name), expected[i]);
        QCOMPARE(iface->indexOfChild(line), i);
    }
    // Cleared, the box has nothing left to read.
    box.apply({DrawOp::clear()});
    QCOMPARE(iface->childCount(), 0);
}

void TestScreenReader::joinChoicesAreButtonsOnTheTabPath()
{
    TestInstallation dir;
    QVERIFY(makeInstallation(dir));
    ScriptedDialogs dialogs;
    Form1 form(dir.path());
    form.start();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    for (const int i : {0, 3, 4, 5}) {
        QAccessibleInterface *iface = accessible(form.option[std::size_t(i)]);
        QCOMPARE(iface->role(), QAccessible::Button);
        QCOMPARE(iface->text(QAccessible::Name), form.option[std::size_t(i)]->text());
    }
    QCOMPARE(accessible(form.option[3])->text(QAccessible::Name), QStringLiteral("Practice"));
    // Tab goes Join, Practice, Create Questions, Quit, in the screen's order.
    QVERIFY(tabTo(form.option[0]));
    QTest::keyClick(form.option[0], Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form.option[3]);
    QTest::keyClick(form.option[3], Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form.option[4]);
    QTest::keyClick(form.option[4], Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form.option[5]);
    // The screen reader's press on Practice chooses it, as a click does.
    dialogs.inputs = {std::nullopt};
    QSignalSpy ended(&form, &Form1::ended);
    accessible(form.option[5])->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(ended.count(), 1);
}

void TestScreenReader::wagerTakesEnter()
{
    lastquestion form(900);
    QSignalSpy chosen(&form, &lastquestion::wagerChosen);
    form.start();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QCOMPARE(accessible(&form)->role(), QAccessible::Dialog);
    QCOMPARE(accessible(form.wagerbox)->text(QAccessible::Name),
             QStringLiteral("Do - OR - Die: Enter Your Wager. Your total is 900 points."));
    // The prompt with the total is said by the focus; the keys type into the
    // entry, whose total stands unselected until the first digit types over it.
    QCOMPARE(accessible(QApplication::focusWidget())->text(QAccessible::Name),
             QStringLiteral("Enter Your Wager. Your total is 900 points."));
    QCOMPARE(form.wagerbox->text(), QStringLiteral("900"));
    QVERIFY(!form.wagerbox->hasSelectedText());
    keyOnFocus('3');
    keyOnFocus('0');
    keyOnFocus('0');
    QCOMPARE(form.wagerbox->text(), QStringLiteral("300"));
    keyOnFocus(Qt::Key_Return);
    QCOMPARE(chosen.count(), 1);
    QCOMPARE(chosen.first().first().toLongLong(), 300);
}

// Join, answer by digit, wager with Enter and quit, with no mouse event; on
// the way the painted widgets and the focused keys say what is drawn.
void TestScreenReader::keyboardOnlyGame()
{
    TestInstallation dir;
    QVERIFY(makeInstallation(dir));
    ScriptedMaster master;
    QVERIFY(master.listen());
    ScriptedDialogs dialogs;
    dialogs.inputs = {QStringLiteral("Ann")};
    MouseWatch mouse;
    qApp->installEventFilter(&mouse);
    Form1 form(dir.path());
    QSignalSpy ended(&form, &Form1::ended);
    form.start();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QVERIFY(tabTo(form.option[0]));
    QTest::keyClick(form.option[0], Qt::Key_Space);
    QTRY_COMPARE_WITH_TIMEOUT(master.received, joinBytes(QStringLiteral("Ann")), patience);
    master.received.clear();

    master.send("Question 1");
    QTRY_VERIFY_WITH_TIMEOUT(form.gameScreen() != nullptr, patience);
    student *const screen = form.gameScreen();
    QTRY_VERIFY_WITH_TIMEOUT(screen->picbox[3]->isVisible(), patience);
    QCOMPARE(accessible(screen->picbox[2])->text(QAccessible::Name), QStringLiteral("3, Robin"));
    // What appears is said by moving the focus to an object named with the
    // words; the keys still play from there.
    const auto heard = [] { return accessible(QApplication::focusWidget())->text(QAccessible::Name); };
    QAccessibleInterface *keys = accessible(screen->Command2);
    QCOMPARE(heard(), QStringLiteral("1, Owl. 2, Wren. 3, Robin. 4, Kite."));
    QVERIFY(!keys->text(QAccessible::Description).isEmpty());
    QCOMPARE(QApplication::focusWidget()->window(), screen);
    keyOnFocus('3');
    const QString first = screen->pospoints->text();
    QCOMPARE(master.takeAnswer(), QStringLiteral("Answer/Ann/%1/%1/").arg(first).toLatin1());
    QTRY_VERIFY_WITH_TIMEOUT(heard().startsWith(QStringLiteral("You were correct. Correct answer: 3, Robin.")),
                             patience);

    // Question 2 answered on its strip, reached with Tab and pressed with Space.
    master.send(QStringLiteral("StandsAnswerAnn/%1/%1/1/*Bob/0/0/2/*done").arg(first).toLatin1());
    QTRY_VERIFY_WITH_TIMEOUT(heard().contains(QStringLiteral("Takes")), patience);
    QCOMPARE(accessible(screen->go1)->text(QAccessible::Name), heard());
    QCOMPARE(accessible(screen->go1)->text(QAccessible::Description), heard());
    QTRY_VERIFY_WITH_TIMEOUT(screen->standbox->isVisible(), patience);
    QCOMPARE(heard(),
             QStringLiteral("Standings - Top 20! ( 2 players). You are number 1 of 2 with %1 points.").arg(first));
    QTRY_COMPARE_WITH_TIMEOUT(accessible(screen->standbox)->childCount(), 3, patience);
    QCOMPARE(accessible(screen->standbox)->child(1)->text(QAccessible::Name),
             QStringLiteral("Ann, %1, %1").arg(first));
    master.send("Question 2");
    QTRY_VERIFY_WITH_TIMEOUT(screen->picbox[3]->isVisible(), patience);
    QTRY_COMPARE_WITH_TIMEOUT(heard(), QStringLiteral("1, Owl. 2, Wren. 3, Robin. 4, Kite."), patience);
    QVERIFY(tabTo(screen->picbox[2]));
    QTest::keyClick(screen->picbox[2], Qt::Key_Space);
    const QString second = screen->pospoints->text();
    const QByteArray answer2 = master.takeAnswer();
    QVERIFY2(answer2.startsWith("Answer/Ann/"), answer2.constData());
    const qint64 afterTwo = answer2.split('/').value(2).toLongLong();

    // The wager: Enter takes it at once.
    master.send(QStringLiteral("StandsAnswerAnn/%1/%2/1/*Bob/0/0/2/*done").arg(afterTwo).arg(second).toLatin1());
    QTRY_VERIFY_WITH_TIMEOUT(screen->standbox->isVisible(), patience);
    master.send("Question 3");
    lastquestion *wager = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((wager = screen->findChild<lastquestion *>()) != nullptr, patience);
    QTRY_VERIFY_WITH_TIMEOUT(QApplication::focusWidget() && QApplication::focusWidget()->window() == wager, patience);
    for (const char digit : {'1', '0', '0'})
        keyOnFocus(digit);
    keyOnFocus(Qt::Key_Enter);
    QTRY_VERIFY_WITH_TIMEOUT(screen->picbox[2]->isVisible(), patience);
    QCOMPARE(screen->points->text(), QStringLiteral("100"));

    // Quit with Escape: Yes.
    dialogs.buttons = {QMessageBox::Yes};
    QTRY_COMPARE_WITH_TIMEOUT(heard(), QStringLiteral("1, Owl. 2, Wren. 3, Robin. 4, Kite."), patience);
    keyOnFocus(Qt::Key_Escape);
    QCOMPARE(dialogs.shown.last().text, QStringLiteral("Do you really want to quit?"));
    QCOMPARE(ended.count(), 1);
    qApp->removeEventFilter(&mouse);
    QCOMPARE(mouse.events, 0);
}

QList<QJsonObject> TestScreenReader::readTree(const QStringList &extra)
{
    QProcess reader;
    reader.start(QStringLiteral("/usr/bin/python3"),
                 QStringList{QStringLiteral(TESSARIN_TESTS_DIR "/atspitree.py"), QCoreApplication::applicationName()} +
                     extra);
    if (!QTest::qWaitFor([&] { return reader.state() == QProcess::NotRunning; }, 60000))
        return {};
    const QJsonObject root = QJsonDocument::fromJson(reader.readAllStandardOutput()).object();
    if (root.contains(QStringLiteral("error"))) {
        qWarning("%s", qPrintable(root[QStringLiteral("error")].toString()));
        return {};
    }
    QList<QJsonObject> all;
    flatten(root, all);
    return all;
}

// What a screen reader reads over AT-SPI: the join form's buttons on the Tab
// path, the strips during a question, the announcement, the standings and
// the wager. Runs under Xvfb with a D-Bus session (the test
// tst_screenreader_atspi); skipped elsewhere.
void TestScreenReader::atspiTree()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb") ||
        qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        QSKIP("needs an X display and a D-Bus session (tst_screenreader_atspi runs it under Xvfb)");
    if (QProcess::execute(QStringLiteral("/usr/bin/python3"),
                          {QStringLiteral("-c"), QStringLiteral("import pyatspi")}) != 0)
        QSKIP("python3-pyatspi is not installed (scripts/deps.sh installs it)");

    TestInstallation dir;
    QVERIFY(makeInstallation(dir));
    ScriptedMaster master;
    QVERIFY(master.listen());
    ScriptedDialogs dialogs;
    dialogs.inputs = {QStringLiteral("Ann")};
    Form1 form(dir.path());
    form.start();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));

    const auto named = [](const QList<QJsonObject> &tree, const QString &role, const QString &name) {
        return std::find_if(tree.begin(), tree.end(), [&](const QJsonObject &o) {
                   return o[QStringLiteral("role")].toString() == role &&
                          o[QStringLiteral("name")].toString() == name && o[QStringLiteral("showing")].toBool();
               }) != tree.end();
    };
    const auto focused = [](const QList<QJsonObject> &tree) {
        for (const QJsonObject &o : tree)
            if (o[QStringLiteral("focused")].toBool())
                return o[QStringLiteral("name")].toString();
        return QString();
    };

    // Tab reaches Join and Practice, each a named push button.
    QList<QJsonObject> tree = readTree();
    QVERIFY2(!tree.isEmpty(), "the student's tree cannot be read over AT-SPI");
    QVERIFY(named(tree, QStringLiteral("push button"), QStringLiteral("Join QUIZ")));
    QVERIFY(named(tree, QStringLiteral("push button"), QStringLiteral("Practice")));
    QStringList reached;
    for (int i = 0; i < 4; ++i) {
        keyOnFocus(Qt::Key_Tab);
        reached << focused(readTree());
    }
    QVERIFY2(reached.contains(QStringLiteral("Join QUIZ")) && reached.contains(QStringLiteral("Practice")),
             qPrintable(reached.join(QStringLiteral(" | "))));

    // Joined with the keyboard; during a question every strip is a named button.
    QVERIFY(tabTo(form.option[0]));
    keyOnFocus(Qt::Key_Space);
    QTRY_COMPARE_WITH_TIMEOUT(master.received, joinBytes(QStringLiteral("Ann")), patience);
    master.received.clear();
    master.send("Question 1");
    QTRY_VERIFY_WITH_TIMEOUT(form.gameScreen() != nullptr, patience);
    student *const screen = form.gameScreen();
    QTRY_VERIFY_WITH_TIMEOUT(screen->picbox[3]->isVisible(), patience);
    screen->tickTimer->stop();
    tree = readTree();
    for (const QString &strip : {QStringLiteral("1, Owl"), QStringLiteral("2, Wren"), QStringLiteral("3, Robin"),
                                 QStringLiteral("4, Kite")})
        QVERIFY2(named(tree, QStringLiteral("push button"), strip), qPrintable(strip));
    for (const QJsonObject &o : tree)
        QVERIFY2(!(o[QStringLiteral("showing")].toBool() &&
                   o[QStringLiteral("role")].toString() == QLatin1String("filler") &&
                   o[QStringLiteral("name")].toString().isEmpty() &&
                   o[QStringLiteral("children")].toArray().isEmpty()),
                 "a painted box without words");
    // The focus holds the words just said: the answers as they appeared.
    QCOMPARE(focused(tree), QStringLiteral("1, Owl. 2, Wren. 3, Robin. 4, Kite."));
    // The screen reader's default action answers.
    tree = readTree({QStringLiteral("press"), QStringLiteral("3, Robin")});
    QVERIFY(!tree.isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(screen->youranswer->text(), QStringLiteral("3"), patience);
    screen->tickTimer->start();
    const QByteArray answer = master.takeAnswer();
    QVERIFY(!answer.isEmpty());
    const qint64 points = answer.split('/').value(2).toLongLong();

    // The announcement while it plays, then the standings.
    master.send(QStringLiteral("StandsAnswerAnn/%1/%1/1/*Bob/0/0/2/*done").arg(points).toLatin1());
    QTRY_VERIFY_WITH_TIMEOUT(
        form.game()->phase() == NetworkGame::Phase::Announcing && screen->go1->isVisible(), patience);
    screen->tickTimer->stop();
    tree = readTree();
    const QString words = form.game()->effect()->words();
    QVERIFY2(named(tree, QStringLiteral("alert"), words), qPrintable(words));
    screen->tickTimer->start();
    QTRY_VERIFY_WITH_TIMEOUT(form.game()->phase() == NetworkGame::Phase::WaitingForQuestion, patience);
    tree = readTree();
    QVERIFY(named(tree, QStringLiteral("list"), QStringLiteral("Standings - Top 20! ( 2 players)")));
    QVERIFY(named(tree, QStringLiteral("list item"), QStringLiteral("Ann, %1, %1").arg(points)));
    QVERIFY(named(tree, QStringLiteral("list item"), QStringLiteral("Bob, 0, 0")));

    // The wager: a dialog whose entry is named by its prompt.
    master.send("Question 3");
    lastquestion *wager = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((wager = screen->findChild<lastquestion *>()) != nullptr, patience);
    wager->Timer1->stop();
    tree = readTree();
    QVERIFY(named(tree, QStringLiteral("dialog"), wager->windowTitle()));
    QVERIFY(named(tree, QStringLiteral("text"),
                  QStringLiteral("Do - OR - Die: Enter Your Wager. Your total is %1 points.").arg(points)));
    QCOMPARE(focused(tree), QStringLiteral("Enter Your Wager. Your total is %1 points.").arg(points));
    QTest::keyClick(wager->wagerbox, Qt::Key_Return);
    QTRY_VERIFY_WITH_TIMEOUT(screen->picbox[2]->isVisible(), patience);
}

QTEST_MAIN(TestScreenReader)
#include "tst_screenreader.moc"
