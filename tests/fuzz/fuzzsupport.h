#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstddef>
#include <cstdint>

// What every fuzz target defines: one input, run to its end. A finding is a
// crash, a hang, a sanitizer report or a failed FUZZ_CHECK.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size);

// A property that must hold for every input; a break aborts, so the fuzzer
// keeps the input and the replay test fails on it.
#define FUZZ_CHECK(condition) \
    ((condition) ? void(0) : Fuzz::fail(#condition, __FILE__, __LINE__))

namespace Fuzz {

[[noreturn]] void fail(const char *condition, const char *file, int line);

// Takes an input apart from the front: control bytes, then the rest.
class Input
{
public:
    Input(const std::uint8_t *data, std::size_t size);

    bool atEnd() const { return m_pos >= m_size; }
    std::size_t remaining() const { return m_size - m_pos; }
    // 0 once the input is used up.
    std::uint8_t byte();
    bool flag() { return byte() & 1; }
    // Up to n bytes.
    QByteArray bytes(std::size_t n);
    QByteArray rest();

private:
    const std::uint8_t *m_data;
    std::size_t m_size;
    std::size_t m_pos = 0;
};

// The bytes cut into reads of 1 to 64 bytes (now and then a long one), the
// cuts drawn from seed: how TCP may hand a stream to the receiver.
QList<QByteArray> cutIntoReads(const QByteArray &bytes, std::uint32_t seed);

// A private folder of this process, removed at its end, for the readers that
// take a path (the slot files). Made on first use.
QString scratchFolder();
// Writes bytes to a file under the scratch folder (creating its folder) and
// returns its path.
QString writeScratchFile(const QString &relativePath, const QByteArray &bytes);

}  // namespace Fuzz
