#pragma once

#include "qrmatrix.h"

#include <QWidget>

// Where browser students join: the address in large type beside its QR code,
// or the one line saying the web port could not be opened. A click hides it.
class JoinPanel : public QWidget
{
    Q_OBJECT

public:
    explicit JoinPanel(QWidget *parent = nullptr);

    void showAddress(const QString &address);
    void showProblem(const QString &text);
    QString address() const { return m_address; }
    QString problem() const { return m_problem; }
    const QrMatrix &code() const { return m_code; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    QString m_address;
    QString m_problem;
    QrMatrix m_code;
};
