/*
 * Drives the showtessfiles list dialog over temporary folders of .que files, each listed under its
 * first line. ScriptedDialogs answers the message and file boxes the dialog opens: queued files
 * answer file boxes, while shown and fileBoxes record what was asked, so each test checks both the
 * list and the prompts. The slots cover the sort order, selection and opening through the chosen
 * signal, the Return and Escape keys, and what the Creator and Master copies do when the folder is
 * empty or missing or another location is picked.
 */
#include "scripteddialogs.h"
#include "showtessfiles.h"
#include "testfiles.h"

#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Reads the titles from top to bottom, so a comparison checks their order as well as their
// contents.
QStringList listed(const showtessfiles &dialog)
{
    QStringList titles;
    for (int i = 0; i < dialog.List1->count(); ++i)
        titles << dialog.List1->item(i)->text();
    return titles;
}

}  // namespace

class TestShowTessFiles : public QObject
{
    Q_OBJECT

private slots:
    void sortsByCharacterCodeKeepingFolderOrder();
    void selectionShowsFileNameAndOpens_data();
    void selectionShowsFileNameAndOpens();
    void enterInTheList_data();
    void enterInTheList();
    void emptyFolderAsksForAnotherFolder();
    void missingFolderSaysSoAndCancelCloses();
    void chooseFromAnotherLocation_data();
    void chooseFromAnotherLocation();
};

void TestShowTessFiles::sortsByCharacterCodeKeepingFolderOrder()
{
    QTemporaryDir dir;
    writeBytes(dir.filePath("a.que"), "history\r\n");
    writeBytes(dir.filePath("b.que"), "HISTORY\r\n");
    writeBytes(dir.filePath("c.que"), "SCIENCE\r\n");
    writeBytes(dir.filePath("d.que"), "SCIENCE\r\n");
    writeBytes(dir.filePath("e.que"), "");  // empty files are left out
    writeBytes(dir.filePath("f.que"), "Art\r\n");

    ScriptedDialogs dialogs;
    // Constructing the dialog does not fill the list; showfilenames does, and it returns true even
    // with an empty file in the folder.
    showtessfiles dialog(showtessfiles::Copy::Creator, dir.path());
    QVERIFY(dialog.showfilenames());
    // Upper case sorts before lower case; equal titles keep the folder's order.
    QCOMPARE(listed(dialog), QStringList({"Art", "HISTORY", "SCIENCE", "SCIENCE", "history"}));
    // QDir::Unsorted gives the order the file system returns, and the two SCIENCE entries are
    // expected to keep that order in entries().
    QStringList sameTitle;
    for (const QString &name : QDir(dir.path()).entryList({"*.que"}, QDir::Files, QDir::Unsorted))
        if (name == "c.que" || name == "d.que")
            sameTitle << name;
    QCOMPARE(QStringList({dialog.entries()[2].fileName, dialog.entries()[3].fileName}), sameTitle);
    // The empty e.que is left out without any message box.
    QVERIFY(dialogs.shown.isEmpty());
}

void TestShowTessFiles::selectionShowsFileNameAndOpens_data()
{
    QTest::addColumn<bool>("byDoubleClick");
    QTest::newRow("Open button") << false;
    QTest::newRow("double-click") << true;
}

void TestShowTessFiles::selectionShowsFileNameAndOpens()
{
    QFETCH(bool, byDoubleClick);
    QTemporaryDir dir;
    writeBytes(dir.filePath("zoo.que"), "ANIMALS\r\n");
    writeBytes(dir.filePath("sky.que"), "PLANETS\r\n");

    showtessfiles dialog(showtessfiles::Copy::Creator, dir.path());
    QSignalSpy chosen(&dialog, &showtessfiles::chosen);
    // Showing selects row 0, which is zoo.que because ANIMALS sorts before PLANETS; txtfilename
    // follows the current row.
    dialog.show();
    QCOMPARE(dialog.List1->currentRow(), 0);
    QCOMPARE(dialog.txtfilename->text(), QString("zoo.que"));
    dialog.List1->setCurrentRow(1);
    QCOMPARE(dialog.txtfilename->text(), QString("sky.que"));
    // Both paths must emit chosen once, with the folder and the file name, and then hide the
    // dialog.
    if (byDoubleClick)
        emit dialog.List1->itemDoubleClicked(dialog.List1->item(1));
    else
        dialog.Openbutton->click();
    QCOMPARE(chosen.size(), 1);
    QCOMPARE(chosen[0], QVariantList({dir.path(), QString("sky.que")}));
    QVERIFY(!dialog.isVisible());
}

void TestShowTessFiles::enterInTheList_data()
{
    QTest::addColumn<bool>("creator");
    QTest::newRow("creator") << true;
    QTest::newRow("master") << false;
}

void TestShowTessFiles::enterInTheList()
{
    QFETCH(bool, creator);
    QTemporaryDir dir;
    writeBytes(dir.filePath("one.que"), "ONE\r\n");
    showtessfiles dialog(creator ? showtessfiles::Copy::Creator : showtessfiles::Copy::Master, dir.path());
    // Only the Creator copy builds txtfilename; in the Master copy the pointer is null and must
    // not be touched.
    QCOMPARE(dialog.txtfilename != nullptr, creator);
    QSignalSpy chosen(&dialog, &showtessfiles::chosen);
    dialog.show();
    // Return opens the selected file in either copy; Escape closes either.
    QTest::keyClick(dialog.List1, Qt::Key_Return);
    QCOMPARE(chosen.size(), 1);
    QVERIFY(!dialog.isVisible());
    // The dialog is shown again after Return hid it, so Escape is tried on a visible dialog.
    dialog.show();
    QTest::keyClick(dialog.List1, Qt::Key_Escape);
    QVERIFY(!dialog.isVisible());
}

void TestShowTessFiles::emptyFolderAsksForAnotherFolder()
{
    QTemporaryDir empty;
    QTemporaryDir other;
    writeBytes(other.filePath("geo.que"), "GEOGRAPHY\r\n");
    ScriptedDialogs dialogs;
    // This queued file answers the one file box that the empty folder raises, and its folder
    // becomes the listed folder.
    dialogs.files << other.filePath("geo.que");

    showtessfiles dialog(showtessfiles::Copy::Creator, empty.path());
    QVERIFY(dialog.showfilenames());
    QCOMPARE(dialogs.fileBoxes.size(), 1);
    QCOMPARE(dialogs.fileBoxes[0].title, QString("Open"));
    QCOMPARE(dialog.listFolder(), other.path());
    QCOMPARE(listed(dialog), QStringList({"GEOGRAPHY"}));

    // The master's copy never asks: its list stays empty.
    showtessfiles master(showtessfiles::Copy::Master, empty.path());
    QVERIFY(master.showfilenames());
    QCOMPARE(master.List1->count(), 0);
    QCOMPARE(dialogs.fileBoxes.size(), 1);
    // Open with an empty list neither emits nor closes, so result() keeps its default, Rejected.
    master.Openbutton->click();  // nothing to open: the dialog stays
    QCOMPARE(master.result(), int(QDialog::Rejected));
}

void TestShowTessFiles::missingFolderSaysSoAndCancelCloses()
{
    QTemporaryDir dir;
    ScriptedDialogs dialogs;  // the folder question is cancelled
    showtessfiles dialog(showtessfiles::Copy::Creator, dir.filePath("gone"));
    QSignalSpy finished(&dialog, &QDialog::finished);
    // With nothing queued the folder question returns cancelled; the dialog says the text below
    // and then finishes later on its own, which QTRY_COMPARE waits for.
    dialog.show();
    QCOMPARE(dialogs.texts(), QStringList({"Choose a location for questions files"}));
    QTRY_COMPARE(finished.size(), 1);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.List1->count(), 0);
}

void TestShowTessFiles::chooseFromAnotherLocation_data()
{
    QTest::addColumn<bool>("cancel");
    QTest::newRow("chosen") << false;
    QTest::newRow("cancelled") << true;
}

void TestShowTessFiles::chooseFromAnotherLocation()
{
    QFETCH(bool, cancel);
    QTemporaryDir dir;
    QTemporaryDir other;
    writeBytes(dir.filePath("one.que"), "ONE\r\n");
    writeBytes(other.filePath("Two.que"), "TWO\r\n");
    ScriptedDialogs dialogs;
    if (!cancel)
        dialogs.files << other.filePath("Two.que");

    showtessfiles dialog(showtessfiles::Copy::Creator, dir.path());
    // setStartFolder decides where the file box opens, as fileBoxes[0].start shows below.
    dialog.setStartFolder(other.path());
    QSignalSpy chosen(&dialog, &showtessfiles::chosen);
    dialog.show();
    dialog.Command1->click();
    QCOMPARE(dialogs.fileBoxes.size(), 1);
    QCOMPARE(dialogs.fileBoxes[0].title, QString("Open"));
    QCOMPARE(dialogs.fileBoxes[0].start, other.path());
    QCOMPARE(dialogs.fileBoxes[0].filter, QString("Question Files(*.que)"));
    // A chosen file emits chosen and hides the dialog; a cancelled box leaves it showing with
    // nothing emitted.
    QCOMPARE(dialog.isVisible(), cancel);
    if (cancel) {
        QCOMPARE(chosen.size(), 0);
    } else {
        QCOMPARE(chosen.size(), 1);
        // The name keeps its case, so it is found on a case-sensitive disk too.
        QCOMPARE(chosen[0], QVariantList({other.path(), QString("Two.que")}));
    }
}

QTEST_MAIN(TestShowTessFiles)
#include "tst_showtessfiles.moc"
