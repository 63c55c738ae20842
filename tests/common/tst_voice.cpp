#include "voice.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

// Words said through the focus: the focused object carries them, each new
// words move the focus again, and the keys keep reaching their receiver.
class TestVoice : public QObject
{
    Q_OBJECT

private slots:
    void wordsTakeTheFocusNotTheKeys_data();
    void wordsTakeTheFocusNotTheKeys();
};

namespace {

QString focusedName()
{
    QWidget *focus = QApplication::focusWidget();
    return focus ? QAccessible::queryAccessibleInterface(focus)->text(QAccessible::Name) : QString();
}

}  // namespace

void TestVoice::wordsTakeTheFocusNotTheKeys_data()
{
    QTest::addColumn<bool>("ownReceiver");  // false: the widget that had the focus
    QTest::newRow("a key receiver") << true;
    QTest::newRow("the focus before") << false;
}

void TestVoice::wordsTakeTheFocusNotTheKeys()
{
    QFETCH(bool, ownReceiver);
    QWidget window;
    auto *entry = new QLineEdit(&window);
    auto *button = new QPushButton(QStringLiteral("Go"), &window);
    button->move(0, 40);
    Voice voice(&window, ownReceiver ? entry : nullptr);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    entry->setFocus();

    voice.say(QStringLiteral("Question 1 of 4."));
    QVERIFY(voice.hasFocus());
    QCOMPARE(focusedName(), QStringLiteral("Question 1 of 4."));
    QWidget *first = QApplication::focusWidget();
    voice.say(QStringLiteral("1, Owl. 2, Wren."));
    QVERIFY(QApplication::focusWidget() != first);
    QCOMPARE(focusedName(), QStringLiteral("1, Owl. 2, Wren."));
    voice.say(QString());  // nothing to say: the focus stays
    QCOMPARE(focusedName(), QStringLiteral("1, Owl. 2, Wren."));

    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("42"));
    QCOMPARE(entry->text(), QStringLiteral("42"));
}

QTEST_MAIN(TestVoice)
#include "tst_voice.moc"
