#pragma once

#include "gameresults.h"
#include "playlist.h"
#include "standings.h"

#include <QByteArray>
#include <QFile>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include <optional>

// What the master has counted in a game, written as it happens, so that a
// crash at any instant leaves the game readable: the setup, the question
// order, the players, each question's answers as counted at the standings
// step, the wagers held and the removals.
//
// The file is an append-only log, not a file saved whole: after the header
// "TSJOURN1" each record is its length (4 bytes, little endian), the CRC-32
// of its bytes (4 bytes, little endian) and its bytes (compact JSON). A write
// cut short by a crash leaves a tail that is too short or fails its check;
// the reader stops cleanly before it, and the next open cuts it off, so the
// log always reads back as the records written whole. Each record is synced
// to the disk before append() returns (unless switched off for a benchmark),
// so a power cut loses at most the record being written.
class GameJournal
{
public:
    struct Setup {
        QString programFolder;
        int slot = 0;
        QString title;           // of the question file
        QString titleWithSlot;   // "ROCK- 1"
        QString teacher;
        int questionsToPlay = 0;
        int speedValue = 2000;   // speed.txt's value: the answer time
        quint16 port = 0;        // where the desktop students joined
        quint16 webPort = 0;     // where the browsers joined (0: none)

        bool operator==(const Setup &other) const = default;
    };

    // A joined player and what lets it come back as itself: a desktop
    // student's code or a browser page's token (empty: it cannot).
    struct Player {
        int socket = 0;
        QString name;
        QString key;
        bool browser = false;

        bool operator==(const Player &other) const = default;
    };

    // One player at a standings step.
    struct Counted {
        PlayerEntry entry;
        bool answered = false;  // its answer of the question arrived in time
        int choice = -1;        // a browser player's choice (0: none); -1 for a desktop player

        bool operator==(const Counted &other) const = default;
    };

    // A question's standings step: the players as ranked, then those away for the moment.
    struct Step {
        int question = 0;
        QList<Counted> ranked;
        QList<Counted> away;

        bool operator==(const Step &other) const = default;
    };

    // Everything a journal holds, read back.
    struct Game {
        std::optional<Setup> setup;
        std::optional<PlayList> playList;
        QList<Player> players;        // in join order; a player who came back is listed once
        QList<Step> steps;            // in the order counted; a step again replaces the first
        QHash<int, qint64> wagers;    // by socket
        QSet<int> removed;            // sockets the teacher removed
        bool tornTail = false;        // the last write had been cut short

        // The question the game was at: the one after the last counted (1 before any).
        int nextQuestion() const;
        // The results as the game left them, and its standings as last ranked.
        GameResults results() const;
        QList<PlayerEntry> standings() const;
        const Player *player(int socket) const;
    };

    static constexpr QByteArrayView header{"TSJOURN1"};
    // A record longer than this is damage, not a record.
    static constexpr quint32 maxRecordBytes = 64 * 1024 * 1024;

    GameJournal() = default;
    GameJournal(const GameJournal &) = delete;
    GameJournal &operator=(const GameJournal &) = delete;

    // Opens path for appending: a new journal gets its header; an existing
    // one loses a torn tail first. False with error when it cannot be written.
    bool open(const QString &path, QString *error = nullptr);
    bool isOpen() const { return m_file.isOpen(); }
    QString path() const { return m_file.fileName(); }
    // Whether each record is synced to the disk (on unless a benchmark says).
    void setSync(bool sync) { m_sync = sync; }
    // Closes and deletes the journal: the game is over and kept elsewhere.
    void remove();
    void close() { m_file.close(); }

    // Each writes one record; false when it could not be written.
    bool writeSetup(const Setup &setup);
    bool writePlayList(const PlayList &playList);
    bool writePlayer(const Player &player);
    bool writeStep(const Step &step);
    bool writeWager(int socket, qint64 wager);
    bool writeRemoved(int socket);

    // One record as it lies in the file.
    static QByteArray frame(const QByteArray &record);
    // The whole records of a journal's bytes, up to the first torn or damaged one.
    struct Frames {
        QList<QByteArray> records;
        qint64 wholeBytes = 0;  // header and whole records
        bool tornTail = false;  // bytes followed that do not form a whole record
        bool valid = false;     // the header is there
    };
    static Frames readFrames(const QByteArray &bytes);
    // The game a journal holds; nullopt when path is no journal.
    static std::optional<Game> read(const QString &path);
    static Game game(const QList<QByteArray> &records);

    // Where the journals are kept: "journals" in the user's own application
    // data, or the folder TESSARIN_JOURNAL_DIR names (tests).
    static QString folder();
    // The journal of an installation's slot.
    static QString pathFor(const QString &programFolder, int slot);

    static quint32 crc32(QByteArrayView bytes);

private:
    bool append(const QByteArray &record);

    QFile m_file;
    bool m_sync = true;
};
