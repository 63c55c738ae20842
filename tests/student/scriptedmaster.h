#pragma once

// What the student's window tests play against: an installation with a game
// started in slot 1, and the master's side of one player connection, scripted
// by the test over loopback.
#include "playercode.h"
#include "playlist.h"
#include "protocol.h"
#include "testinstallation.h"

#include <QSettings>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

#include <utility>

namespace {

constexpr int patience = 20000;

// A game an earlier run left remembered is not this run's to come back to.
inline void forgetJoinedGame()
{
    QSettings settings(QStringLiteral("Tessarin"), QStringLiteral("student"));
    PlayerCode::forget(settings);
}

// What a student sends when it joins: its name, then the code it can come
// back with (the user's own, here the test user's).
inline QByteArray joinBytes(const QString &name)
{
    QSettings settings(QStringLiteral("Tessarin"), QStringLiteral("student"));
    return Protocol::joinMessage(name) + Protocol::keyMessage(PlayerCode::code(settings));
}

// An installation with one game of three questions started in slot 1,
// announced at 127.0.0.1; the correct answer is always 3. Question 1 shows
// firstPicture from the file's picture folder.
bool makeInstallation(const TestInstallation &inst, const QString &firstPicture = QStringLiteral("blank_picture"))
{
    PlayList list;
    list.fileName = QStringLiteral("birds.que");
    list.title = QStringLiteral("BIRDS");
    for (int i = 1; i <= 3; ++i)
        list.questions.append({QStringLiteral("Bird question %1?").arg(i),
                               {QStringLiteral("Owl"), QStringLiteral("Wren"), QStringLiteral("Robin"),
                                QStringLiteral("Kite"), QStringLiteral("*****")},
                               i == 1 ? firstPicture : QStringLiteral("blank_picture"),
                               3});
    return inst.isValid() &&
           inst.startGame(1, {QStringLiteral("QUIZ- 1"), QStringLiteral("127.0.0.1"), QStringLiteral("  Created by Teacher")},
                          1500, list);
}

// The master's side of one player connection.
struct ScriptedMaster {
    QTcpServer server;
    QTcpSocket *peer = nullptr;
    QByteArray received;

    bool listen()
    {
        if (!server.listen(QHostAddress::LocalHost, 0))
            return false;
        qputenv("TESSARIN_PORT", QByteArray::number(server.serverPort()));
        QObject::connect(&server, &QTcpServer::newConnection, [this] {
            peer = server.nextPendingConnection();
            QObject::connect(peer, &QTcpSocket::readyRead, [this] { received += peer->readAll(); });
        });
        return true;
    }
    void send(const QByteArray &message)
    {
        peer->write(message);
        peer->flush();
    }
    // The next answer message, "Answer/" and four more "/", once it has come
    // (up to patience); empty when none came.
    QByteArray takeAnswer()
    {
        const bool came = QTest::qWaitFor([this] { return !received.isEmpty() && received.endsWith('/'); }, patience);
        if (!came || !received.startsWith("Answer/") || received.count('/') < 4)
            return {};
        return std::exchange(received, {});
    }
};

}  // namespace
