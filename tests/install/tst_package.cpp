#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// The Debian package as cpack makes it from this build: its programs are
// stripped, and lintian finds nothing but what every local package that
// keeps its files under /opt gets.
namespace {

// Run a program to its end; its standard output, or why it failed.
bool run(const QString &program, const QStringList &arguments, QString *output, int timeout = 300000)
{
    QProcess process;
    process.start(program, arguments);
    const bool ok = process.waitForFinished(timeout) && process.exitStatus() == QProcess::NormalExit &&
                    process.exitCode() == 0;
    *output = QString::fromLocal8Bit(process.readAllStandardOutput() + process.readAllStandardError());
    return ok;
}

// What lintian reports for a package under /opt whatever it holds: files in
// /opt, and the distribution's text files there (help.txt, the slot files).
const QStringList acceptedTags{QStringLiteral("dir-or-file-in-opt"),
                               QStringLiteral("package-contains-documentation-outside-usr-share-doc")};

}  // namespace

class TestPackage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void programsAreStripped();
    void lintianFindsOnlyAcceptedTags();

private:
    QTemporaryDir m_dir;
    QString m_deb;
    QString m_root;
};

void TestPackage::initTestCase()
{
    const QString dpkgDeb = QStandardPaths::findExecutable(QStringLiteral("dpkg-deb"));
    if (dpkgDeb.isEmpty())
        QSKIP("Debian packages are made and opened with dpkg-deb, which this machine lacks");
    QString output;
    QVERIFY2(run(QStringLiteral(TESSARIN_CPACK_COMMAND),
                 {QStringLiteral("-G"), QStringLiteral("DEB"), QStringLiteral("--config"),
                  QStringLiteral(TESSARIN_BUILD_DIR "/CPackConfig.cmake"), QStringLiteral("-B"), m_dir.path()},
                 &output),
             qPrintable(output));
    const QStringList debs = QDir(m_dir.path()).entryList({QStringLiteral("*.deb")}, QDir::Files);
    QCOMPARE(debs.size(), 1);
    m_deb = QDir(m_dir.path()).filePath(debs.first());
    m_root = m_dir.filePath(QStringLiteral("root"));
    QVERIFY2(run(dpkgDeb, {QStringLiteral("-x"), m_deb, m_root}, &output), qPrintable(output));
}

void TestPackage::programsAreStripped()
{
    for (const char *program : {"master", "student", "creator", "startup", "install", "tessarin-players"}) {
        QFile file(m_root + QStringLiteral("/opt/tessarin/") + QLatin1String(program));
        QVERIFY2(file.open(QIODevice::ReadOnly), program);
        const QByteArray bytes = file.readAll();
        QVERIFY(bytes.startsWith("\x7f" "ELF"));
        // strip takes the symbol table, the debug sections and their names.
        QVERIFY2(!bytes.contains(QByteArray(".symtab", 8)) && !bytes.contains(".debug_info"), program);
    }
}

void TestPackage::lintianFindsOnlyAcceptedTags()
{
    const QString lintian = QStandardPaths::findExecutable(QStringLiteral("lintian"));
    if (lintian.isEmpty())
        QSKIP("lintian is not installed");
    QProcess process;
    process.start(lintian, {QStringLiteral("--info"), QStringLiteral("--no-tag-display-limit"), m_deb});
    QVERIFY(process.waitForFinished(300000));
    const QString report = QString::fromLocal8Bit(process.readAllStandardOutput());
    // "E: tessarin: dir-or-file-in-opt [opt/tessarin/master]"
    static const QRegularExpression tagLine(QStringLiteral("^[EWIPX]: [^ ]+: ([^ ]+)"),
                                            QRegularExpression::MultilineOption);
    QStringList unexpected;
    for (const QRegularExpressionMatch &match : tagLine.globalMatch(report))
        if (!acceptedTags.contains(match.captured(1)))
            unexpected.append(match.captured(0));
    QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.join(QLatin1Char('\n'))));
}

QTEST_GUILESS_MAIN(TestPackage)
#include "tst_package.moc"
