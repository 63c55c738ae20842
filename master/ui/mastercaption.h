#pragma once

#include <QString>

// The master's caption: the main screen's title, and the title of the
// master's messages that have none of their own.
inline const QString masterCaption = QStringLiteral("Tessarin - Master");
