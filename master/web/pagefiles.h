#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

// One answer of the web server as it leaves: the bytes, and whether they
// are gzip-compressed.
struct WebBody {
    QByteArray bytes;
    QByteArray etag;  // strong, quoted: "\"…\""
    bool gzip = false;
};

// A file of the page in the two forms a browser may take, with their
// validators: the plain bytes and their gzip form, each made once.
struct PageFile {
    QByteArray type;
    WebBody plain;
    WebBody gzip;
};

// The page as compiled in: every file under the ":/web" resources, whatever
// the build put there, read and compressed once when the server is made, so
// a request costs no compression and no reading. "/" is index.html.
class PageFiles
{
public:
    PageFiles();

    // The file served at this URL path; null when there is none.
    const PageFile *find(const QString &path) const;

    // The strong validator of these bytes, "-gz" for the compressed form.
    static QByteArray etagOf(const QByteArray &plain, bool gzip = false);
    // The gzip form of these bytes (best compression, no name or time in the
    // header, so the same bytes give the same form).
    static QByteArray gzip(const QByteArray &plain);
    // The content type of a page file by its suffix.
    static QByteArray typeOf(const QString &name);

private:
    QHash<QString, PageFile> m_files;
};
