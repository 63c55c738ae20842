#pragma once

#include <QPixmap>
#include <QSize>

// The product logo, drawn rather than shipped as a picture file, so that no
// installation can lack it.
namespace Logo {

QPixmap pixmap(const QSize &size);

}  // namespace Logo
