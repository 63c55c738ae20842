/*
 * Sizes a picture so that its longer side has a given length in twips with its shape kept, and
 * loads a picture file into a label at that size.
 */
#include "picturefit.h"

#include "screenscale.h"

#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>

#include <algorithm>
#include <cmath>

namespace PictureFit {

QSize fitted(const QSize &natural, double longerSideTwips, Scaling scaling)
{
    if (natural.isEmpty())
        return {};
    const int side = scaling == Scaling::Screen ? ScreenScale::px(longerSideTwips) : ScreenScale::designPx(longerSideTwips);
    // For example, natural 800 x 600 with side 167 gives a ratio of about 0.209 and 167 x 125;
    // neither side drops below 1.
    const double ratio = double(side) / std::max(natural.width(), natural.height());
    return QSize(std::max(1, int(std::lround(natural.width() * ratio))),
                 std::max(1, int(std::lround(natural.height() * ratio))));
}

bool show(QLabel *label, const QString &path, double longerSideTwips, Scaling scaling)
{
    if (path.isEmpty())
        return false;
    QImageReader reader(path);
    // Auto-transform applies the file's orientation, so a rotated photo is sized by the shape it
    // is shown in.
    reader.setAutoTransform(true);
    const QImage image = reader.read();
    if (image.isNull())
        return false;
    // Scaled contents stretches the full-size pixmap to the label's fitted size.
    label->setScaledContents(true);
    label->setPixmap(QPixmap::fromImage(image));
    label->resize(fitted(image.size(), longerSideTwips, scaling));
    return true;
}

}  // namespace PictureFit
