/*
 * Checks ClickLabel as a button for the keyboard and for screen readers, and
 * AccessibleRoles::markDialog on a bare window. Both are checked through the QAccessible
 * interfaces that Qt gives the widgets.
 */
#include "accessibleroles.h"
#include "clicklabel.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QtTest>

// The big labels that act as buttons: what a screen reader hears and what
// the keyboard does with them; windows marked as dialogs.
class TestClickLabel : public QObject
{
    Q_OBJECT

private slots:
    void spokenName_data();
    void spokenName();
    void keysAndScreenReaderPress();
    void markedWindowIsADialog();
};

void TestClickLabel::spokenName_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("accessKey");  // the caption's "&" marks an access key
    QTest::addColumn<QString>("name");
    QTest::newRow("access key") << "&Quick Start" << true << "Quick Start";
    // With an access key, "&&" is spoken as one ampersand.
    QTest::newRow("doubled ampersand") << "Tom && Jerry" << true << "Tom & Jerry";
    QTest::newRow("game name as it is") << "Join Tom & Jerry" << false << "Join Tom & Jerry";
}

void TestClickLabel::spokenName()
{
    QFETCH(QString, caption);
    QFETCH(bool, accessKey);
    QFETCH(QString, name);
    ClickLabel label(caption);
    // With the buddy cleared, the test expects the caption to be spoken exactly as written,
    // ampersands included.
    if (!accessKey)
        label.setBuddy(nullptr);
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(&label);
    QCOMPARE(iface->role(), QAccessible::Button);
    QCOMPARE(iface->text(QAccessible::Name), name);
}

void TestClickLabel::keysAndScreenReaderPress()
{
    QWidget window;
    auto *label = new ClickLabel(QStringLiteral("&Start the Game"), &window);
    int clicks = 0;
    connect(label, &ClickLabel::clicked, this, [&] { ++clicks; });
    window.show();
    // Key clicks reach the label only once the window is shown and exposed and the label has
    // focus.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(label->focusPolicy() & Qt::TabFocus);
    label->setFocus();
    // Space, Return and Enter each click once; a letter key does not.
    for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter})
        QTest::keyClick(label, key);
    QCOMPARE(clicks, 3);
    QTest::keyClick(label, Qt::Key_A);
    QCOMPARE(clicks, 3);
    // The screen reader's press action counts as a click too.
    QAccessible::queryAccessibleInterface(label)->actionInterface()->doAction(
        QAccessibleActionInterface::pressAction());
    QCOMPARE(clicks, 4);
    // A hidden label does nothing.
    label->hide();
    label->click();
    QCOMPARE(clicks, 4);
}

void TestClickLabel::markedWindowIsADialog()
{
    QWidget plain;
    QWidget marked;
    AccessibleRoles::markDialog(&marked);
    // An unmarked QWidget keeps Qt's Client role; only the marked one reports Dialog.
    QCOMPARE(QAccessible::queryAccessibleInterface(&plain)->role(), QAccessible::Client);
    QCOMPARE(QAccessible::queryAccessibleInterface(&marked)->role(), QAccessible::Dialog);
}

QTEST_MAIN(TestClickLabel)
#include "tst_clicklabel.moc"
