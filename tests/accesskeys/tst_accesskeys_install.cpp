#include "accesskeycheck.h"
#include "form1.h"
#include "scripteddialogs.h"

#include <QTemporaryDir>
#include <QTest>

// The installer's window: no two controls share an access key.
class TestInstallAccessKeys : public QObject
{
    Q_OBJECT

private slots:
    void noSharedAccessKeys();
};

void TestInstallAccessKeys::noSharedAccessKeys()
{
    QTemporaryDir source;
    ScriptedDialogs dialogs;
    Form1 form(source.path());
    const QStringList clashes = AccessKeyCheck::clashes(&form);
    QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join(u'\n')));
}

QTEST_MAIN(TestInstallAccessKeys)
#include "tst_accesskeys_install.moc"
