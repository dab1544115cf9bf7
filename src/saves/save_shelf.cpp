#include "saves/save_shelf.h"

#include "saves/game_lock.h"
#include "saves/rc4.h"
#include "saves/save_file.h"
#include "saves/save_record.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <optional>
#include <utility>

namespace {

QString openInAnotherCopy()
{
    return QCoreApplication::translate("SaveShelf", "Эта игра уже открыта в другой копии KERNOVA!");
}

}  // namespace

SaveShelf::SaveShelf(QString folder) : m_folder(std::move(folder)) {}

QList<SavedGame> SaveShelf::games() const
{
    return savedGames(m_folder);
}

ShelfAnswer SaveShelf::create(const QString& name, bool listed) const
{
    if (!isPlainGameName(name))
        return refused(QCoreApplication::translate("SaveShelf", "Такое имя для игры не подходит!"));
    return claim(saveFilePath(m_folder, name), true, listed);
}

ShelfAnswer SaveShelf::load(const QString& path) const
{
    return claim(path, false, false);
}

ShelfAnswer SaveShelf::confirm(const ShelfAnswer& asked) const
{
    switch (asked.kind) {
    case ShelfAnswer::Kind::AskTakeOver:
        if (!asked.lock->takeOver())
            return refused(openInAnotherCopy());
        return afterClaim(asked);
    case ShelfAnswer::Kind::AskReplace:
        return started(asked);
    case ShelfAnswer::Kind::Refused:
    case ShelfAnswer::Kind::Ready:
        break;
    }
    return asked;
}

ShelfAnswer SaveShelf::claim(const QString& path, bool creating, bool listed)
{
    if (QFileInfo(path).isDir())
        return refused(
            QCoreApplication::translate("SaveShelf", "Под этим именем в папке игры лежит папка, а не игра!"));
    ShelfAnswer claimed;
    claimed.path = path;
    claimed.creating = creating;
    claimed.listed = listed;
    claimed.lock = std::make_shared<GameLock>(path);
    switch (claimed.lock->take()) {
    case GameLock::Claim::Taken:
        return afterClaim(claimed);
    case GameLock::Claim::HeldOnAnotherComputer:
        // That copy may still be playing, or its computer stopped with the game open:
        // only the player can know.
        claimed.kind = ShelfAnswer::Kind::AskTakeOver;
        claimed.holder = claimed.lock->holder();
        return claimed;
    case GameLock::Claim::HeldByAnotherCopy:
        break;
    }
    return refused(openInAnotherCopy());
}

ShelfAnswer SaveShelf::afterClaim(const ShelfAnswer& claimed)
{
    return claimed.creating ? replaceOrStart(claimed) : checkRecord(claimed);
}

ShelfAnswer SaveShelf::replaceOrStart(const ShelfAnswer& claimed)
{
    // Whatever the lists show: a game saved since the listing is not listed.
    if (!claimed.listed && !clsRC4::FileHasData(claimed.path))
        return started(claimed);
    ShelfAnswer asking = claimed;
    asking.kind = ShelfAnswer::Kind::AskReplace;
    return asking;
}

ShelfAnswer SaveShelf::started(const ShelfAnswer& claimed)
{
    QFile file(claimed.path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.close();
    ShelfAnswer ready = claimed;
    ready.kind = ShelfAnswer::Kind::Ready;
    return ready;
}

ShelfAnswer SaveShelf::checkRecord(const ShelfAnswer& claimed)
{
    // A save this build cannot read would play as nonsense, or as a new game for a file
    // cut short, and the next save would destroy what was left. Only an empty file is a
    // new game.
    clsRC4 cipher;
    const std::optional<SaveRecord> record = readSaveFile(claimed.path, cipher);
    // A save another program holds cannot be read now; opened as a new game, its first
    // save would replace the career on disk.
    if (const QString held = record ? QString() : heldSaveText(claimed.path); !held.isEmpty())
        return refused(held);
    if (record ? !record->isWrittenByGame() : clsRC4::FileHasData(claimed.path))
        return refused(QCoreApplication::translate(
            "SaveShelf", "Эту игру не удаётся прочитать: файл повреждён или записан другой версией игры."));
    ShelfAnswer ready = claimed;
    ready.kind = ShelfAnswer::Kind::Ready;
    return ready;
}

ShelfAnswer SaveShelf::refused(const QString& text)
{
    ShelfAnswer answer;
    answer.text = text;
    return answer;
}
