/*
 * Keeps a game log that survives a crash. The write methods turn setup, play order, players,
 * steps, wagers and removals into compact JSON objects tagged by kind. append() frames each record
 * and syncs it, and open() first cuts off whatever trails the last whole record. Reading runs the
 * other way: read() passes the file's bytes through readFrames(), which stops at the first
 * incomplete or damaged frame, and game() replays the records in order, so later records override
 * earlier ones. Game then derives the next question, the results and the standings from the
 * replayed steps.
 */
#include "gamejournal.h"

#include "paths.h"

#include <QCryptographicHash>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QtEndian>

#include <algorithm>
#include <array>

#if defined(Q_OS_WIN)
#include <io.h>
#elif defined(Q_OS_UNIX)
#include <unistd.h>
#endif

namespace {

// Every record's kind sits under this one-letter key, and game() dispatches on it.
const QString kKind = QStringLiteral("k");

// Each player becomes a fixed-position array [socket, name, total, points, answered, choice],
// which countedList() reads back by the same positions. Totals and points pass through double, as
// JSON numbers do, and stay exact up to 2^53.
QJsonArray countedJson(const QList<GameJournal::Counted> &list)
{
    QJsonArray array;
    for (const GameJournal::Counted &c : list)
        array.append(QJsonArray{c.entry.socket, c.entry.name, double(c.entry.total), double(c.entry.points),
                                c.answered, c.choice});
    return array;
}

QList<GameJournal::Counted> countedList(const QJsonArray &array)
{
    QList<GameJournal::Counted> list;
    for (const QJsonValue &value : array) {
        const QJsonArray a = value.toArray();
        GameJournal::Counted c;
        c.entry.socket = a.at(0).toInt();
        c.entry.name = a.at(1).toString();
        c.entry.total = qint64(a.at(2).toDouble());
        c.entry.points = qint64(a.at(3).toDouble());
        c.answered = a.at(4).toBool();
        // A missing choice reads as -1, the desktop value. Other missing entries read as 0, empty
        // or false.
        c.choice = a.at(5).toInt(-1);
        list.append(c);
    }
    return list;
}

}  // namespace

quint32 GameJournal::crc32(QByteArrayView bytes)
{
    // The table is built once, on the first call, and shared by later calls. Each entry is one
    // byte value run through eight shift steps.
    static const std::array<quint32, 256> table = [] {
        std::array<quint32, 256> t{};
        for (quint32 i = 0; i < 256; ++i) {
            quint32 c = i;
            for (int k = 0; k < 8; ++k)
                c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    // The value is inverted at the start and again at the end, as CRC-32 does.
    quint32 crc = 0xFFFFFFFFu;
    for (const char byte : bytes)
        crc = table[(crc ^ quint8(byte)) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

QByteArray GameJournal::frame(const QByteArray &record)
{
    // The frame header is eight bytes: the length at offset 0 and the checksum at offset 4. A
    // 5-byte record therefore frames to 13 bytes.
    QByteArray bytes(8, Qt::Uninitialized);
    qToLittleEndian<quint32>(quint32(record.size()), bytes.data());
    qToLittleEndian<quint32>(crc32(record), bytes.data() + 4);
    return bytes + record;
}

GameJournal::Frames GameJournal::readFrames(const QByteArray &bytes)
{
    Frames frames;
    // Bytes that do not start with the header are no journal. If they are a prefix of the header,
    // such as "TSJ", a header write was cut short; this is reported as a torn tail, while valid
    // stays false.
    if (!bytes.startsWith(header)) {
        frames.tornTail = !bytes.isEmpty() && header.startsWith(QByteArrayView(bytes));
        return frames;
    }
    frames.valid = true;
    qint64 pos = header.size();
    while (pos < bytes.size()) {
        // Fewer than 8 bytes left means a torn frame header.
        if (bytes.size() - pos < 8)
            break;
        const quint32 length = qFromLittleEndian<quint32>(bytes.constData() + pos);
        const quint32 crc = qFromLittleEndian<quint32>(bytes.constData() + pos + 4);
        // A length above maxRecordBytes, a length the remaining bytes cannot hold, or a checksum
        // mismatch below ends the reading. Nothing after the first bad frame is returned.
        if (length > maxRecordBytes || bytes.size() - pos - 8 < qint64(length))
            break;
        const QByteArray record = bytes.mid(pos + 8, length);
        if (crc32(record) != crc)
            break;
        frames.records.append(record);
        pos += 8 + length;
    }
    // wholeBytes ends at the last good frame. For example, the header plus one 13-byte frame gives
    // 21, the size open() truncates to.
    frames.wholeBytes = pos;
    frames.tornTail = pos < bytes.size();
    return frames;
}

bool GameJournal::open(const QString &path, QString *error)
{
    m_file.close();
    m_file.setFileName(path);
    QByteArray existing;
    // The old content is read through a separate QFile before m_file opens, because its frames
    // decide whether to keep the file or reset it.
    if (QFile::exists(path)) {
        QFile old(path);
        if (!old.open(QIODevice::ReadOnly)) {
            if (error)
                *error = old.errorString();
            return false;
        }
        existing = old.readAll();
    }
    const Frames frames = readFrames(existing);
    // ReadWrite creates a missing file and does not truncate an existing one.
    if (!m_file.open(QIODevice::ReadWrite)) {
        if (error)
            *error = m_file.errorString();
        return false;
    }
    // What follows the last whole record is a write that never finished.
    if (!frames.valid) {
        // Anything that is not a journal, including an empty or new file, is discarded and a fresh
        // header is written.
        m_file.resize(0);
        if (m_file.write(header.data(), header.size()) != header.size()) {
            if (error)
                *error = m_file.errorString();
            m_file.close();
            return false;
        }
    } else {
        // Cuts off the torn tail, so the next frame directly follows the last whole record.
        m_file.resize(frames.wholeBytes);
    }
    // Appends go after the end, and flush sends the header written above on to the system before
    // any record.
    m_file.seek(m_file.size());
    return m_file.flush();
}

bool GameJournal::append(const QByteArray &record)
{
    if (!m_file.isOpen())
        return false;
    const QByteArray bytes = frame(record);
    // flush hands Qt's buffer to the system. The sync below is what forces the bytes onto the
    // disk.
    if (m_file.write(bytes) != bytes.size() || !m_file.flush())
        return false;
    // With sync off, a record is written but may be lost on a power cut.
    if (!m_sync)
        return true;
#if defined(Q_OS_WIN)
    return _commit(m_file.handle()) == 0;
#elif defined(Q_OS_UNIX)
    return ::fsync(m_file.handle()) == 0;
#else
    return true;
#endif
}

void GameJournal::remove()
{
    // A journal that was never opened has no file name, so nothing is deleted.
    if (m_file.fileName().isEmpty())
        return;
    m_file.close();
    m_file.remove();
}

// Each writer stores one self-contained record. The reader replays records in order, so a second
// setup record replaces the first.
bool GameJournal::writeSetup(const Setup &s)
{
    return append(QJsonDocument(QJsonObject{{kKind, QStringLiteral("setup")},
                                            {QStringLiteral("folder"), s.programFolder},
                                            {QStringLiteral("slot"), s.slot},
                                            {QStringLiteral("title"), s.title},
                                            {QStringLiteral("titleWithSlot"), s.titleWithSlot},
                                            {QStringLiteral("teacher"), s.teacher},
                                            {QStringLiteral("questions"), s.questionsToPlay},
                                            {QStringLiteral("speed"), s.speedValue},
                                            {QStringLiteral("port"), s.port},
                                            {QStringLiteral("webPort"), s.webPort}})
                      .toJson(QJsonDocument::Compact));
}

bool GameJournal::writePlayList(const PlayList &playList)
{
    return append(QJsonDocument(QJsonObject{{kKind, QStringLiteral("order")},
                                            {QStringLiteral("lines"), QJsonArray::fromStringList(playList.toLines())}})
                      .toJson(QJsonDocument::Compact));
}

bool GameJournal::writePlayer(const Player &p)
{
    return append(QJsonDocument(QJsonObject{{kKind, QStringLiteral("player")},
                                            {QStringLiteral("socket"), p.socket},
                                            {QStringLiteral("name"), p.name},
                                            {QStringLiteral("key"), p.key},
                                            {QStringLiteral("browser"), p.browser}})
                      .toJson(QJsonDocument::Compact));
}

bool GameJournal::writeStep(const Step &step)
{
    return append(QJsonDocument(QJsonObject{{kKind, QStringLiteral("step")},
                                            {QStringLiteral("question"), step.question},
                                            {QStringLiteral("ranked"), countedJson(step.ranked)},
                                            {QStringLiteral("away"), countedJson(step.away)}})
                      .toJson(QJsonDocument::Compact));
}

bool GameJournal::writeWager(int socket, qint64 wager)
{
    return append(QJsonDocument(QJsonObject{{kKind, QStringLiteral("wager")},
                                            {QStringLiteral("socket"), socket},
                                            {QStringLiteral("wager"), double(wager)}})
                      .toJson(QJsonDocument::Compact));
}

bool GameJournal::writeRemoved(int socket)
{
    return append(QJsonDocument(QJsonObject{{kKind, QStringLiteral("removed")}, {QStringLiteral("socket"), socket}})
                      .toJson(QJsonDocument::Compact));
}

GameJournal::Game GameJournal::game(const QList<QByteArray> &records)
{
    Game game;
    for (const QByteArray &bytes : records) {
        // Bytes that are not a JSON object give an empty kind and are skipped, as is any unknown
        // kind.
        const QJsonObject o = QJsonDocument::fromJson(bytes).object();
        const QString kind = o.value(kKind).toString();
        if (kind == QLatin1String("setup")) {
            Setup s;
            s.programFolder = o.value(QStringLiteral("folder")).toString();
            s.slot = o.value(QStringLiteral("slot")).toInt();
            s.title = o.value(QStringLiteral("title")).toString();
            s.titleWithSlot = o.value(QStringLiteral("titleWithSlot")).toString();
            s.teacher = o.value(QStringLiteral("teacher")).toString();
            s.questionsToPlay = o.value(QStringLiteral("questions")).toInt();
            // A setup without a speed falls back to 2000, the struct's default.
            s.speedValue = o.value(QStringLiteral("speed")).toInt(2000);
            s.port = quint16(o.value(QStringLiteral("port")).toInt());
            s.webPort = quint16(o.value(QStringLiteral("webPort")).toInt());
            game.setup = s;
        } else if (kind == QLatin1String("order")) {
            QStringList lines;
            for (const QJsonValue &line : o.value(QStringLiteral("lines")).toArray())
                lines.append(line.toString());
            game.playList = PlayList::fromLines(lines);
        } else if (kind == QLatin1String("player")) {
            Player p{o.value(QStringLiteral("socket")).toInt(), o.value(QStringLiteral("name")).toString(),
                     o.value(QStringLiteral("key")).toString(), o.value(QStringLiteral("browser")).toBool()};
            // A player recorded again under the same socket replaces its entry in place and keeps
            // its first join position.
            const auto same = std::find_if(game.players.begin(), game.players.end(),
                                           [&p](const Player &q) { return q.socket == p.socket; });
            if (same != game.players.end())
                *same = p;
            else
                game.players.append(p);
        } else if (kind == QLatin1String("step")) {
            Step step{o.value(QStringLiteral("question")).toInt(),
                      countedList(o.value(QStringLiteral("ranked")).toArray()),
                      countedList(o.value(QStringLiteral("away")).toArray())};
            // A step for a question already counted replaces the earlier one where it stands, so
            // steps stay in first-counted order.
            const auto same = std::find_if(game.steps.begin(), game.steps.end(),
                                           [&step](const Step &s) { return s.question == step.question; });
            if (same != game.steps.end())
                *same = step;
            else
                game.steps.append(step);
        } else if (kind == QLatin1String("wager")) {
            // A later wager for the same socket replaces the earlier one.
            game.wagers.insert(o.value(QStringLiteral("socket")).toInt(),
                               qint64(o.value(QStringLiteral("wager")).toDouble()));
        } else if (kind == QLatin1String("removed")) {
            game.removed.insert(o.value(QStringLiteral("socket")).toInt());
        }
    }
    return game;
}

std::optional<GameJournal::Game> GameJournal::read(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const Frames frames = readFrames(file.readAll());
    if (!frames.valid)
        return std::nullopt;
    // tornTail reports the damage, but the game up to that point is still returned.
    Game game = GameJournal::game(frames.records);
    game.tornTail = frames.tornTail;
    return game;
}

int GameJournal::Game::nextQuestion() const
{
    // Uses the last step in the list, not the highest question: steps ending at question 4 give 5.
    return steps.isEmpty() ? 1 : steps.last().question + 1;
}

GameResults GameJournal::Game::results() const
{
    GameResults results;
    // Without a play order the results start with no questions, but the steps are still passed to
    // record().
    results.start(playList ? playList->questions : QList<PlayListQuestion>{});
    for (const Step &step : steps) {
        QList<PlayerEntry> entries;
        QSet<int> answered;
        QSet<int> away;
        // Ranked players come first, then the away ones. The away players are also put in the set
        // passed to record().
        for (const QList<Counted> *list : {&step.ranked, &step.away}) {
            for (const Counted &c : *list) {
                entries.append(c.entry);
                if (list == &step.away)
                    away.insert(c.entry.socket);
                if (c.answered)
                    answered.insert(c.entry.socket);
                // Only browser choices, 0 included, are noted. -1 marks a desktop player.
                if (c.choice >= 0)
                    results.noteChoice(step.question, c.entry.socket, c.choice);
            }
        }
        results.record(step.question, entries, [&answered](int socket) { return answered.contains(socket); }, away);
    }
    return results;
}

QList<PlayerEntry> GameJournal::Game::standings() const
{
    QList<PlayerEntry> entries;
    // With no steps the standings are empty.
    if (!steps.isEmpty())
        for (const Counted &c : steps.last().ranked)
            entries.append(c.entry);
    return entries;
}

const GameJournal::Player *GameJournal::Game::player(int socket) const
{
    const auto it = std::find_if(players.begin(), players.end(), [socket](const Player &p) { return p.socket == socket; });
    // The pointer points into players and is valid only while the Game is unchanged.
    return it == players.end() ? nullptr : &*it;
}

QString GameJournal::folder()
{
    // A non-empty TESSARIN_JOURNAL_DIR replaces the default folder.
    const QString chosen = qEnvironmentVariable("TESSARIN_JOURNAL_DIR");
    if (!chosen.isEmpty())
        return QDir::cleanPath(chosen);
    return Paths::resolve(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation),
                          {QStringLiteral("journals")});
}

QString GameJournal::pathFor(const QString &programFolder, int slot)
{
    // One installation's slot, wherever it lies: its folder's hash names it.
    const QByteArray id = QCryptographicHash::hash(QDir::cleanPath(programFolder).toUtf8(), QCryptographicHash::Sha1)
                              .toHex()
                              .left(12);
    // The id is the first 12 hex digits of the SHA-1 of the cleaned folder, so "/srv/t/" and
    // "/srv/t" share a journal. Slot 3 gives "game3-", then those digits, then ".journal".
    return Paths::resolve(folder(), {QStringLiteral("game%1-%2.journal").arg(slot).arg(QString::fromLatin1(id))});
}
