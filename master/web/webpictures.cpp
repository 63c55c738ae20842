/*
 * Prepares the game's pictures for the page and caches them by file name. find checks the name,
 * type and file size, then reuses the cached result while the file's modification time and size
 * are unchanged. Otherwise it reads the file and lets made decode it, scale it into the boxSide
 * square and re-encode it. setFolder drops the cache when the folder changes.
 */
#include "webpictures.h"

#include "paths.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>

namespace {

// Any other suffix gives an empty type, which makes find refuse the name.
QByteArray pictureType(const QString &name)
{
    const QString suffix = QFileInfo(name).suffix().toLower();
    if (suffix == QStringLiteral("jpg") || suffix == QStringLiteral("jpeg"))
        return "image/jpeg";
    if (suffix == QStringLiteral("gif"))
        return "image/gif";
    if (suffix == QStringLiteral("bmp"))
        return "image/bmp";
    if (suffix == QStringLiteral("ico"))
        return "image/x-icon";
    if (suffix == QStringLiteral("png"))
        return "image/png";
    return {};
}

// The picture scaled into the box and encoded for the page; the original's
// own bytes where they fit the box and are no bigger (a small JPEG, PNG or
// GIF, which keeps its animation).
WebPictures::Picture made(const QByteArray &original, const QByteArray &type)
{
    // The original bytes under their own type stay the answer unless a re-encoding below replaces
    // them.
    WebPictures::Picture picture{type, {original, {}, false}};
    QBuffer source;
    source.setData(original);
    QImageReader reader(&source);
    const QSize size = reader.size();
    const QSize box(WebPictures::boxSide, WebPictures::boxSide);
    const bool fits = size.isValid() && size.width() <= box.width() && size.height() <= box.height();
    const bool pageFormat = type == "image/jpeg" || type == "image/png" || type == "image/gif";
    // A file the reader cannot make out goes as it is, as it always did.
    if (size.isValid() && !(fits && pageFormat)) {
        if (!fits)
            reader.setScaledSize(size.scaled(box, Qt::KeepAspectRatio));
        const QImage image = reader.read();
        if (!image.isNull()) {
            QByteArray encoded;
            QBuffer out(&encoded);
            out.open(QIODevice::WriteOnly);
            // An alpha channel keeps transparency in PNG; anything else becomes JPEG at quality
            // 85.
            const bool png = image.hasAlphaChannel();
            QImageWriter writer(&out, png ? "png" : "jpeg");
            if (!png)
                writer.setQuality(85);
            // A page format is replaced only by smaller bytes. Other formats take the encoding
            // whenever writing succeeds.
            if (writer.write(image) && (!pageFormat || encoded.size() < original.size()))
                picture = {png ? "image/png" : "image/jpeg", {encoded, {}, false}};
        }
    }
    // The ETag is taken from whichever bytes finally go out.
    picture.body.etag = PageFiles::etagOf(picture.body.bytes);
    return picture;
}

}  // namespace

void WebPictures::setFolder(const QString &folder)
{
    if (folder == m_folder)
        return;
    m_folder = folder;
    m_made.clear();
}

const WebPictures::Picture *WebPictures::find(const QString &name)
{
    if (m_folder.isEmpty() || !Paths::isBareFileName(name))
        return nullptr;
    const QByteArray type = pictureType(name);
    const QString path = Paths::picturePath(m_folder, name);
    const QFileInfo info(path);
    // A stale cache entry is dropped once its file is gone, too big or no longer a picture.
    if (type.isEmpty() || path.isEmpty() || !info.isFile() || info.size() > maxFileBytes) {
        m_made.remove(name);
        return nullptr;
    }
    const auto it = m_made.find(name);
    if (it != m_made.end() && it->modified == info.lastModified() && it->size == info.size())
        return &it->picture;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    Entry entry{info.lastModified(), info.size(), made(file.readAll(), type)};
    // The pointer refers into m_made, so a later find that inserts or removes, or a setFolder, may
    // invalidate it.
    return &m_made.insert(name, entry)->picture;
}
