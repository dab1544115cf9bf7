/*
 * Saves, reopens and deletes games through the game window's own buttons, then checks both the
 * message shown and the bytes on disk. The PlayerState belongs to the fixture and outlives each
 * game window, so a value seen after reopening may simply have stayed in memory; where that
 * matters, a test spoils the state between the two windows. The usual order is openGame, change
 * the state, press cmdSave, leave, then openGame again.
 */
#include "game_fixture.h"
#include "game_player.h"
#include "support/private_trash.h"

#include "controls/button.h"
#include "economy/owned_items.h"
#include "shell/message_window.h"
#include "support/game_texts.h"

#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QTest>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

class tst_SaveGame : public QObject {
    Q_OBJECT

private slots:
    void savedGameReopensExactly_data();
    void savedGameReopensExactly();
    void openingLeavesTheFileAsItWas();
    void twoSavesOfOneStateAreIdentical();
    void emptyFileTwiceStartsFresh();
    void savingAfterTheFileWasRemoved();
    void savingWhereNoFileCanBeMade();
    void savingWhileAnotherProgramHoldsTheFile();
    void firstSaveInThePlayersFolderSaysWhere_data();
    void firstSaveInThePlayersFolderSaysWhere();
    void deletingReturnsToTheStartWindow();

private:
    static void press(GameWindow* game, const char* name) { control<Button>(game, QLatin1String(name))->press(); }
    // Gives a null string when no message is open. Open windows come in no fixed order, so the
    // answer is certain only while a single message is open; tests that expect more use
    // openMessages.
    static QString lastMessage()
    {
        const auto messages = windowsNamed<MessageWindow>(QStringLiteral("frmMsg"));
        return messages.isEmpty() ? QString() : messages.last()->text();
    }
    // A missing or locked file reads as empty, just like a file with no bytes. Two of the tests
    // therefore check for 6040 bytes before they use the result as a reference.
    static QByteArray contents(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Exits by the button as the player would, then deletes the windows that remain. The pointer
    // passed in is of no use afterwards, so callers take a new one from openGame.
    static void leave(GameWindow* game)
    {
        press(game, "cmdExit");
        deleteAllWindows();
    }
};

void tst_SaveGame::savedGameReopensExactly_data()
{
    // clang-format off
    QTest::addColumn<bool>("played");  // false: saved at once, as a new game
    QTest::addColumn<QString>("money");
    QTest::addColumn<QString>("bank");
    QTest::addColumn<QString>("level");
    QTest::addColumn<QString>("job");
    QTest::addColumn<QString>("mood");
    QTest::addColumn<QString>("dateTime");  // empty: the one the clock's tick made
    QTest::addColumn<bool>("explorer");
    QTest::addColumn<bool>("modem");
    QTest::addColumn<bool>("hardDisk");
    QTest::addColumn<int>("lastMission");
    // With played false these values are never put into the state. They are what a new game is
    // expected to start with, so the row fixes the starting values as well.
    QTest::newRow("new game saved at once") << false << "100$" << "0" << "Лузер - 1" << "3$ в день, слесарь" << "Хорошее" << "09:30:30 1.07.07" << false << false << false << 0;
    QTest::newRow("game played on") << true << "1234$" << "56" << "Programmer - 4" << "30$ в день, програм." << "Ваще круто!" << "" << true << true << true << 103;
    // clang-format on
}

// The game reopens as the file holds it, whatever the state held meanwhile.
void tst_SaveGame::savedGameReopensExactly()
{
    QFETCH(bool, played);
    QFETCH(QString, money);
    QFETCH(QString, bank);
    QFETCH(QString, level);
    QFETCH(QString, job);
    QFETCH(QString, mood);
    QFETCH(QString, dateTime);
    QFETCH(bool, explorer);
    QFETCH(bool, modem);
    QFETCH(bool, hardDisk);
    QFETCH(int, lastMission);
    GameFixture fixture;
    GameWindow* game = fixture.openGame();
    if (played) {
        fixture.state.setMoney(money);
        fixture.state.setBank(bank);
        fixture.state.setLevel(level);
        fixture.state.setJob(job);
        fixture.state.setMood(mood);
        // The tick makes the date, so the expected value is read back here, before the save, and
        // not written in the table.
        game->timTimeTick();
        dateTime = fixture.state.dateTime();
        fixture.state.setSoftOwned(SoftItem::InternetExplorer, explorer);
        fixture.state.setCompOwned(CompItem::Modem, modem);
        fixture.state.setCompOwned(CompItem::HardDisk, hardDisk);
        fixture.state.setLastMission(lastMission);
    }
    press(game, "cmdSave");
    QCOMPARE(lastMessage(), GameTexts::saved);
    // Both rows must give this size although their texts differ in length.
    QCOMPARE(QFileInfo(fixture.path(QStringLiteral("Tester.kns"))).size(), 6040);
    leave(game);

    // Spoils the state so that leftovers cannot pass for loaded values. Internet Explorer is set
    // to the opposite of what was saved, because in the new game row the saved value is false and
    // a plain reset could match it by chance.
    fixture.state.resetProgress();
    fixture.state.setMoney(QStringLiteral("1$"));
    fixture.state.setSoftOwned(SoftItem::InternetExplorer, !explorer);
    game = fixture.openGame();
    QCOMPARE(moneyLabel(game)->text(), money);
    QCOMPARE(fixture.state.money(), money);
    QCOMPARE(fixture.state.bank(), bank);
    QCOMPARE(fixture.state.level(), level);
    QCOMPARE(fixture.state.job(), job);
    QCOMPARE(fixture.state.mood(), mood);
    QCOMPARE(fixture.state.dateTime(), dateTime);
    QCOMPARE(fixture.state.softOwned(SoftItem::InternetExplorer), explorer);
    // Never bought in either row, so a load that sets too many flags shows up here.
    QVERIFY(!fixture.state.softOwned(SoftItem::OpenOffice));
    QCOMPARE(fixture.state.compOwned(CompItem::Modem), modem);
    QCOMPARE(fixture.state.compOwned(CompItem::HardDisk), hardDisk);
    QCOMPARE(fixture.state.lastMission(), lastMission);
    QCOMPARE(fixture.state.name(), QStringLiteral("Tester"));
}

void tst_SaveGame::openingLeavesTheFileAsItWas()
{
    GameFixture fixture;
    GameWindow* game = fixture.openGame();
    fixture.state.setMoney(QStringLiteral("777$"));
    press(game, "cmdSave");
    leave(game);
    const QByteArray before = contents(fixture.path(QStringLiteral("Tester.kns")));
    game = fixture.openGame();
    QCOMPARE(fixture.state.money(), QStringLiteral("777$"));
    QCOMPARE(contents(fixture.path(QStringLiteral("Tester.kns"))), before);
    // The amount was saved, yet its four characters do not stand in the file one after another as
    // plain text.
    QVERIFY(!before.contains("777$"));
    // This game is left without a save, so neither opening nor leaving may write to the file.
    leave(game);
    QCOMPARE(contents(fixture.path(QStringLiteral("Tester.kns"))), before);
}

void tst_SaveGame::twoSavesOfOneStateAreIdentical()
{
    GameFixture fixture;
    GameWindow* game = fixture.openGame();
    press(game, "cmdSave");
    const QByteArray first = contents(fixture.path(QStringLiteral("Tester.kns")));
    // Nothing changes between the two saves, so the file may hold nothing that differs from one
    // save to the next, such as the moment of writing.
    press(game, "cmdSave");
    QCOMPARE(contents(fixture.path(QStringLiteral("Tester.kns"))), first);
}

void tst_SaveGame::emptyFileTwiceStartsFresh()
{
    GameFixture fixture;
    GameWindow* game = fixture.openGame();
    fixture.state.setCompOwned(CompItem::CallerIdBlocker, true);
    fixture.state.setLastMission(102);
    // Left without saving: the blocker and mission 102 exist only in memory, and the second
    // opening has to clear them.
    leave(game);
    game = fixture.openGame();
    QVERIFY(!fixture.state.compOwned(CompItem::CallerIdBlocker));
    QCOMPARE(fixture.state.lastMission(), 0);
}

void tst_SaveGame::savingAfterTheFileWasRemoved()
{
    GameFixture fixture;
    GameWindow* game = fixture.openGame();
    // Has to succeed while the game is open, so the game may not hold its save file in a way that
    // bars removal.
    QVERIFY(QFile::remove(fixture.path(QStringLiteral("Tester.kns"))));
    press(game, "cmdSave");
    QCOMPARE(lastMessage(), GameTexts::saved);
    QCOMPARE(QFileInfo(fixture.path(QStringLiteral("Tester.kns"))).size(), 6040);
}

void tst_SaveGame::savingWhereNoFileCanBeMade()
{
    GameFixture fixture;
    {
        // A plain file stands where the path below needs a folder, so creating the save fails
        // whatever rights the user has. The block closes the file before the game is opened.
        QFile blocker(fixture.path(QStringLiteral("plain-file")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
    }
    auto* game = new GameWindow(fixture.context);
    game->OpenGame(fixture.path(QStringLiteral("plain-file/Tester.kns")));
    press(game, "cmdSave");
    const QString message = lastMessage();
    QVERIFY(!message.isEmpty());
    // Leaves the wording open: the player must be told something, and it must not be that the game
    // was saved.
    QVERIFY2(message != GameTexts::saved, qPrintable(message));
}

// An antivirus holding the save for a moment is no matter of rights: the player is told
// to try again, and the game saved before stays on disk as it was.
void tst_SaveGame::savingWhileAnotherProgramHoldsTheFile()
{
#ifdef Q_OS_WIN
    GameFixture fixture;
    GameWindow* game = fixture.openGame();
    press(game, "cmdSave");
    const QString path = fixture.path(QStringLiteral("Tester.kns"));
    const QByteArray saved = contents(path);
    QCOMPARE(saved.size(), 6040);
    // Makes the state differ from the disk; otherwise a save that went through despite the lock
    // would leave the same bytes and go unnoticed.
    fixture.state.setMoney(QStringLiteral("777$"));
    // Each save opens a message of its own; the player has read the last one.
    const auto readMessages = [] {
        for (MessageWindow* message : windowsNamed<MessageWindow>(QStringLiteral("frmMsg")))
            message->close();
    };
    readMessages();
    // A share mode of 0 makes every other attempt to open the file fail until the handle is
    // closed.
    const HANDLE holder = CreateFileW(reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(path).utf16()),
                                      GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    QVERIFY(holder != INVALID_HANDLE_VALUE);
    press(game, "cmdSave");
    // Released before the checks, because contents() could not open the file either and would
    // return nothing. A failed check also returns at once and would leave the file locked.
    CloseHandle(holder);
    QCOMPARE(openMessages(), QStringList{GameTexts::fileBusy});
    QCOMPARE(contents(path), saved);
    readMessages();
    press(game, "cmdSave");
    QCOMPARE(openMessages(), QStringList{GameTexts::saved});
    QVERIFY(contents(path) != saved);
#else
    QSKIP("only Windows lets a program keep others out of a file it holds open");
#endif
}

void tst_SaveGame::firstSaveInThePlayersFolderSaysWhere_data()
{
    // clang-format off
    QTest::addColumn<bool>("fellBack");
    QTest::newRow("program folder read-only") << true;
    QTest::newRow("saves where they always are") << false;
    // clang-format on
}

// A copy of the game on a read-only disc saves to the player's data folder: the first
// save there says where the games went, and no later save, in this game or another.
void tst_SaveGame::firstSaveInThePlayersFolderSaysWhere()
{
    QFETCH(bool, fellBack);
    GameFixture fixture;
    fixture.context.noteFolder = fellBack;
    GameWindow* game = fixture.openGame();
    press(game, "cmdSave");
    // The toolkit lists the open windows in no fixed order.
    QStringList said = openMessages();
    // This size check comes first so that one text is sure to remain for at(0) once the saved
    // message is taken out.
    QCOMPARE(said.size(), fellBack ? 2 : 1);
    QVERIFY(said.removeOne(GameTexts::saved));
    if (fellBack)
        QVERIFY2(said.at(0).contains(QDir::toNativeSeparators(fixture.dir.path())), qPrintable(said.at(0)));
    deleteAllWindows();

    // The test leaves noteFolder as it was, so in the first row the second game stays quiet only
    // if the program remembers having told the player.
    game = fixture.openGame();
    press(game, "cmdSave");
    QCOMPARE(openMessages(), QStringList{GameTexts::saved});
    leave(game);
    // The start window lists the saves alone.
    QCOMPARE(QDir(fixture.dir.path()).entryList({QStringLiteral("*.kns")}, QDir::Files),
             QStringList{QStringLiteral("Tester.kns")});
}

// The game leaves the folder with its lock, into the desktop's trash, and the start
// window lists what is left.
void tst_SaveGame::deletingReturnsToTheStartWindow()
{
    PrivateTrash trash;
    QVERIFY(trash.isValid());
    GameFixture fixture;
    {
        // An empty file is enough, as the start window is only expected to list its name.
        QFile other(fixture.path(QStringLiteral("Other.kns")));
        QVERIFY(other.open(QIODevice::WriteOnly));
    }
    GameWindow* game = createFromStart(GameFlow::showStart(fixture.context), QStringLiteral("Tester"));
    QVERIFY(game);
    QVERIFY(QFile::exists(fixture.path(QStringLiteral("Tester.kns.lock"))));
    press(game, "cmdSave");
    const QByteArray saved = contents(fixture.path(QStringLiteral("Tester.kns")));
    QCOMPARE(saved.size(), 6040);
    press(game, "cmdDelete");
    // No event loop runs here, so windows given to deleteLater would still exist and be found
    // below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Hidden entries are listed too, so a lock or temporary file left behind would fail the
    // comparison.
    QCOMPARE(QDir(fixture.dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList({QStringLiteral("Other.kns")}));
#ifndef Q_OS_WIN
    QCOMPARE(trash.files(), QStringList({QStringLiteral("Tester.kns")}));
    // The bytes in the trash match the last save, so the player can bring the game back.
    QCOMPARE(contents(trash.dataFolder() + QStringLiteral("/Trash/files/Tester.kns")), saved);
#endif
    QVERIFY(windowsNamed(QStringLiteral("frmGame")).isEmpty());
    const auto starts = windowsNamed(QStringLiteral("frmStart"));
    QCOMPARE(starts.size(), 1);
    auto* list1 = savedGamesList(starts.first());
    QCOMPARE(list1->count(), 1);
    QCOMPARE(list1->item(0)->text(), QStringLiteral("Other"));
}

QTEST_MAIN(tst_SaveGame)
#include "tst_save_game.moc"
