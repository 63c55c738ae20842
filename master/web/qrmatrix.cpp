/*
 * Encodes the text as UTF-8 bytes in 8-bit mode at error-correction level M; version 0 lets
 * libqrencode pick the smallest symbol that fits.
 */
#include "qrmatrix.h"

#include <qrencode.h>

QrMatrix QrMatrix::encode(const QString &text)
{
    QrMatrix matrix;
    const QByteArray bytes = text.toUtf8();
    QRcode *code = QRcode_encodeString8bit(bytes.constData(), 0, QR_ECLEVEL_M);
    // A failed encode, such as text too long for any version, returns the default matrix of size
    // 0.
    if (!code)
        return matrix;
    matrix.m_size = code->width;
    matrix.m_modules.resize(qsizetype(code->width) * code->width);
    for (int i = 0; i < code->width * code->width; ++i)
        matrix.m_modules[i] = (code->data[i] & 1) != 0;
    QRcode_free(code);
    return matrix;
}
