/*
 * Helpers shared by the fuzz targets. Fuzz::fail reports a broken property and aborts, and Input
 * hands out bytes from the front of the input without reading past its end. cutIntoReads splits a
 * stream into seeded read sizes, and the scratch folder holds slot files for readers that take a
 * path.
 */
#include "fuzzsupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace Fuzz {

void fail(const char *condition, const char *file, int line)
{
    std::fprintf(stderr, "%s:%d: property broken: %s\n", file, line, condition);
    // Aborting makes the failure a crash, which is what makes the fuzzer keep the input.
    std::abort();
}

Input::Input(const std::uint8_t *data, std::size_t size)
    : m_data(data)
    , m_size(size)
{
}

std::uint8_t Input::byte()
{
    // Past the end it returns 0 and does not advance, so a short input reads as trailing zeros.
    return atEnd() ? 0 : m_data[m_pos++];
}

QByteArray Input::bytes(std::size_t n)
{
    // A request beyond what is left is clamped, so n = 10 with 3 remaining yields 3 bytes.
    n = std::min(n, remaining());
    const QByteArray taken(reinterpret_cast<const char *>(m_data + m_pos), qsizetype(n));
    m_pos += n;
    return taken;
}

QByteArray Input::rest()
{
    return bytes(remaining());
}

QList<QByteArray> cutIntoReads(const QByteArray &bytes, std::uint32_t seed)
{
    QList<QByteArray> reads;
    std::uint32_t state = seed * 2654435761u + 1;
    for (qsizetype pos = 0; pos < bytes.size();) {
        state = state * 1664525u + 1013904223u;
        // About one step in 16 has the top four bits zero and gives a long read of 1 to 4096
        // bytes; the others give 1 to 64.
        const qsizetype n = (state >> 28) == 0 ? qsizetype(state >> 8) % 4096 + 1 : qsizetype(state >> 16) % 64 + 1;
        reads.append(bytes.mid(pos, n));
        pos += n;
    }
    return reads;
}

QString scratchFolder()
{
    // Leaked on purpose: destroyed at exit it would remove the folder, which
    // is what we want, but libFuzzer may end the process from a signal.
    static QTemporaryDir *dir = new QTemporaryDir(QDir::temp().filePath(QStringLiteral("tessarin-fuzz-XXXXXX")));
    // The static initializer makes sure the exit handler is registered only once.
    static const bool removeAtExit = [] {
        std::atexit([] { delete dir; });
        return true;
    }();
    (void)removeAtExit;
    return dir->path();
}

QString writeScratchFile(const QString &relativePath, const QByteArray &bytes)
{
    const QString path = QDir(scratchFolder()).filePath(relativePath);
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        fail("the scratch file can be written", __FILE__, __LINE__);
    return path;
}

}  // namespace Fuzz
