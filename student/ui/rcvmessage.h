#pragma once

#include <QTimer>
#include <QWidget>

class QPlainTextEdit;

// A message from the teacher, shown for three seconds over whatever screen
// is showing; the game goes on underneath and keeps the keyboard.
class rcvmessage : public QWidget
{
    Q_OBJECT

public:
    static constexpr int showMs = 3000;

    explicit rcvmessage(QWidget *parent = nullptr);

    // Shows text with the player's name as caption for three seconds. A
    // message that comes while one is shown replaces it and gets its own
    // three seconds; a removal stays a removal.
    void showMessage(const QString &text, const QString &playerName, bool removed);

    QPlainTextEdit *txtthemessage;
    QTimer *shownTimer;

signals:
    // The three seconds of a removal message are over.
    void removalShown();

private:
    void timeUp();

    bool m_removed = false;
};
