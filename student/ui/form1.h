#pragma once

#include "fontmeasure.h"
#include "networkgame.h"
#include "slotboard.h"
#include "student.h"

#include <QPointer>
#include <QWidget>

#include <array>
#include <memory>
#include <optional>

class GameConnection;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTcpSocket;
class QTimer;
class rcvmessage;
class Voice;

// The join form: the games in progress (polled every second while there is
// none), the choices Join, Practice, Create Questions and Quit, the player's
// name, and the wait for the first question. It keeps the connection to the
// master for the whole game and stays hidden meanwhile.
class Form1 : public QWidget
{
    Q_OBJECT

public:
    enum class Stage { Choosing, Naming, Waiting, Playing, Practising, Ended };

    // appFolder: the installation folder, the current folder at start-up.
    explicit Form1(const QString &appFolder, QWidget *parent = nullptr);
    ~Form1() override;

    // Form load: reads the game slots and shows the choices.
    void start();
    // Ends the program: everything closes and ended() is reported once.
    void endProgram();

    Stage stage() const { return m_stage; }
    QString appFolder() const { return m_appFolder; }
    QString playerName() const { return m_playerName; }
    QString gameFolder() const { return m_gameFolder; }
    bool joining() const { return m_joining; }
    bool practiceMode() const { return m_practiceMode; }
    student *gameScreen() const { return m_screen; }
    NetworkGame *game() const { return m_game; }
    rcvmessage *messageWindow() const { return m_message; }
    // The connection to the master while a game is joined.
    GameConnection *connection() const { return m_connection.get(); }

    QLabel *status;
    QLabel *Image1;
    std::array<QLabel *, 6> option;
    std::array<QLabel *, 6> Label2;
    QLabel *wait_label;
    QTimer *Timer1;
    QTcpSocket *tcpClient;
    // Practice controls, shown once practice is chosen.
    QListWidget *List1;
    QLabel *lbltopic;
    QLabel *lblsample;
    QPlainTextEdit *questions;
    QLabel *numquests;
    QPushButton *begin_button;

signals:
    // The program ends (quit, end of game, removal).
    void ended();
    // A practice player has given a name; the practice list takes over.
    void practiceChosen();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void loadSlots();
    void showChoices();
    void setChoiceVisible(int index, bool visible);
    void pollSlots();
    void choose(int index);
    void join(int slot);
    void createQuestions();
    // why: the reason the last name was turned away, shown over the name box.
    void begingame(const QString &why = {});
    std::optional<QString> enter_name(const QString &why);
    void questionArrived();
    void startGame();
    void connectionLost(const QString &reason);
    void returning(int secondsWaited);
    void backInGame(qint64 total);
    void gameGone();
    void leaveGame(const QString &title, const QString &text);
    void playerMessage(const QString &text, bool removed);
    void turnedAway(const QString &reason);
    void gameEnded();
    QString gameName() const;

    QString m_appFolder;
    SlotBoard m_slots;
    FontMeasure m_measure;
    Stage m_stage = Stage::Choosing;
    bool m_joining = false;
    bool m_practiceMode = false;
    int m_slot = 0;
    QString m_titleLine;
    QString m_address;
    QString m_gameFolder;
    QString m_playerName;
    GameSlot::Announcement m_announcement;
    std::optional<qint64> m_rejoinTotal;  // taken back before the game screen was there
    bool m_pollProblemShown = false;
    std::unique_ptr<GameConnection> m_connection;
    QPointer<NetworkGame> m_game;
    QPointer<student> m_screen;
    rcvmessage *m_message;
    Voice *m_voice;
};
