#pragma once

#include <QSize>

class QImage;
class QLabel;

// Pictures are shown with their longer side at a fixed length in twips and
// their shape kept (the master's preview, the student's small picture, the
// creator's editor and the collector all use 2500 twips).
namespace PictureFit {

enum class Scaling {
    Screen,  // the length follows the program's screen scale factor
    Design   // the length is taken at factor 1, whatever the screen
};

// The size in pixels of a picture of natural size `natural` fitted so that
// its longer side is `longerSideTwips`. An empty size gives an empty size.
QSize fitted(const QSize &natural, double longerSideTwips = 2500, Scaling scaling = Scaling::Screen);

// Reads the picture at path (BMP, JPEG, GIF, ICO and what else Qt reads) and
// shows it in label at its fitted size. Returns false, leaving the label as
// it was, when the file cannot be read as a picture.
bool show(QLabel *label, const QString &path, double longerSideTwips = 2500, Scaling scaling = Scaling::Screen);

}  // namespace PictureFit
