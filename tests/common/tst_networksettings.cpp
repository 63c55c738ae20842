/*
 * Checks how NetworkSettings writes and reads the address line of game.txt, and which ports the
 * master listens on. addressLine leaves out the port when it equals the default. Otherwise it
 * appends :port, and brackets IPv6 hosts. endpoint parses such a line back, fills in the default
 * port when none is given, and returns no value for a malformed port or bracket. The TESSARIN_PORT
 * environment variable changes the default and the listen list, so it is cleared around the tests
 * to keep them independent.
 */
#include "networksettings.h"

#include <QTest>

// Line 2 of game.txt: what the master writes for the port it got, and what
// students read from it, including the bare address of older masters.
class TestNetworkSettings : public QObject
{
    Q_OBJECT

private slots:
    // Cleared before each test function, so the value set in configuredPort cannot leak into the
    // other tests. cleanupTestCase clears it again after the last one.
    void init() { qunsetenv("TESSARIN_PORT"); }
    void cleanupTestCase() { qunsetenv("TESSARIN_PORT"); }
    void addressLine_data();
    void addressLine();
    void endpoint_data();
    void endpoint();
    void configuredPort();
};

void TestNetworkSettings::addressLine_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("line");
    // Port 1001 keeps game.txt exactly as every master has written it.
    QTest::newRow("port 1001") << "10.0.0.5" << 1001 << "10.0.0.5";
    QTest::newRow("fallback port") << "10.0.0.5" << 11001 << "10.0.0.5:11001";
    // The IPv6 host holds colons, so it is bracketed to keep the port separator distinct.
    QTest::newRow("IPv6") << "fe80::1" << 11001 << "[fe80::1]:11001";
}

void TestNetworkSettings::addressLine()
{
    QFETCH(QString, host);
    QFETCH(int, port);
    QFETCH(QString, line);
    // Each row is also a round trip: the line must parse back to the same host and port.
    QCOMPARE(NetworkSettings::addressLine(host, quint16(port)), line);
    // What the master writes, a student reads back.
    QCOMPARE(NetworkSettings::endpoint(line), (NetworkSettings::Endpoint{host, quint16(port)}));
}

void TestNetworkSettings::endpoint_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("host");
    QTest::addColumn<int>("port");
    // A line without a port takes 1001. Blanks around the line are trimmed.
    QTest::newRow("older master") << "192.168.1.20" << true << "192.168.1.20" << 1001;
    QTest::newRow("blanks around") << " 192.168.1.20 " << true << "192.168.1.20" << 1001;
    QTest::newRow("with port") << "192.168.1.20:11001" << true << "192.168.1.20" << 11001;
    QTest::newRow("host name") << "teacher-pc:2000" << true << "teacher-pc" << 2000;
    // An unbracketed IPv6 address is read whole as the host with port 1001; it is not split at its
    // last colon.
    QTest::newRow("bare IPv6") << "fe80::1" << true << "fe80::1" << 1001;
    QTest::newRow("bracketed IPv6") << "[::1]" << true << "::1" << 1001;
    QTest::newRow("bracketed IPv6 with port") << "[::1]:65535" << true << "::1" << 65535;
    // Ports must be plain decimal digits from 1 to 65535. Zero, 65536, letters, a plus sign and an
    // empty port all make endpoint return no value, as does a missing host.
    QTest::newRow("port 0") << "10.0.0.5:0" << false << "" << 0;
    QTest::newRow("port too big") << "10.0.0.5:65536" << false << "" << 0;
    QTest::newRow("port not a number") << "10.0.0.5:abc" << false << "" << 0;
    QTest::newRow("signed port") << "10.0.0.5:+80" << false << "" << 0;
    QTest::newRow("empty port") << "10.0.0.5:" << false << "" << 0;
    QTest::newRow("no host") << ":11001" << false << "" << 0;
    QTest::newRow("empty line") << "" << false << "" << 0;
    // Brackets must close, be followed only by :port or nothing, and not appear inside the host.
    QTest::newRow("unclosed bracket") << "[::1:11001" << false << "" << 0;
    QTest::newRow("junk after bracket") << "[::1]x" << false << "" << 0;
    QTest::newRow("bracket in host") << "[[::1]:11001" << false << "" << 0;
}

void TestNetworkSettings::endpoint()
{
    QFETCH(QString, line);
    QFETCH(bool, valid);
    QFETCH(QString, host);
    QFETCH(int, port);
    const std::optional<NetworkSettings::Endpoint> read = NetworkSettings::endpoint(line);
    QCOMPARE(read.has_value(), valid);
    if (valid)
        QCOMPARE(*read, (NetworkSettings::Endpoint{host, quint16(port)}));
}

// TESSARIN_PORT moves the whole game: the master tries that port alone and
// writes a bare address for it, which the students read with that port.
void TestNetworkSettings::configuredPort()
{
    // Without TESSARIN_PORT, the master tries 1001 and then 11001 through 11009, ten ports in that
    // order.
    QCOMPARE(NetworkSettings::listenPorts(),
             (QList<quint16>{1001, 11001, 11002, 11003, 11004, 11005, 11006, 11007, 11008, 11009}));
    qputenv("TESSARIN_PORT", "41001");
    QCOMPARE(NetworkSettings::listenPorts(), QList<quint16>{41001});
    // Once 41001 is the default, it is the port written bare. 1001 now needs an explicit :1001,
    // and a bare line reads back as 41001.
    QCOMPARE(NetworkSettings::addressLine("127.0.0.1", 41001), QStringLiteral("127.0.0.1"));
    QCOMPARE(NetworkSettings::endpoint("127.0.0.1")->port, quint16(41001));
    QCOMPARE(NetworkSettings::addressLine("127.0.0.1", 1001), QStringLiteral("127.0.0.1:1001"));
}

QTEST_GUILESS_MAIN(TestNetworkSettings)
#include "tst_networksettings.moc"
