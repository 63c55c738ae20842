/*
 * Builds the fixed-size About dialog: a title, a description, the version and two buttons, each
 * placed by design coordinates through ScreenScale. OK accepts the dialog. System Info looks up
 * the system information tool and starts it detached, or shows one message when no tool is found
 * or it will not start. The lookup reads the registry only on Windows and returns an empty path on
 * every other system.
 */
#include "frmabout.h"

#include "dialogs.h"
#include "screenscale.h"

#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QSettings>

namespace {
// Every control below is given as left, top, width and height in the dialog's design units.
constexpr auto place = ScreenScale::setDesignGeometry;

// The system information tool's path as the system registers it; empty
// where there is none (every system but Windows).
QString sysInfoPath()
{
#ifdef Q_OS_WIN
    // The tool's own key is tried first; its PATH value counts only when it names an existing
    // file, because a stale entry would only make the start fail.
    const QSettings tools(QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Shared Tools\\MSINFO"),
                          QSettings::NativeFormat);
    QString path = tools.value(QStringLiteral("PATH")).toString();
    if (!path.isEmpty() && QFileInfo(path).isFile())
        return path;
    // Fallback: the shared tools location gives a folder, the tool's file name is appended to it,
    // and again the result must be an existing file.
    const QSettings location(QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Shared Tools Location"),
                             QSettings::NativeFormat);
    const QString folder = location.value(QStringLiteral("MSINFO")).toString();
    if (!folder.isEmpty()) {
        path = folder + QStringLiteral("\\MSINFO32.EXE");
        if (QFileInfo(path).isFile())
            return path;
    }
#endif
    return {};
}
}  // namespace

frmAbout::frmAbout(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(tr("About creator"));
    // A fixed size keeps the absolutely placed labels and buttons from being clipped or left
    // stranded by resizing.
    setFixedSize(ScreenScale::designPx(5730), ScreenScale::designPx(3000));

    lblTitle = new QLabel(QStringLiteral("Network Tessarin"), this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    QFont big = lblTitle->font();
    big.setPointSize(14);
    big.setBold(true);
    lblTitle->setFont(big);
    place(lblTitle, 240, 240, 5250, 480);

    lblDescription =
        new QLabel(tr("Use this package to create questions to be used in Network Tessarin"), this);
    lblDescription->setObjectName(QStringLiteral("lblDescription"));
    lblDescription->setWordWrap(true);
    place(lblDescription, 240, 840, 5250, 720);

    // Each arg fills the next placeholder from the build-time version numbers, e.g. major 2, minor
    // 1 and patch 0 give "Version 2.1.0".
    lblVersion = new QLabel(tr("Version %1.%2.%3")
                                .arg(TESSARIN_VERSION_MAJOR)
                                .arg(TESSARIN_VERSION_MINOR)
                                .arg(TESSARIN_VERSION_PATCH),
                            this);
    lblVersion->setObjectName(QStringLiteral("lblVersion"));
    place(lblVersion, 240, 1620, 5250, 300);

    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    // OK is the default button, so Enter accepts the dialog.
    cmdOK->setDefault(true);
    place(cmdOK, 3960, 2100, 1500, 420);
    cmdSysInfo = new QPushButton(tr("&System Info..."), this);
    cmdSysInfo->setObjectName(QStringLiteral("cmdSysInfo"));
    // Without this, giving System Info the focus would make it the Enter button in place of OK.
    cmdSysInfo->setAutoDefault(false);
    place(cmdSysInfo, 2280, 2100, 1560, 420);

    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdSysInfo, &QPushButton::clicked, this, &frmAbout::startsysinfo);
}

void frmAbout::startsysinfo()
{
    const QString path = sysInfoPath();
    // Both failures, no registered tool and a start that fails, end in the same message; the tool
    // is started with no arguments.
    if (path.isEmpty() || !QProcess::startDetached(path, {}))
        Dialogs::instance().message(this, QMessageBox::Information, windowTitle(),
                                    tr("System Information Is Unavailable At This Time"));
}
