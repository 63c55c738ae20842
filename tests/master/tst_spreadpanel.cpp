/*
 * Tests the panel on the game screen that shows how the class answered: its summary, the share
 * right, the answers chosen in browsers, the hardest questions so far and the hide toggle. Two
 * cases drive a lone SpreadPanel with results built by classOfThirty. One builds a whole Master
 * with its game server view for each screen size and language and checks that the panel overlaps
 * nothing. The last plays a three-question game with two desktop Students and one browser Page,
 * then compares what the panel said after each question with the results window.
 */
#include "gameserverview.h"
#include "joinpanel.h"
#include "gameservertimer.h"
#include "master.h"
#include "resultsprintform.h"
#include "scripteddialogs.h"
#include "spreadpanel.h"
#include "testinstallation.h"
#include "testlanguages.h"
#include "tst_serverstudent.h"
#include "widescreen.h"

#include <QAccessible>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QWebSocket>

#include <memory>

namespace {

// Question 3 of a game of four, as the results counted it: 18 right, 7 wrong
// and 5 silent among 30 players, four of them in a browser (three chose the
// right answer "Paris", one "Oslo"). Questions 1 and 2 were easier, 4 was
// not played.
GameResults classOfThirty()
{
    // All four questions share the same five answers with the right one at position 2 (Paris), so
    // a choice of 2 counts as right and a choice of 3 (Oslo) as wrong.
    QList<PlayListQuestion> questions;
    for (int n = 1; n <= 4; ++n) {
        PlayListQuestion q;
        q.question = QStringLiteral("Question text %1, which goes on for a while so that it needs more than one line "
                                    "on the game screen?")
                         .arg(n);
        q.answers = {QStringLiteral("Lima"), QStringLiteral("Paris"), QStringLiteral("Oslo"), QStringLiteral("*****"),
                     QStringLiteral("Rome")};
        q.correctPosition = 2;
        questions.append(q);
    }
    GameResults results;
    results.start(questions);
    const auto all = [](int) { return true; };
    for (int question = 1; question <= 3; ++question) {
        QList<PlayerEntry> entries;
        // Right answers per question: 30 - 4 * question gives 26 for question 1 and 22 for
        // question 2, and question 3 is fixed at 18; question 4 is never recorded.
        const int right = question == 3 ? 18 : 30 - 4 * question;
        for (int socket = 1; socket <= 30; ++socket) {
            // Sockets up to right get 500, those up to 25 lose 250 and sockets 26 to 30 get 0; for
            // question 3 that is 18 right, 7 wrong (sockets 19 to 25) and 5 with no answer.
            const qint64 points = socket <= right ? 500 : socket <= 25 ? -250 : 0;
            entries.append({QStringLiteral("P%1").arg(socket), 1000, points, socket});
        }
        // Only question 3 gets browser choices: sockets 1 to 3 pick position 2 and socket 20 picks
        // position 3, which yields the four browser players and the counts 3 and 1 in the choices
        // list.
        if (question == 3)
            for (int socket : {1, 2, 3})
                results.noteChoice(3, socket, 2);
        if (question == 3)
            results.noteChoice(3, 20, 3);
        results.record(question, entries, all);
    }
    return results;
}

QString accessibleText(QWidget *widget, QAccessible::Text which)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
    // Returns an empty string when the widget has no accessible interface, so a comparison then
    // fails instead of dereferencing null.
    return accessible ? accessible->text(which) : QString();
}

// Screenshots for a person to look at: written where TESSARIN_SCREENSHOTS
// names, when it does.
void keepScreenshot(QWidget *window, const QString &name)
{
    const QString folder = qEnvironmentVariable("TESSARIN_SCREENSHOTS");
    // Without the variable nothing is written, so ordinary runs leave no image files.
    if (!folder.isEmpty())
        window->grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}

// A browser page that joins and chooses, question by question, the answer
// the test gives (0: none).
class Page : public QObject
{
public:
    // choices[n - 1] is the answer position for question n; a 0 or a missing entry means nothing
    // is sent for that question.
    Page(quint16 port, const QString &name, QList<int> choices)
        : choices(std::move(choices))
    {
        connect(&socket, &QWebSocket::connected, this,
                [this, name] { say({{"t", "join"}, {"name", name}}); });
        connect(&socket, &QWebSocket::textMessageReceived, this, [this](const QString &text) {
            const QJsonObject message = QJsonDocument::fromJson(text.toUtf8()).object();
            const QString type = message[QStringLiteral("t")].toString();
            // The number kept here picks which choice is sent once the question opens.
            if (type == QStringLiteral("question"))
                question = message[QStringLiteral("n")].toInt();
            if (type == QStringLiteral("joined"))
                joined = true;
            // Uses this->choices because the constructor parameter of the same name was moved
            // from; the lambda runs long after construction, so it must read the member.
            if (type == QStringLiteral("open") && this->choices.value(question - 1) > 0)
                say({{"t", "choose"}, {"p", this->choices.value(question - 1)}});
        });
        // Connects to the /play path of the web server on this machine at the given port.
        socket.open(QUrl(QStringLiteral("ws://127.0.0.1:%1/play").arg(port)));
    }
    void say(const QJsonObject &message) { socket.sendTextMessage(QString::fromUtf8(QJsonDocument(message).toJson())); }

    QList<int> choices;
    QWebSocket socket;
    int question = 0;
    bool joined = false;
};

}  // namespace

// The spread on the game screen: what it shows and says, hiding it, and how
// it sits on the game screen.
class TestSpreadPanel : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void showsWhatTheResultsCount();
    void hidingIsOneClickOrKeyAndKept();
    void fitsTheGameScreen_data();
    void fitsTheGameScreen();
    void wholeGameWithABrowserPlayer();

private:
    // Both are recreated by init before each test, so every test starts with an empty settings
    // file and a hidden state stored by one test does not reach another.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<QSettings> m_settings;
};

void TestSpreadPanel::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    // INI settings inside the temporary folder, so what the panel saves lasts only for this test.
    m_settings = std::make_unique<QSettings>(m_dir->filePath(QStringLiteral("master.ini")), QSettings::IniFormat);
}

void TestSpreadPanel::showsWhatTheResultsCount()
{
    ScriptedDialogs dialogs;
    SpreadPanel panel(nullptr, m_settings.get());
    panel.resize(ScreenScale::designPx(5600), ScreenScale::designPx(2350));
    panel.startGame();
    QVERIFY(panel.isVisible());
    // Before any results the accessible name already equals spokenText, and the hardest list is
    // empty.
    QCOMPARE(accessibleText(&panel, QAccessible::Name), panel.spokenText());
    QVERIFY(panel.hardestlist->count() == 0);

    const GameResults results = classOfThirty();
    panel.showQuestion(results, 3);
    // 18, 7 and 5 come from question 3 of classOfThirty; 60% is 18 of 30.
    const QString spoken = QStringLiteral("Question 3: 18 right, 7 wrong, 5 no answer");
    QCOMPARE(panel.lblspread->text(), spoken);
    // Plain text format, so the label does not read question or answer text as rich text.
    QCOMPARE(panel.lblspread->textFormat(), Qt::PlainText);
    QCOMPARE(accessibleText(&panel, QAccessible::Name), spoken);
    QCOMPARE(accessibleText(&panel, QAccessible::Value), spoken);
    QCOMPARE(panel.sharebar->text(), QStringLiteral("60% right"));
    QCOMPARE(accessibleText(panel.sharebar, QAccessible::Name), QStringLiteral("60% right"));

    // The choices cover the browser players, and say so; the right one is marked.
    const QStringList choices = panel.lblchoices->text().split(u'\n');
    // The counts cover browser choices only: 3 for Paris, 1 for Oslo and 0 for the rest; the
    // "*****" answer at position 4 gets no line.
    QCOMPARE(choices, (QStringList{"Chosen in a browser:", "0:  Lima", "3:  Paris  \u2714 right", "1:  Oslo",
                                   "0:  Rome"}));  // no placeholder
    // The covers text sets the 30 players counted in the summary against the 4 browser players
    // behind the choices.
    QVERIFY(panel.lblcovers->text().contains(QStringLiteral("every player (30)")));
    QVERIFY(panel.lblcovers->text().contains(QStringLiteral("browser players only (4 here)")));
    QVERIFY(panel.lblcovers->text().contains(QStringLiteral("desktop students do not send it")));

    // Hardest first, as the view by question orders them.
    QCOMPARE(panel.hardestlist->count(), 3);
    // Question 3 at 60% is the hardest and question 1 at 87% (26 of 30, rounded) the easiest;
    // question 4, never recorded, is not listed.
    QVERIFY(panel.hardestlist->item(0)->text().startsWith(QStringLiteral("Question 3:  60% right  Question text 3")));
    QVERIFY(panel.hardestlist->item(2)->text().startsWith(QStringLiteral("Question 1:  87% right  Question text 1")));
    // A double click shows the whole question with its right answer.
    QListWidgetItem *hardest = panel.hardestlist->item(0);
    // Emitting itemActivated stands in for the double click; the resulting dialog is read back
    // from dialogs.shown.
    emit panel.hardestlist->itemActivated(hardest);
    QCOMPARE(dialogs.shown.size(), 1);
    QCOMPARE(dialogs.shown[0].title, QStringLiteral("Question 3"));
    QVERIFY(dialogs.shown[0].text.startsWith(results.question(3)->question + QStringLiteral("\n\nRight answer: Paris")));
}

void TestSpreadPanel::hidingIsOneClickOrKeyAndKept()
{
    // Held in a unique_ptr so that it can be replaced below by a fresh panel on the same settings.
    auto panel = std::make_unique<SpreadPanel>(nullptr, m_settings.get());
    panel->startGame();
    panel->showQuestion(classOfThirty(), 3);
    // Waits until the panel is exposed, because the isVisible checks on its parts rely on the
    // window actually being shown.
    QVERIFY(QTest::qWaitForWindowExposed(panel.get()));
    QCOMPARE(panel->cmdhidespread->text(), QStringLiteral("Hide (F8)"));

    // Each change is announced once, for the master to say.
    QSignalSpy announced(panel.get(), &SpreadPanel::announced);
    QTest::mouseClick(panel->cmdhidespread, Qt::LeftButton);
    QVERIFY(panel->isSpreadHidden());
    // One click gives exactly one announcement.
    QCOMPARE(announced.count(), 1);
    QCOMPARE(announced.last().first().toString(), QStringLiteral("How the class answered is hidden"));
    // Every part that shows results is hidden, while the button stays so the spread can be shown
    // again.
    for (QWidget *part : std::initializer_list<QWidget *>{panel->lblspread, panel->sharebar, panel->lblchoices,
                                                          panel->lblcovers, panel->hardestlist})
        QVERIFY2(!part->isVisible(), qPrintable(part->objectName()));
    QVERIFY(!panel->hardestbox->isVisible());
    QVERIFY(panel->cmdhidespread->isVisible());
    QCOMPARE(panel->cmdhidespread->text(), QStringLiteral("Show (F8)"));
    QCOMPARE(accessibleText(panel.get(), QAccessible::Name), QStringLiteral("How the class answered is hidden"));
    // The hidden state is saved under gamescreen/spreadHidden, where the next panel reads it.
    QCOMPARE(m_settings->value(QStringLiteral("gamescreen/spreadHidden")).toBool(), true);

    // The next game, in this run or the next, starts hidden; what it counts
    // is still kept for when the teacher shows it.
    panel = std::make_unique<SpreadPanel>(nullptr, m_settings.get());
    panel->startGame();
    panel->showQuestion(classOfThirty(), 2);
    QVERIFY(QTest::qWaitForWindowExposed(panel.get()));
    QVERIFY(panel->isSpreadHidden() && !panel->lblspread->isVisible());
    // F8 sent to the panel toggles the spread as the button does.
    QTest::keyClick(panel.get(), Qt::Key_F8);
    QVERIFY(!panel->isSpreadHidden() && panel->lblspread->isVisible() && panel->hardestbox->isVisible());
    // Question 2 was counted while hidden yet shows at once: 22 right from 30 - 4 * 2, 3 wrong for
    // sockets 23 to 25, and 5 silent.
    QCOMPARE(accessibleText(panel.get(), QAccessible::Name), QStringLiteral("Question 2: 22 right, 3 wrong, 5 no answer"));
    QCOMPARE(m_settings->value(QStringLiteral("gamescreen/spreadHidden")).toBool(), false);
}

void TestSpreadPanel::fitsTheGameScreen_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QString>("language");
    QTest::newRow("1024x768") << QSize(1024, 768) << "en";
    QTest::newRow("1920x1080") << QSize(1920, 1080) << "en";
    // Longer words on the smallest screen.
    for (const QString &language : TestLanguages::shipped().mid(1))
        QTest::newRow(qPrintable(QStringLiteral("1024x768 ") + language)) << QSize(1024, 768) << language;
}

void TestSpreadPanel::fitsTheGameScreen()
{
    QFETCH(QSize, screen);
    QFETCH(QString, language);
    const TestLanguages::Use speaking(language);
    QVERIFY(speaking.ok(language));
    const WideScreen size(screen);
    TestInstallation inst;
    ScriptedDialogs dialogs;
    MasterOptions options;
    options.programFolder = inst.path();
    options.settings = m_settings.get();
    Master master(options);
    auto *view = new GameServerView(master, &master);
    QVERIFY(master.load());
    master.show();
    emit master.gameStarted(PlayList{"rock.que", "ROCK", playQuestions(4)}, 39, 9);
    // The timer is stopped and sendquestion called by hand, so a question is on screen without
    // waiting for the clock.
    view->findChild<GameServerTimer *>(QStringLiteral("sendquestion"))->stop();
    view->sendquestion();
    master.joinPanel().showAddress(QStringLiteral("http://192.168.100.123:8080"));
    master.spreadPanel().showQuestion(classOfThirty(), 3);
    verifyFillsScreen(&master, screen, screen.width() > 1024);

    // In the way of nothing else on the game screen: the preview's picture
    // and the logo included, which show at times.
    SpreadPanel &panel = master.spreadPanel();
    // The panel and its hardest box are each checked against every named widget of the master.
    for (QWidget *part : {static_cast<QWidget *>(&panel), panel.hardestbox.data()}) {
        QVERIFY(part->isVisible());
        const QRect placed(part->mapTo(&master, QPoint(0, 0)), part->size());
        for (const QWidget *other : master.findChildren<QWidget *>()) {
            // imgpic and Image1 show only at times, so they are checked even while hidden.
            const bool atTimes = other->objectName() == QStringLiteral("imgpic")
                || other->objectName() == QStringLiteral("Image1");
            // Skipped: hidden widgets that never show, the part itself, its ancestors and
            // descendants, unnamed widgets, and the clock panel, which is exempt.
            if ((!other->isVisible() && !atTimes) || other == part || part->isAncestorOf(other)
                || other->isAncestorOf(part) || other->objectName().isEmpty()
                || other->objectName() == QStringLiteral("clockpanel"))
                continue;
            const QRect shown(other->mapTo(&master, QPoint(0, 0)), other->size());
            QVERIFY2(!placed.intersects(shown), qPrintable(part->objectName() + " covers " + other->objectName()));
        }
    }
    // Its lines show whole: the summary on its label, the choices in theirs.
    const QFontMetrics summary(panel.lblspread->font());
    // With word wrap at the label's width, the summary's height must fit within the label.
    QVERIFY(summary.boundingRect(panel.lblspread->rect(), Qt::TextWordWrap, panel.lblspread->text()).height()
            <= panel.lblspread->height());
    QVERIFY(panel.lblchoices->sizeHint().height() <= panel.lblchoices->height());
    // Five questions in the list without a scroll bar.
    QVERIFY(panel.hardestlist->sizeHintForRow(0) * SpreadPanel::hardestShown <= panel.hardestlist->viewport()->height());
    QVERIFY(panel.lblcovers->heightForWidth(panel.lblcovers->width()) <= panel.lblcovers->height());
    // A wide screen grows it with the rest of the game screen.
    QCOMPARE(panel.width(), ScreenScale::px(5600));
    keepScreenshot(&master, QStringLiteral("spread-%1x%2-%3").arg(screen.width()).arg(screen.height()).arg(language));
}

void TestSpreadPanel::wholeGameWithABrowserPlayer()
{
    TestInstallation inst;
    ScriptedDialogs dialogs;
    // Results are written to a folder inside this test's temporary folder.
    qputenv("TESSARIN_RESULTS_DIR", m_dir->filePath(QStringLiteral("results")).toLocal8Bit());
    MasterOptions options;
    options.programFolder = inst.path();
    options.settings = m_settings.get();
    auto master = std::make_unique<Master>(options);
    auto *view = new GameServerView(*master, master.get());
    QVERIFY(master->load());
    // Slot 1 is announced as the ROCK game on the loopback address.
    QVERIFY(inst.announce(1, "ROCK", "127.0.0.1"));
    // Port 0 lets the system pick a free port; the web server's port is then checked to be set.
    QVERIFY(view->listen({0}));
    QVERIFY(view->webServer().port() != 0);

    // Ann right on the desktop, Bob wrong then silent; Cyd in a browser: right,
    // wrong, nothing.
    Student ann(view->server().players().serverPort(), QStringLiteral("Ann"));
    Student bob(view->server().players().serverPort(), QStringLiteral("Bob"));
    // Joining has to wait until both sockets are connected.
    QVERIFY(QTest::qWaitFor([&] {
        return ann.socket.state() == QAbstractSocket::ConnectedState
            && bob.socket.state() == QAbstractSocket::ConnectedState;
    }));
    ann.join();
    bob.join();
    // With steps empty, Ann gains 800 on every question, answered at once by the Student's handler
    // since she is not late.
    ann.step = 800;
    // Wrong on the wager from below zero: a gain, counted wrong.
    bob.steps = {-250, 0, 250};
    // Cyd picks position 2 on question 1 (right), 3 on question 2 (wrong) and nothing on question
    // 3.
    Page cyd(view->webServer().port(), QStringLiteral("Cyd"), {2, 3, 0});
    QTRY_VERIFY(cyd.joined);
    // Three joins in all: two desktop students and one browser page.
    QTRY_COMPARE(view->server().players().joinCount(), 3);

    QMap<int, QString> spoken;
    QMap<int, QString> choices;
    // Copies what the panel shows each time a question is counted, because the next question
    // replaces it.
    connect(&view->server(), &GameServer::questionCounted, this, [&](int question) {
        spoken[question] = master->spreadPanel().spokenText();
        choices[question] = master->spreadPanel().lblchoices->text();
    });
    // One Yes is queued for the scripted dialogs.
    dialogs.buttons = {QMessageBox::Yes};
    emit master->gameStarted(PlayList{"rock.que", "ROCK", playQuestions(3)}, 39, 9);
    // The test ticks the clock itself; a standings step waits for the answers.
    view->findChild<GameServerTimer *>(QStringLiteral("sendquestion"))->stop();
    view->chktcpconnections();
    QuestionClock &clock = view->server().clock();
    // Each sendquestion moves the clock a step; the loop waits until the answers are in before the
    // next step and ends when the clock stops running.
    while (clock.isRunning()) {
        view->sendquestion();
        QTRY_VERIFY_WITH_TIMEOUT(!clock.isWaitingForAnswers(), 30000);
    }
    // The results window appears once the game is over.
    QTRY_VERIFY(master->resultsWindow());

    // What the screen said after each question is the view by question.
    const QTableWidget *table = master->resultsWindow()->questiontable;
    // Each row holds the question number in column 0 and its right, wrong and no-answer counts in
    // columns 1 to 3, which the spoken text must repeat.
    QCOMPARE(table->rowCount(), 3);
    for (int row = 0; row < table->rowCount(); ++row) {
        const int question = table->item(row, 0)->text().toInt();
        QCOMPARE(spoken.value(question), QStringLiteral("Question %1: %2 right, %3 wrong, %4 no answer")
                                             .arg(question)
                                             .arg(table->item(row, 1)->text(), table->item(row, 2)->text(),
                                                  table->item(row, 3)->text()));
    }
    // Question 1: Ann and Cyd right, Bob wrong. Question 3: Ann right, Bob's gain of 250 wrong,
    // Cyd silent.
    QCOMPARE(spoken.value(1), QStringLiteral("Question 1: 2 right, 1 wrong, 0 no answer"));
    QCOMPARE(spoken.value(3), QStringLiteral("Question 3: 1 right, 1 wrong, 1 no answer"));
    // Cyd's choices, the right answer ("b", position 2) marked.
    QCOMPARE(choices.value(1).split(u'\n').value(0), QStringLiteral("Chosen in a browser:"));
    // Index 2 is the second answer, b, after the heading and a; Cyd's one choice gives it the
    // count 1 and the mark.
    QCOMPARE(choices.value(1).split(u'\n').value(2), QStringLiteral("1:  b  \u2714 right"));
    // On question 2 Cyd chose c, which is not marked as right.
    QCOMPARE(choices.value(2).split(u'\n').value(3), QStringLiteral("1:  c"));
    // On question 3 Cyd chose nothing, counted on the last, no-answer line.
    QCOMPARE(choices.value(3).split(u'\n').last(), QStringLiteral("1:  no answer"));
    master->resultsWindow()->Command3->click();
    master.reset();
}

QTEST_MAIN(TestSpreadPanel)
#include "tst_spreadpanel.moc"
