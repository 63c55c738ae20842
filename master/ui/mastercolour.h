#pragma once

#include <QColor>

// The master's window colour: the main screen and the labels on it, the
// clock panel's included.
inline const QColor masterBackground(0, 128, 0);
