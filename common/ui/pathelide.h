#pragma once

#include <QString>

class QFontMetrics;

// A line that names a file ("Results saved as <path>") in a box too narrow
// for it: the file's name is what the reader needs, so it stays whole and
// the middle of its folder gives way.
namespace PathElide {

// prefix + path, in native separators, fitting width pixels in metrics:
// whole where it fits; else the folder elided in its middle ("…"), the
// separator and the file name whole; only a name that alone does not fit
// is elided in its middle too.
QString text(const QFontMetrics &metrics, int width, const QString &prefix, const QString &path);

}  // namespace PathElide
