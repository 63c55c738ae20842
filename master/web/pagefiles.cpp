/*
 * Loads every file under the ":/web" resources once, at construction. For each URL path it keeps
 * the content type, a plain body and a gzip body, each with its ETag; find is then a single hash
 * lookup. The path is the resource name with the ":/web" prefix cut off, and index.html is stored
 * a second time under "/". Both ETags come from the plain bytes, so they change together when a
 * file changes and differ from each other only by "-gz".
 */
#include "pagefiles.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <zlib.h>

namespace {

const QString root = QStringLiteral(":/web");

}  // namespace

PageFiles::PageFiles()
{
    QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString resource = it.next();
        QFile file(resource);
        // A resource that cannot be opened is left out, so find returns null for its path.
        if (!file.open(QIODevice::ReadOnly))
            continue;
        PageFile page;
        page.type = typeOf(resource);
        page.plain.bytes = file.readAll();
        page.plain.etag = etagOf(page.plain.bytes);
        page.gzip.bytes = gzip(page.plain.bytes);
        // Hashes the plain bytes, not the compressed ones, so the tag follows the file's content
        // and not the compressor's output.
        page.gzip.etag = etagOf(page.plain.bytes, true);
        page.gzip.gzip = true;
        const QString path = resource.mid(root.size());
        if (path == QLatin1String("/index.html"))
            m_files.insert(QStringLiteral("/"), page);
        m_files.insert(path, page);
    }
}

const PageFile *PageFiles::find(const QString &path) const
{
    const auto it = m_files.constFind(path);
    // m_files is filled only in the constructor, so the returned pointer stays valid for as long
    // as this object lives.
    return it == m_files.cend() ? nullptr : &*it;
}

QByteArray PageFiles::etagOf(const QByteArray &plain, bool gzip)
{
    // The first 8 bytes of the SHA-256 become 16 hex characters; for example a tag reads as a
    // quote, 16 hex digits, "-gz" for the compressed form, then a closing quote.
    const QByteArray hash = QCryptographicHash::hash(plain, QCryptographicHash::Sha256).left(8).toHex();
    return '"' + hash + (gzip ? "-gz\"" : "\"");
}

QByteArray PageFiles::gzip(const QByteArray &plain)
{
    z_stream stream{};
    // 15 + 16: a window of 32 KB in a gzip wrapper.
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 9, Z_DEFAULT_STRATEGY) != Z_OK)
        return {};
    // deflateBound is the largest output this input size can give, so one deflate call with
    // Z_FINISH fits and no output loop is needed.
    QByteArray out(qsizetype(deflateBound(&stream, uLong(plain.size()))), Qt::Uninitialized);
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(plain.constData()));
    stream.avail_in = uInt(plain.size());
    stream.next_out = reinterpret_cast<Bytef *>(out.data());
    stream.avail_out = uInt(out.size());
    const int result = deflate(&stream, Z_FINISH);
    // total_out is the count deflate actually wrote; the rest of the bound-sized buffer is cut
    // off.
    out.truncate(qsizetype(stream.total_out));
    deflateEnd(&stream);
    // A failed init or any result but Z_STREAM_END gives an empty array, which then becomes an
    // empty gzip body.
    return result == Z_STREAM_END ? out : QByteArray();
}

QByteArray PageFiles::typeOf(const QString &name)
{
    // The suffix is lowercased, so "INDEX.HTML" and "index.html" get the same type; an unknown or
    // missing suffix falls to application/octet-stream.
    const QString suffix = QFileInfo(name).suffix().toLower();
    if (suffix == QLatin1String("html"))
        return "text/html; charset=utf-8";
    if (suffix == QLatin1String("js") || suffix == QLatin1String("mjs"))
        return "text/javascript; charset=utf-8";
    if (suffix == QLatin1String("css"))
        return "text/css; charset=utf-8";
    if (suffix == QLatin1String("json"))
        return "application/json";
    if (suffix == QLatin1String("svg"))
        return "image/svg+xml";
    if (suffix == QLatin1String("png"))
        return "image/png";
    if (suffix == QLatin1String("ico"))
        return "image/x-icon";
    return "application/octet-stream";
}
