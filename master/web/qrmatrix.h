#pragma once

#include <QString>
#include <QList>

// A QR code as a square of modules (true: dark), for a window to paint.
class QrMatrix
{
public:
    // Empty when the text cannot be encoded.
    static QrMatrix encode(const QString &text);

    int size() const { return m_size; }
    bool isEmpty() const { return m_size == 0; }
    bool dark(int x, int y) const { return m_modules[y * m_size + x]; }

private:
    int m_size = 0;
    QList<bool> m_modules;
};
