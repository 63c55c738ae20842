#include "installation.h"

#include "filecopy.h"
#include "paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

// A piece of work: large enough to copy quickly, small enough that the
// window repaints between pieces.
constexpr qint64 pieceBytes = 1 << 20;

#ifdef Q_OS_WIN
constexpr Qt::CaseSensitivity pathCase = Qt::CaseInsensitive;
#else
constexpr Qt::CaseSensitivity pathCase = Qt::CaseSensitive;
#endif

bool isInside(const QString &path, const QString &root)
{
    const QString folder = root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/');
    return path.compare(root, pathCase) == 0 || path.startsWith(folder, pathCase);
}

QString native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

QString outsideReason()
{
    return QCoreApplication::translate("Installation", "it would land outside the installation folder");
}

}  // namespace

Installation::Installation(const QString &sourceFolder, QObject *parent)
    : QObject(parent)
    , m_sourceFolder(sourceFolder)
{
}

Installation::~Installation() = default;

QString Installation::suggestedFolder(const QString &folder)
{
    const QString path = QDir::fromNativeSeparators(folder);
    return path.endsWith(QLatin1Char('/')) ? path + QStringLiteral("tessarin") : path + QStringLiteral("/tessarin");
}

QString Installation::folderProblem(const QString &folder)
{
    if (folder.trimmed().isEmpty() || !QDir::isAbsolutePath(QDir::fromNativeSeparators(folder)))
        return QCoreApplication::translate("Installation", "Choose the folder to install into, or type it as a full path.");
    return {};
}

QList<QStringList> Installation::folderTree()
{
    return {{},
            {QStringLiteral("questns")},
            {QStringLiteral("questions")},
            {QStringLiteral("questions"), QStringLiteral("tessarinimages")},
            {QStringLiteral("questions"), QStringLiteral("tessarinimages"), QStringLiteral("cartoon.queimages")},
            {QStringLiteral("gamedata")},
            {QStringLiteral("CommonFiles")},
            {QStringLiteral("gamedata"), QStringLiteral("game1")},
            {QStringLiteral("gamedata"), QStringLiteral("game2")},
            // Students save the pictures of class files here and may not be
            // allowed to create folders in CommonFiles themselves.
            {QStringLiteral("CommonFiles"), QStringLiteral("tessarinimages")}};
}

QString Installation::setupListPath() const
{
    return Paths::resolve(m_sourceFolder, {QStringLiteral("setup.lst")});
}

QString Installation::helpFilePath() const
{
    // The technician's notes in the language the installer speaks
    // (help_de.txt), else the English help.txt.
    //: The language code of this translation (de, es): it picks help_<code>.txt.
    const QString language = QCoreApplication::translate("Installation", "en");
    const QString translated = Paths::resolve(m_sourceFolder, {QStringLiteral("help_%1.txt").arg(language)});
    if (language != QLatin1String("en") && Paths::isBareFileName(language) && QFileInfo::exists(translated))
        return translated;
    return Paths::resolve(m_sourceFolder, {QStringLiteral("help.txt")});
}

bool Installation::begin(const QString &installFolder)
{
    cancel();
    m_error.clear();
    m_totals = {};
    m_index = 0;
    m_entries.clear();
    m_installFolder = QDir::cleanPath(QDir::fromNativeSeparators(installFolder));

    m_error = folderProblem(installFolder);
    if (!m_error.isEmpty())
        return false;
    const SetupList::ReadResult list = SetupList::read(setupListPath());
    if (!list.ok) {
        m_error = QCoreApplication::translate("Installation", "The list of files to install could not be read:\n%1\n%2\n\nNothing was copied.")
                      .arg(native(setupListPath()), list.error);
        return false;
    }
    if (list.entries.isEmpty()) {
        m_error = QCoreApplication::translate("Installation", "The list of files to install names no file:\n%1\n\nNothing was copied.")
                      .arg(native(setupListPath()));
        return false;
    }
    const QString source = QFileInfo(m_sourceFolder).canonicalFilePath();
    if (!source.isEmpty() && QFileInfo(m_installFolder).canonicalFilePath().compare(source, pathCase) == 0) {
        m_error = QCoreApplication::translate("Installation", "Tessarin cannot be installed into the folder it is installed from:\n%1")
                      .arg(native(m_installFolder));
        return false;
    }
    if (!QDir().mkpath(m_installFolder)) {
        m_error = QCoreApplication::translate("Installation", "The installation folder could not be created:\n%1\n\nNothing was copied.\n"
                                 "Be sure that you are logged in as a Site Administrator")
                      .arg(native(m_installFolder));
        return false;
    }
    m_canonicalRoot = QFileInfo(m_installFolder).canonicalFilePath();
    // A folder that exists already or cannot be created is no reason to stop:
    // the copies into it report their own failures.
    for (const QStringList &folder : folderTree())
        if (!insidePath(folder).isEmpty())
            Paths::ensureFolder(m_installFolder, folder);
    m_entries = list.entries;
    m_running = true;
    return true;
}

bool Installation::step()
{
    if (!m_running)
        return false;
    if (!m_copy) {
        if (m_index < m_entries.size()) {
            startEntry();
            return true;
        }
        // rmdir removes only an empty folder: a question file that could not
        // be moved keeps questns.
        QDir(m_installFolder).rmdir(Paths::resolve(m_installFolder, {QStringLiteral("questns")}));
        m_running = false;
        emit finished();
        return false;
    }
    switch (m_copy->copySome(pieceBytes)) {
    case FileCopy::Result::More:
        break;
    case FileCopy::Result::Done:
        afterCopy();
        nextEntry();
        break;
    case FileCopy::Result::Failed:
        failEntry(m_copy->error());
        break;
    }
    return true;
}

void Installation::cancel()
{
    m_copy.reset();
    m_running = false;
}

void Installation::startEntry()
{
    const SetupList::Entry &entry = m_entries[m_index];
    if (!entry.accepted()) {
        refuse(entry.text, entry.refusal);
        return;
    }
    const QString target = insidePath(entry.parts);
    if (target.isEmpty()) {
        refuse(entry.text, outsideReason());
        return;
    }
    m_source = Paths::resolve(m_sourceFolder, entry.parts);
    m_target = target;
    m_madeFolders.clear();
    emit entryStarted(m_index + 1, count(), m_source, m_target);
    // Folders are made only for a file that is there to be copied.
    const QFileInfo source(m_source);
    QString reason;
    if (!source.isFile())
        reason = source.exists() ? FileCopy::notAFile() : FileCopy::noSuchFile();
    else
        reason = makeFolders(entry.parts.mid(0, entry.parts.size() - 1));
    if (!reason.isEmpty()) {
        failEntry(reason);
        return;
    }
    m_copy = std::make_unique<FileCopy>(m_source, m_target);
}

void Installation::afterCopy()
{
    const SetupList::Entry &entry = m_entries[m_index];
    // A question file goes on into questions, unless it is there already.
    const QString questions = Paths::resolve(m_installFolder, {QStringLiteral("questions")});
    if (!entry.text.endsWith(QLatin1String("que")) ||
        QFileInfo(m_target).absolutePath().compare(questions, pathCase) == 0) {
        ++m_totals.copied;
        emit entryCopied(entry.text, m_target);
        return;
    }
    const QStringList place{QStringLiteral("questions"), entry.parts.last()};
    QString moved = insidePath(place);
    QString reason = moved.isEmpty() ? outsideReason() : makeFolders(place.mid(0, 1));
    if (reason.isEmpty() && FileCopy::copy(m_target, moved, &reason)) {
        // A copy left behind only keeps questns; the file is in place.
        QFile::remove(m_target);
        ++m_totals.copied;
        emit entryCopied(entry.text, moved);
        return;
    }
    ++m_totals.failed;
    emit moveFailed(m_target, moved.isEmpty() ? Paths::resolve(m_installFolder, place) : moved, reason);
}

void Installation::nextEntry()
{
    m_copy.reset();
    m_madeFolders.clear();
    ++m_index;
}

void Installation::failEntry(const QString &reason)
{
    // The copy's temporary file is gone first, so its folders are empty.
    m_copy.reset();
    removeMadeFolders();
    ++m_totals.failed;
    emit copyFailed(m_source, m_target, reason);
    nextEntry();
}

QString Installation::makeFolders(const QStringList &parts)
{
    QString folder = m_installFolder;
    for (const QString &part : parts) {
        folder = Paths::resolve(folder, {part});
        if (QFileInfo(folder).isDir())
            continue;
        if (!QDir().mkdir(folder))
            return QCoreApplication::translate("Installation", "The folder %1 could not be created.").arg(native(folder));
        m_madeFolders.append(folder);
    }
    return {};
}

void Installation::removeMadeFolders()
{
    // Deepest first; rmdir leaves a folder that something else filled meanwhile.
    while (!m_madeFolders.isEmpty())
        QDir().rmdir(m_madeFolders.takeLast());
}

void Installation::refuse(const QString &entry, const QString &reason)
{
    ++m_totals.refused;
    emit entryRefused(entry, reason);
    ++m_index;
}

QString Installation::insidePath(const QStringList &parts) const
{
    // The names passed the list's check; only a link that exists in the
    // installation folder could still lead out of it.
    QString path = m_installFolder;
    for (const QString &part : parts) {
        path = Paths::resolve(path, {part});
        const QFileInfo info(path);
        if (!info.exists() && !info.isSymLink())
            continue;
        const QString real = info.canonicalFilePath();
        if (real.isEmpty() || !isInside(real, m_canonicalRoot))
            return {};
    }
    return path;
}
