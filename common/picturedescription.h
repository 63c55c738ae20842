#pragma once

#include <QString>

// A short description of a question's picture for a player who cannot see
// it ("The flag of Japan: a red disc on white"). It lives in a text file
// beside the picture, named after it with ".txt" added, so that question
// files and the programs that read them stay as they are.
namespace PictureDescription {

// The description file of a picture file.
QString pathFor(const QString &picturePath);
// The description, one line; empty when there is none or it cannot be read.
QString read(const QString &picturePath);
// Writes the description (empty removes the file); false when that fails.
bool write(const QString &picturePath, const QString &description);

}  // namespace PictureDescription
