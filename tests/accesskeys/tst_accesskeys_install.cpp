/*
 * Checks the installer's window in each shipped language, with rows from TestLanguages::addRows
 * for both tests. Each test holds a TestLanguages::Use for its whole scope, builds Form1 over an
 * empty temporary folder with ScriptedDialogs alive, then gathers access-key clashes or cut
 * captions and fails with them listed one per line.
 */
#include "accesskeycheck.h"
#include "captioncheck.h"
#include "form1.h"
#include "scripteddialogs.h"
#include "testlanguages.h"

#include <QTemporaryDir>
#include <QTest>

// The installer's window, in every shipped language: no two controls share
// an access key, and no caption is cut.
class TestInstallAccessKeys : public QObject
{
    Q_OBJECT

private slots:
    void noSharedAccessKeys_data() { TestLanguages::addRows(); }
    void noSharedAccessKeys();
    void captionsWhole_data() { TestLanguages::addRows(); }
    void captionsWhole();
};

void TestInstallAccessKeys::noSharedAccessKeys()
{
    QFETCH(QString, language);
    const TestLanguages::Use speaking(language);
    QVERIFY(speaking.ok(language));
    QTemporaryDir source;
    ScriptedDialogs dialogs;
    Form1 form(source.path());
    const QStringList clashes = AccessKeyCheck::clashes(&form);
    QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join(u'\n')));
}

void TestInstallAccessKeys::captionsWhole()
{
    QFETCH(QString, language);
    const TestLanguages::Use speaking(language);
    QVERIFY(speaking.ok(language));
    QTemporaryDir source;
    ScriptedDialogs dialogs;
    Form1 form(source.path());
    // Only the caption check shows the form; the access-key check above works on it unshown.
    form.show();
    const QStringList cut = CaptionCheck::cut(&form);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
}

QTEST_MAIN(TestInstallAccessKeys)
#include "tst_accesskeys_install.moc"
