/*
 * Sets QT_NO_GLIB on Linux unless already set, so Qt skips its GLib dispatcher.
 */
#include "eventdispatcher.h"

#include <QByteArray>
#include <QtGlobal>

namespace EventDispatcher {

void preferPlain()
{
#ifdef Q_OS_LINUX
    if (!qEnvironmentVariableIsSet("QT_NO_GLIB"))
        qputenv("QT_NO_GLIB", "1");
#endif
}

}  // namespace EventDispatcher
