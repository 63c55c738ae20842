// game.txt of both slots as the student's join form reads them: the two
// files (split at the first zero byte; the first byte says which are missing),
// the games found, the captions, the folder each game is played from and the
// master's address and port on line 2.
#include "fuzzsupport.h"

#include "networksettings.h"
#include "paths.h"
#include "slotboard.h"

#include <QDir>
#include <QFile>
#include <QHostAddress>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    Fuzz::Input input(data, size);
    const std::uint8_t control = input.byte();
    const QByteArray rest = input.rest();
    const qsizetype cut = rest.indexOf('\0');
    const QByteArray files[2] = {cut < 0 ? rest : rest.left(cut), cut < 0 ? QByteArray() : rest.mid(cut + 1)};
    const QString folder = Fuzz::scratchFolder();
    for (int slot = 1; slot <= 2; ++slot) {
        const QString relative = QStringLiteral("gamedata/game%1/game.txt").arg(slot);
        if (control & (1 << slot))
            QFile::remove(QDir(folder).filePath(relative));
        else
            Fuzz::writeScratchFile(relative, files[slot - 1]);
    }

    SlotBoard board(folder);
    QString error;
    board.load(&error);
    FUZZ_CHECK(board.gameCount() >= 0 && board.gameCount() <= 2);
    (void)board.statusText();
    for (int slot = 1; slot <= 2; ++slot) {
        (void)board.joinCaption(slot);
        const QString gameFolder = board.gameFolder(slot);
        // The folder a game is played from is one of the two slot folders.
        FUZZ_CHECK(gameFolder.isEmpty() || gameFolder == Paths::slotFolder(folder, 1)
                   || gameFolder == Paths::slotFolder(folder, 2));
        const GameSlot::Announcement &announcement = board.announcement(slot);
        (void)announcement.gameName();
        FUZZ_CHECK(announcement.slotDigit() >= 0 && announcement.slotDigit() <= 2);
        const std::optional<NetworkSettings::Endpoint> master = NetworkSettings::endpoint(announcement.address);
        if (master) {
            FUZZ_CHECK(!master->host.isEmpty() && master->port != 0);
            // What a master would write for that address and port reads back
            // the same (host names with one colon are no address a master writes).
            if (!master->host.contains(u':') || !QHostAddress(master->host).isNull())
                FUZZ_CHECK(NetworkSettings::endpoint(NetworkSettings::addressLine(master->host, master->port))
                           == master);
        }
    }
    board.poll(&error);
    return 0;
}
