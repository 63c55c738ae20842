/*
 * Tests the game protocol from bytes to sockets. It covers the byte builders for each message, the
 * parsers for what students and the master send, and the standings long line. It also covers
 * MessageReassembler, which cuts a byte stream with no delimiters back into messages. Reassembly
 * is checked under every two-part split and byte-by-byte feeding, with a known upper bound on
 * question numbers, with quiet-time release of tails that could still grow, and against endless
 * input that must not grow its buffer. MessageChannel is then run over a loopback TCP pair for
 * delivery, backlog reporting and write order.
 */
#include "ansitext.h"
#include "messagechannel.h"
#include "messagereassembler.h"
#include "protocol.h"

#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

using Protocol::Kind;
using Protocol::StandingRecord;
using Direction = MessageReassembler::Direction;

// These declarations let the two enums and the record type serve as QTest data columns and be
// fetched with QFETCH and QTEST.
Q_DECLARE_METATYPE(Protocol::Kind)
Q_DECLARE_METATYPE(Protocol::StandingRecord)
Q_DECLARE_METATYPE(MessageReassembler::Direction)

namespace {

// Concatenates built messages into the stream a socket would carry, with nothing marking where one
// ends and the next begins.
QByteArray joined(const QList<QByteArray> &messages)
{
    QByteArray bytes;
    for (const QByteArray &m : messages)
        bytes += m;
    return bytes;
}

// Gives the text the reassembler should hand out for each built message, using the same AnsiText
// decoding.
QStringList texts(const QList<QByteArray> &messages)
{
    QStringList list;
    for (const QByteArray &m : messages)
        list << AnsiText::decode(m);
    return list;
}

}  // namespace

class TstProtocol : public QObject
{
    Q_OBJECT

private slots:
    void builders_data();
    void builders();
    void fromStudent_data();
    void fromStudent();
    void fromMaster_data();
    void fromMaster();
    void longLine();
    void chopLongLine_data();
    void chopLongLine();
    void splitAndJoin_data();
    void splitAndJoin();
    void questionBound_data();
    void questionBound();
    void quietTimeTakesOnlyAmbiguousTails();
    void garbageNeverGrowsTheBuffer_data();
    void garbageNeverGrowsTheBuffer();
    void channelOverLoopback();
    void channelReportsBacklog();
    void channelKeepsOrderWhenTheSystemTakesPart();
};

void TstProtocol::builders_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("join") << Protocol::joinMessage("Bob") << QByteArray("Bob");
    QTest::newRow("answer") << Protocol::answerMessage("Ann", 2350, 850) << QByteArray("Answer/Ann/2350/850/");
    QTest::newRow("answer negative") << Protocol::answerMessage("Ann", -250, -1000)
                                     << QByteArray("Answer/Ann/-250/-1000/");
    // The question number follows a blank, the blank-signed form from Numbers.
    QTest::newRow("question blank-signed") << Protocol::questionMessage(7) << QByteArray("Question 7");
    QTest::newRow("standings") << Protocol::standingsMessage("done") << QByteArray("StandsAnswerdone");
    // The final digit marks a removal: 1 for a removal, 0 for an ordinary message.
    QTest::newRow("message") << Protocol::playerMessage("Hello", false) << QByteArray("MessageHello0");
    QTest::newRow("removal") << Protocol::playerMessage("Hello", true) << QByteArray("MessageHello1");
    // Non-ASCII characters become single ANSI bytes, not multi-byte UTF-8.
    QTest::newRow("ansi") << Protocol::playerMessage(QString::fromUtf8("Café €"), false)
                          << QByteArray("MessageCaf\xe9 \x80" "0");
    QTest::newRow("end") << Protocol::endMessage() << QByteArray("End of game");
    QTest::newRow("key") << Protocol::keyMessage("a1b2c3d4e5") << QByteArray("Key/a1b2c3d4e5/");
    QTest::newRow("rejoin") << Protocol::rejoinMessage("Fay", "a1b2c3d4e5") << QByteArray("Rejoin/Fay/a1b2c3d4e5/");
    QTest::newRow("rejoined") << Protocol::rejoinedMessage(-250) << QByteArray("Rejoined/-250/");
}

void TstProtocol::builders()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, expected);
    QCOMPARE(bytes, expected);
}

void TstProtocol::fromStudent_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("name");
    QTest::addColumn<qint64>("total");
    QTest::addColumn<qint64>("points");
    QTest::addColumn<bool>("wellFormed");
    // A join is the bare name. A name shorter than three characters or holding a slash still
    // parses as a join, but with wellFormed false.
    QTest::newRow("join") << "Bob" << Kind::Join << "Bob" << 0LL << 0LL << true;
    QTest::newRow("join too short") << "Al" << Kind::Join << "Al" << 0LL << 0LL << false;
    QTest::newRow("join with slash") << "A/B" << Kind::Join << "A/B" << 0LL << 0LL << false;
    QTest::newRow("empty") << "" << Kind::Join << "" << 0LL << 0LL << false;
    // Text starting with Ans is classed as an answer, so a lone join named Ansel parses as a
    // malformed answer.
    QTest::newRow("join named Ans...") << "Ansel" << Kind::Answer << "" << 0LL << 0LL << false;
    QTest::newRow("answer") << "Answer/Ann/2350/850/" << Kind::Answer << "Ann" << 2350LL << 850LL << true;
    QTest::newRow("answer negative") << "Answer/Ann/-250/-1000/" << Kind::Answer << "Ann" << -250LL << -1000LL
                                     << true;
    // An answer needs a name, a total and points, each closed by a slash, and nothing more.
    QTest::newRow("points missing") << "Answer/Ann/2350/" << Kind::Answer << "Ann" << 2350LL << 0LL << false;
    QTest::newRow("no slash at end") << "Answer/Ann/2350/850" << Kind::Answer << "Ann" << 2350LL << 850LL << false;
    // Each number must be a plain signed integer that fits 64 bits. A blank or letters make it
    // malformed. A star in the name is refused, since a star separates records in the long line.
    QTest::newRow("total not a number") << "Answer/Ann/x/850/" << Kind::Answer << "Ann" << 0LL << 0LL << false;
    QTest::newRow("blank in number") << "Answer/Ann/ 5/850/" << Kind::Answer << "Ann" << 0LL << 0LL << false;
    QTest::newRow("extra field") << "Answer/Ann/5/8/9/" << Kind::Answer << "Ann" << 5LL << 8LL << false;
    QTest::newRow("star in name") << "Answer/A*n/5/8/" << Kind::Answer << "A*n" << 5LL << 8LL << false;
    QTest::newRow("number too big") << "Answer/Ann/99999999999999999999/8/" << Kind::Answer << "Ann" << 0LL << 0LL
                                    << false;
    QTest::newRow("key") << "Key/a1b2c3d4e5/" << Kind::Key << "" << 0LL << 0LL << true;
    // A four-character key is too short, and a blank inside the key makes it malformed.
    QTest::newRow("key too short") << "Key/a1b2/" << Kind::Key << "" << 0LL << 0LL << false;
    QTest::newRow("key with a blank") << "Key/a1b2 c3d4e5/" << Kind::Key << "" << 0LL << 0LL << false;
    QTest::newRow("rejoin") << "Rejoin/Fay/a1b2c3d4e5/" << Kind::Rejoin << "Fay" << 0LL << 0LL << true;
    // Rejoin checks its name by the same length rule as a join, and needs the code field.
    QTest::newRow("rejoin bad name") << "Rejoin/Fa/a1b2c3d4e5/" << Kind::Rejoin << "Fa" << 0LL << 0LL << false;
    QTest::newRow("rejoin no code") << "Rejoin/Fay/" << Kind::Rejoin << "Fay" << 0LL << 0LL << false;
}

void TstProtocol::fromStudent()
{
    QFETCH(QString, text);
    QFETCH(Kind, kind);
    QFETCH(QString, name);
    QFETCH(bool, wellFormed);
    const Protocol::Message m = Protocol::fromStudent(text);
    QCOMPARE(m.kind, kind);
    QCOMPARE(m.text, text);
    QCOMPARE(m.wellFormed, wellFormed);
    // A join carries the name in body, not in name.
    if (kind == Kind::Join) {
        QCOMPARE(m.body, name);
        return;
    }
    QCOMPARE(m.name, name);
    // Total and points are compared only for well-formed answers, whose values are fully defined.
    if (wellFormed) {
        QTEST(m.total, "total");
        QTEST(m.points, "points");
    }
}

void TstProtocol::fromMaster_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<int>("question");
    QTest::addColumn<QString>("body");
    QTest::addColumn<bool>("removed");
    QTest::newRow("end") << "End of game" << Kind::End << 0 << "" << false;
    // End of game must be the whole text. With anything after it, the message is Unknown.
    QTest::newRow("end glued to a question") << "End of gameQuestion 5" << Kind::Unknown << 0 << "" << false;
    QTest::newRow("question") << "Question 7" << Kind::Question << 7 << "" << false;
    QTest::newRow("question two digits") << "Question 12" << Kind::Question << 12 << "" << false;
    // A question reads only its number and ignores what follows it.
    QTest::newRow("question glued to a message") << "Question 7MessageHi0" << Kind::Question << 7 << "" << false;
    // Quest is enough to classify a question, and with no number the question is 0.
    QTest::newRow("quest alone") << "Quest" << Kind::Question << 0 << "" << false;
    QTest::newRow("standings") << "StandsAnswerdone" << Kind::Standings << 0 << "" << false;
    QTest::newRow("message") << "MessageHello0" << Kind::PlayerMessage << 0 << "Hello" << false;
    QTest::newRow("removal") << "MessageHello1" << Kind::PlayerMessage << 0 << "Hello" << true;
    QTest::newRow("message bare") << "Message" << Kind::PlayerMessage << 0 << "" << false;
    QTest::newRow("rejoined") << "Rejoined/1250/" << Kind::Rejoined << 0 << "" << false;
    QTest::newRow("unknown") << "hello" << Kind::Unknown << 0 << "" << false;
    QTest::newRow("empty") << "" << Kind::Unknown << 0 << "" << false;
}

void TstProtocol::fromMaster()
{
    QFETCH(QString, text);
    const Protocol::Message m = Protocol::fromMaster(text);
    QTEST(m.kind, "kind");
    QTEST(m.question, "question");
    QTEST(m.body, "body");
    QTEST(m.removed, "removed");
    // For standings, the long line is the text after StandsAnswer.
    if (m.kind == Kind::Standings)
        QCOMPARE(m.longLine, QStringLiteral("done"));
}

void TstProtocol::longLine()
{
    // answerRecord drops the Answer/ prefix and appends the given number and a slash, so 3 becomes
    // 3/.
    QCOMPARE(Protocol::answerRecord("Answer/Ann/2350/850/", 3), QStringLiteral("Ann/2350/850/3/"));
    // With no records, the long line is just the done terminator.
    QCOMPARE(Protocol::makeLongLine({}), QStringLiteral("done"));
    // The empty record and the record of a bare "Ansel" join ("" + "2/") carry nothing.
    QCOMPARE(Protocol::makeLongLine({"Ann/2350/850/3/", "", "2/", "Bob/1200/-250/1/"}),
             QStringLiteral("Ann/2350/850/3/*Bob/1200/-250/1/*done"));
}

void TstProtocol::chopLongLine_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("maxRecords");
    QTest::addColumn<QList<StandingRecord>>("records");
    const StandingRecord ann{"Ann", 2350, 850, 3};
    const StandingRecord bob{"Bob", 1200, -250, 1};
    const StandingRecord doneAl{"doneAl", 5, 5, 2};
    QTest::newRow("done alone") << "done" << 0 << QList<StandingRecord>{};
    QTest::newRow("two") << "Ann/2350/850/3/*Bob/1200/-250/1/*done" << 0 << QList{ann, bob};
    QTest::newRow("one") << "Ann/2350/850/3/*done" << 0 << QList{ann};
    // maxRecords 1 stops after the first record. The other rows pass 0 and get every record.
    QTest::newRow("limit") << "Ann/2350/850/3/*Bob/1200/-250/1/*done" << 1 << QList{ann};
    // done ends the line only as a whole record, so a name starting with done is read as a normal
    // record.
    QTest::newRow("first name starts with done") << "doneAl/5/5/2/*Ann/2350/850/3/*done" << 0 << QList{doneAl, ann};
    QTest::newRow("later name starts with done") << "Ann/2350/850/3/*doneAl/5/5/2/*done" << 0 << QList{ann, doneAl};
    // A field that is not a number, or is missing, becomes 0 and the record is still kept.
    QTest::newRow("not a number") << "Ann/x/850/3/*done" << 0 << QList{StandingRecord{"Ann", 0, 850, 3}};
    QTest::newRow("fields missing") << "Ann/2350/*done" << 0 << QList{StandingRecord{"Ann", 2350, 0, 0}};
    // Not plain whole numbers: read as the numeric reading reads them.
    QTest::newRow("blanks, fraction, exponent, sign")
        << "Ann/ 2350/12.7/+3/*done" << 0 << QList{StandingRecord{"Ann", 2350, 12, 3}};
    // The 18-digit total passes through a double on the way in, so the expected value is built the
    // same way.
    QTest::newRow("18 digits") << "Ann/123456789012345678/-0/3/*done" << 0
                               << QList{StandingRecord{"Ann", qint64(123456789012345678.0), 0, 3}};
    // Empty records between stars are skipped. A line without the *done terminator, or an empty
    // line, yields no records.
    QTest::newRow("empty records") << "**done" << 0 << QList<StandingRecord>{};
    QTest::newRow("no star") << "Ann/2350/850/3/" << 0 << QList<StandingRecord>{};
    QTest::newRow("empty") << "" << 0 << QList<StandingRecord>{};
}

void TstProtocol::chopLongLine()
{
    QFETCH(QString, line);
    QFETCH(int, maxRecords);
    QTEST(Protocol::chopLongLine(line, maxRecords), "records");
}

void TstProtocol::splitAndJoin_data()
{
    QTest::addColumn<Direction>("direction");
    QTest::addColumn<QList<QByteArray>>("messages");
    using namespace Protocol;
    // Each row is a sequence whose boundaries are hard to find from the bytes alone. Examples are
    // standings that hold done names, message text that looks like another message, and joins
    // named like the prefix of the message after them.
    QTest::newRow("question, player message")
        << Direction::ToStudent << QList{questionMessage(7), playerMessage("Hello", false)};
    QTest::newRow("standings with a done name, question, end")
        << Direction::ToStudent
        << QList{standingsMessage("Ann/2350/850/3/*doneAl/12/-3/1/*done"), questionMessage(12), endMessage()};
    QTest::newRow("empty standings, removal, end")
        << Direction::ToStudent << QList{standingsMessage("done"), playerMessage("Bye now", true), endMessage()};
    // The digits and the word Message inside this text must not end the player message early.
    QTest::newRow("message holding digits and a message word, question")
        << Direction::ToStudent << QList{playerMessage("Room 10 Message", false), questionMessage(3)};
    // Two standings in a row must split where the first *done ends.
    QTest::newRow("two standings")
        << Direction::ToStudent
        << QList{standingsMessage("Bob/1200/-250/1/*done"), standingsMessage("Bob/1300/100/1/*done")};
    QTest::newRow("answers") << Direction::ToMaster
                             << QList{answerMessage("Ann", 2350, 850), answerMessage("Ann", 2400, 50)};
    QTest::newRow("join, answer") << Direction::ToMaster << QList{joinMessage("Bob"), answerMessage("Bob", 500, 500)};
    // Join names that begin like Answer or Key must still be told apart from the prefixed messages
    // that follow them.
    QTest::newRow("join named Ans..., answer")
        << Direction::ToMaster << QList{joinMessage("Ansel"), answerMessage("Ansel", -50, -50)};
    QTest::newRow("join named Answer, answer")
        << Direction::ToMaster << QList{joinMessage("Answer"), answerMessage("Answer", 5, 5)};
    QTest::newRow("join, key, answer")
        << Direction::ToMaster << QList{joinMessage("Keyla"), keyMessage("a1b2c3d4e5"), answerMessage("Keyla", 5, 5)};
    QTest::newRow("join named Key, key")
        << Direction::ToMaster << QList{joinMessage("Key"), keyMessage("a1b2c3d4e5")};
    QTest::newRow("rejoin, answer")
        << Direction::ToMaster << QList{rejoinMessage("Fay", "a1b2c3d4e5"), answerMessage("Fay", 5, 5)};
    QTest::newRow("rejoined, question, standings")
        << Direction::ToStudent
        << QList{rejoinedMessage(1250), questionMessage(3), standingsMessage("Bob/1200/-250/1/*done")};
    QTest::newRow("message, rejoined")
        << Direction::ToStudent << QList{playerMessage("Hi", false), rejoinedMessage(-5)};
}

// However TCP cuts the stream, the receiver hands out the same messages.
void TstProtocol::splitAndJoin()
{
    QFETCH(Direction, direction);
    QFETCH(QList<QByteArray>, messages);
    // The expected list comes from the same messages, decoded one by one.
    const QByteArray bytes = joined(messages);
    const QStringList expected = texts(messages);

    MessageReassembler whole(direction);
    QStringList atOnce = whole.feed(bytes);
    // flush hands out what is still held back because more bytes could have extended it, such as a
    // trailing player message.
    atOnce += whole.flush();
    QCOMPARE(atOnce, expected);
    QVERIFY(!whole.hasPending());

    // Each split of the stream into two feeds must give the same list as feeding it whole.
    for (qsizetype cut = 1; cut < bytes.size(); ++cut) {
        MessageReassembler r(direction);
        QStringList got = r.feed(bytes.left(cut));
        got += r.feed(bytes.mid(cut));
        got += r.flush();
        // On failure, the message names the cut position and the messages received, joined with |.
        QVERIFY2(got == expected, qPrintable(QStringLiteral("cut at %1: %2").arg(cut).arg(got.join(u'|'))));
    }

    // Feeding one byte at a time puts every boundary between two feeds.
    MessageReassembler bytewise(direction);
    QStringList got;
    for (const char c : bytes)
        got += bytewise.feed(QByteArray(1, c));
    got += bytewise.flush();
    QCOMPARE(got, expected);
}

void TstProtocol::questionBound_data()
{
    QTest::addColumn<int>("maxQuestion");
    QTest::addColumn<bool>("deliveredAtOnce");
    // Question 4 could be the start of Question 40 or more, unless the highest number is known to
    // be below 40. A bound of 0 means unknown. With 39, no second digit can follow, so the message
    // is handed out at once.
    QTest::newRow("bound unknown") << 0 << false;
    QTest::newRow("more digits possible") << 40 << false;
    QTest::newRow("no more digits possible") << 39 << true;
}

void TstProtocol::questionBound()
{
    QFETCH(int, maxQuestion);
    QFETCH(bool, deliveredAtOnce);
    MessageReassembler r(Direction::ToStudent);
    r.setMaxQuestionNumber(maxQuestion);
    const QStringList got = r.feed("Question 4");
    QCOMPARE(got.size(), deliveredAtOnce ? 1 : 0);
    // A question that was not handed out stays held as an ambiguous tail.
    QCOMPARE(r.hasAmbiguousTail(), !deliveredAtOnce);
}

void TstProtocol::quietTimeTakesOnlyAmbiguousTails()
{
    MessageReassembler student(Direction::ToStudent);
    // The trailing 0 could still be part of the text, so MessageHi0 waits until resolveAmbiguous
    // releases it after quiet time.
    QVERIFY(student.feed("MessageHi0").isEmpty());
    QVERIFY(student.hasAmbiguousTail());
    QCOMPARE(student.resolveAmbiguous(), QStringList{"MessageHi0"});
    QVERIFY(!student.hasPending());

    // An answer cut in the middle waits for its rest, however long it takes.
    MessageReassembler master(Direction::ToMaster);
    // Bob could still grow into a longer name, so it is held as a tail until resolveAmbiguous
    // releases it.
    QVERIFY(master.feed("Bob").isEmpty());
    QCOMPARE(master.resolveAmbiguous(), QStringList{"Bob"});
    // A partial answer is not ambiguous, so resolveAmbiguous must not cut it short.
    QVERIFY(master.feed("Answer/Bob/5").isEmpty());
    QVERIFY(!master.hasAmbiguousTail());
    QVERIFY(master.resolveAmbiguous().isEmpty());
    // These bytes complete the first answer. The trailing Ans is kept back as the start of the
    // next one.
    QCOMPARE(master.feed("/5/Ans"), QStringList{"Answer/Bob/5/5/"});
    QVERIFY(master.resolveAmbiguous().isEmpty());
    QCOMPARE(master.feed("wer/Bob/9/4/"), QStringList{"Answer/Bob/9/4/"});
    // Once the second answer completes, nothing is left buffered.
    QCOMPARE(master.bufferedBytes(), 0);
}

void TstProtocol::garbageNeverGrowsTheBuffer_data()
{
    QTest::addColumn<Direction>("direction");
    QTest::addColumn<QByteArray>("start");
    QTest::addColumn<QByteArray>("filler");
    // Empty filler selects pseudo-random bytes. Otherwise the start is followed by repeated
    // filler, forming one message that never ends.
    QTest::newRow("binary to student") << Direction::ToStudent << QByteArray() << QByteArray();
    QTest::newRow("binary to master") << Direction::ToMaster << QByteArray() << QByteArray();
    QTest::newRow("endless player message") << Direction::ToStudent << QByteArray("Message") << QByteArray("x");
    QTest::newRow("endless standings")
        << Direction::ToStudent << QByteArray("StandsAnswer") << QByteArray("Bob/1/2/3/*");
    QTest::newRow("endless join") << Direction::ToMaster << QByteArray() << QByteArray("x");
    QTest::newRow("endless answer name") << Direction::ToMaster << QByteArray("Answer/") << QByteArray("x");
}

// Whatever arrives, no byte is lost and the pending bytes stay bounded.
void TstProtocol::garbageNeverGrowsTheBuffer()
{
    QFETCH(Direction, direction);
    QFETCH(QByteArray, start);
    QFETCH(QByteArray, filler);
    MessageReassembler r(direction);
    // The input runs 10000 bytes past the reassembler's limit, so the bound must actually apply.
    const qsizetype size = r.limit() + 10000;
    QByteArray input = start;
    if (filler.isEmpty()) {
        // A fixed seed gives the same bytes on every run, so a failure can be reproduced.
        quint32 state = 12345;
        input.resize(size);
        for (char &c : input) {
            state = state * 1103515245u + 12345u;
            c = char(state >> 24);
        }
    } else {
        input += filler.repeated(size / filler.size());
    }
    // Feeding nothing hands out nothing.
    QVERIFY(r.feed(QByteArray()).isEmpty());
    QByteArray out;
    // After each 4096-byte chunk, the held bytes must not exceed the limit. Oversized input
    // therefore has to leave as messages rather than wait for an end that never comes.
    for (qsizetype at = 0; at < input.size(); at += 4096) {
        for (const QString &m : r.feed(input.mid(at, 4096)))
            out += AnsiText::encode(m);
        QVERIFY(r.bufferedBytes() <= r.limit());
    }
    for (const QString &m : r.flush())
        out += AnsiText::encode(m);
    QVERIFY(!r.hasPending());
    // The handed-out messages are encoded again, concatenated and compared with the input byte for
    // byte.
    QVERIFY(out == input);
}

void TstProtocol::channelOverLoopback()
{
    QTcpServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost));
    QTcpSocket client;
    client.connectToHost(QHostAddress::LocalHost, server.serverPort());
    // QTRY macros run the event loop until the condition holds or the timeout expires.
    QTRY_VERIFY(server.hasPendingConnections());
    QTcpSocket *accepted = server.nextPendingConnection();
    QTRY_COMPARE(client.state(), QAbstractSocket::ConnectedState);

    // The accepted socket is the master's end and reads what students send. The client is the
    // student's end.
    MessageChannel master(accepted, Direction::ToMaster);
    MessageChannel student(&client, Direction::ToStudent);
    QSignalSpy atMaster(&master, &MessageChannel::messageReceived);
    QSignalSpy atStudent(&student, &MessageChannel::messageReceived);
    // Wrapping the socket in a channel turns on TCP low delay for it.
    QCOMPARE(client.socketOption(QAbstractSocket::LowDelayOption).toInt(), 1);

    QVERIFY(student.send(Protocol::joinMessage("Bob")));
    QVERIFY(student.send(Protocol::answerMessage("Bob", 500, 500)));
    // Two sends in a row reach the master as two separate signals, in the order they were sent.
    QTRY_COMPARE(atMaster.size(), 2);
    QCOMPARE(atMaster[0][0].toString(), QStringLiteral("Bob"));
    QCOMPARE(atMaster[1][0].toString(), QStringLiteral("Answer/Bob/500/500/"));

    // A removal written just before the master closes still reaches the student.
    qsizetype receivedAtDisconnect = -1;
    // The number of messages the student has at the moment it sees the disconnect shows whether
    // both arrived first.
    connect(&client, &QTcpSocket::disconnected, this, [&] { receivedAtDisconnect = atStudent.size(); });
    QVERIFY(master.send(Protocol::questionMessage(3)));
    QVERIFY(master.send(Protocol::playerMessage("Bye", true)));
    // The master closes right after its two sends, while they may still be waiting in the socket.
    accepted->disconnectFromHost();
    QTRY_COMPARE(receivedAtDisconnect, 2);
    QCOMPARE(atStudent[0][0].toString(), QStringLiteral("Question 3"));
    QCOMPARE(atStudent[1][0].toString(), QStringLiteral("MessageBye1"));
}

void TstProtocol::channelReportsBacklog()
{
    QTcpServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost));
    QTcpSocket client;
    client.connectToHost(QHostAddress::LocalHost, server.serverPort());
    QTRY_COMPARE(client.state(), QAbstractSocket::ConnectedState);
    MessageChannel channel(&client, Direction::ToStudent);
    QSignalSpy overloaded(&channel, &MessageChannel::overloaded);
    // A small message stays under the backlog limit and raises no overloaded signal.
    QVERIFY(channel.send("Answer/Bob/1/1/"));
    QCOMPARE(overloaded.size(), 0);
    // One message larger than kBacklogLimit raises overloaded once, while send still returns true.
    QVERIFY(channel.send(QByteArray(MessageChannel::kBacklogLimit + 1, 'x')));
    QCOMPARE(overloaded.size(), 1);
}

void TstProtocol::channelKeepsOrderWhenTheSystemTakesPart()
{
    // Small system buffers and a peer that reads only later: the first
    // messages go straight to the system, part of one is left queued in the
    // socket, and every later one must queue behind it.
    QTcpServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost));
    QTcpSocket client;
    // Small buffers on the receiving and sending ends mean the system takes only part of the
    // 200000 bytes before the client reads.
    client.setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, 4096);
    client.connectToHost(QHostAddress::LocalHost, server.serverPort());
    QVERIFY(server.waitForNewConnection(5000));
    QTcpSocket *accepted = server.nextPendingConnection();
    QTRY_COMPARE(client.state(), QAbstractSocket::ConnectedState);
    accepted->setSocketOption(QAbstractSocket::SendBufferSizeSocketOption, 4096);
    MessageChannel channel(accepted, Direction::ToMaster);
    QSignalSpy overloaded(&channel, &MessageChannel::overloaded);
    QByteArray expected;
    // Ten 20000-byte messages, each filled with its own letter, make any reordering or loss show
    // up in the received bytes.
    for (char fill = 'a'; fill < 'a' + 10; ++fill) {
        const QByteArray message(20000, fill);
        QVERIFY(channel.send(message));
        expected += message;
    }
    // Some bytes remain queued in the socket, so the later sends must have gone behind them.
    QVERIFY(accepted->bytesToWrite() > 0);  // the system did not take it all
    QCOMPARE(overloaded.size(), 0);
    QByteArray received;
    // The client keeps reading until it has as many bytes as were sent, which lets the master's
    // queue drain.
    QTRY_VERIFY((received += client.readAll()).size() >= expected.size());
    // An exact match shows the letters arrived in send order, with nothing dropped or doubled.
    QCOMPARE(received, expected);
}

QTEST_GUILESS_MAIN(TstProtocol)
#include "tst_protocol.moc"
