/*
 * Lays out the distribution component into a temporary folder once, then checks two things. First,
 * that setup.lst lists exactly the files laid out, with backslashes and CRLF. Second, that the
 * laid-out installer, run on its own, builds an installation whose data and programs match, by
 * SHA-256, what cmake installs. Both tests read m_dist, so initTestCase must succeed first.
 */
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// The distribution as the build lays it out (cmake --install, component
// distribution), and an installation made from it by its own installer.
namespace {

// Comes from the TESSARIN_BUILD_DIR definition given at compile time; every cmake run installs
// from this build.
const QString buildDir = QStringLiteral(TESSARIN_BUILD_DIR);

// stdout and stderr are merged so a failure message shows both. The result is true only when cmake
// finished within two minutes, exited normally and returned 0; output is filled in either case.
bool runCmake(const QStringList &arguments, QString *output)
{
    QProcess cmake;
    cmake.setProcessChannelMode(QProcess::MergedChannels);
    cmake.start(QStringLiteral(TESSARIN_CMAKE_COMMAND), arguments);
    const bool ok = cmake.waitForFinished(120000) && cmake.exitStatus() == QProcess::NormalExit && cmake.exitCode() == 0;
    *output = QString::fromLocal8Bit(cmake.readAll());
    return ok;
}

// Every file under folder, relative, "/" separated, sorted.
QStringList filesUnder(const QString &folder)
{
    QStringList files;
    // Hidden and system files are included so that nothing the platform hides escapes the
    // comparison.
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(folder).relativeFilePath(it.next());
    files.sort();
    return files;
}

QByteArray digest(const QString &path)
{
    QFile file(path);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // An empty QByteArray is returned when the file cannot be opened or read.
    return file.open(QIODevice::ReadOnly) && hash.addData(&file) ? hash.result() : QByteArray();
}

}  // namespace

class TestDistribution : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void setupListNamesEveryFile();
    void installerLaysOutTheInstallation();

private:
    // Owns the temporary folder for the whole test case; the distribution, lab and the school
    // folder all live inside it.
    QTemporaryDir m_dir;
    QString m_dist;
};

void TestDistribution::initTestCase()
{
    m_dist = m_dir.filePath(QStringLiteral("dist"));
    QString output;
    // A failure here prints cmake's output. Since it happens in initTestCase, QTest then runs none
    // of the tests.
    QVERIFY2(runCmake({QStringLiteral("--install"), buildDir, QStringLiteral("--component"),
                       QStringLiteral("distribution"), QStringLiteral("--prefix"), m_dist},
                      &output),
             qPrintable(output));
}

void TestDistribution::setupListNamesEveryFile()
{
    QFile list(m_dist + QStringLiteral("/setup.lst"));
    QVERIFY(list.open(QIODevice::ReadOnly));
    const QByteArray bytes = list.readAll();
    // The list must use CRLF line ends, including after its last entry.
    QVERIFY(bytes.endsWith("\r\n"));
    // Empty parts are dropped, so the final CRLF adds no blank entry.
    QStringList entries = QString::fromLatin1(bytes).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    for (QString &entry : entries) {
        // Checked before conversion, so every separator in the file must be a backslash.
        QVERIFY2(!entry.contains(QLatin1Char('/')), qPrintable(entry));
        // Converted to "/" and sorted so the list compares directly with what filesUnder returns.
        entry.replace(QLatin1Char('\\'), QLatin1Char('/'));
    }
    entries.sort();

    // Everything but the installer and the list itself, and nothing more.
    QStringList files = filesUnder(m_dist);
    files.removeAll(QStringLiteral("setup.lst"));
    files.removeAll(QStringLiteral("install"));
    files.removeAll(QStringLiteral("install.exe"));
    QCOMPARE(entries, files);
    // Each expected name is accepted with or without ".exe", so the same list passes on Windows
    // and elsewhere.
    for (const char *expected : {"master", "student", "creator", "startup", "help.txt", "questns/geography.que",
                                 "questns/oldhistory.que", "questions/tessarinimages/geography.queimages/914102233.GIF",
                                 "gamedata/game2/speed.txt"})
        QVERIFY2(entries.contains(QString::fromLatin1(expected)) ||
                     entries.contains(QString::fromLatin1(expected) + QStringLiteral(".exe")),
                 expected);
    // The installer is not in the list but must be in the distribution: executable without an
    // extension, or as install.exe.
    QVERIFY(QFileInfo(m_dist + QStringLiteral("/install")).isExecutable() ||
            QFileInfo::exists(m_dist + QStringLiteral("/install.exe")));
}

void TestDistribution::installerLaysOutTheInstallation()
{
#ifdef Q_OS_WIN
    const QString installer = m_dist + QStringLiteral("/install.exe");
#else
    const QString installer = m_dist + QStringLiteral("/install");
#endif
    const QString school = m_dir.filePath(QStringLiteral("school/tessarin"));
    QProcess install;
    install.setProcessChannelMode(QProcess::MergedChannels);
    install.start(installer, {QStringLiteral("--target"), school});
    QVERIFY(install.waitForFinished(120000));
    const QString printed = QString::fromLocal8Bit(install.readAll());
    QVERIFY2(install.exitStatus() == QProcess::NormalExit && install.exitCode() == 0, qPrintable(printed));
    // A zero exit code alone is not enough; the summary line must also report no failures and no
    // refusals.
    QVERIFY2(printed.contains(QStringLiteral(" 0 failed, 0 refused.")), qPrintable(printed));

    // The data of the installation matches what cmake --install lays out...
    const QString lab = m_dir.filePath(QStringLiteral("lab"));
    QString output;
    // A second install of only the data component, into lab, is the reference the installation is
    // compared with.
    QVERIFY2(runCmake({QStringLiteral("--install"), buildDir, QStringLiteral("--component"), QStringLiteral("data"),
                       QStringLiteral("--prefix"), lab},
                      &output),
             qPrintable(output));
    QStringList expected = filesUnder(lab);
    expected.removeAll(QStringLiteral("master.html"));
    expected.removeAll(QStringLiteral("creator.html"));
    // Every other data file must have the same SHA-256 in the installation as in lab.
    for (const QString &file : expected)
        QVERIFY2(digest(school + QLatin1Char('/') + file) == digest(lab + QLatin1Char('/') + file), qPrintable(file));
    // ...the old sample keeps the date that tells its layout...
    QVERIFY(QFileInfo(school + QStringLiteral("/questions/oldhistory.que")).lastModified() <
            QDateTime(QDate(2006, 3, 1), QTime(0, 0)));
    // ...the programs are the built ones and can run...
    for (const QString &program : {QStringLiteral("master"), QStringLiteral("student"), QStringLiteral("startup")}) {
        // Each program must be executable, and its digest must equal the distribution's copy,
        // which shows the installer copied the built program.
        const QFileInfo copied(school + QLatin1Char('/') + program);
        QVERIFY2(copied.isExecutable(), qPrintable(program));
        QCOMPARE(digest(copied.filePath()), digest(m_dist + QLatin1Char('/') + program));
    }
    // ...and the landing folder and the installer's own files stay behind.
    QVERIFY(!QFileInfo::exists(school + QStringLiteral("/questns")));
    QVERIFY(!QFileInfo::exists(school + QStringLiteral("/setup.lst")));
    QVERIFY(!QFileInfo::exists(school + QStringLiteral("/install")));
    // The installer creates CommonFiles/tessarinimages itself.
    QVERIFY(QFileInfo(school + QStringLiteral("/CommonFiles/tessarinimages")).isDir());
}

// QTEST_GUILESS_MAIN creates a QCoreApplication and runs the private slots in declaration order,
// initTestCase first.
QTEST_GUILESS_MAIN(TestDistribution)
#include "tst_distribution.moc"
