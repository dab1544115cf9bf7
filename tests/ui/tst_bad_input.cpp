#include "game_player.h"
#include "modal_player.h"

#include "app/game_flow.h"
#include "missions/console_window.h"
#include "saves/rc4.h"
#include "saves/save_file.h"
#include "saves/save_keys.h"
#include "shell/game_folder.h"
#include "support/game_states.h"
#include "support/game_texts.h"
#include "world/game_clock.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QRandomGenerator>
#include <QRegularExpression>

// Bad input and faults met through the windows: each has a clear outcome, the game
// keeps running, and no save is lost or changed unless the player saves.
namespace {

const QString kSaved = GameTexts::saved;
const QString kRefusedName = QStringLiteral("Такое имя для игры не подходит!");
const QString kUnreadable = QStringLiteral(
    "Эту игру не удаётся прочитать: файл повреждён или записан другой версией игры.");

// The fixed seed gives the same bytes on each run, so a failing row can be run again with the very
// same file.
QByteArray randomBytes(qsizetype size, quint32 seed)
{
    QRandomGenerator generator(seed);
    // The bytes may start uninitialised because the loop below overwrites each of them;
    // bounded(256) yields 0 to 255, so any byte value can occur.
    QByteArray bytes(size, Qt::Uninitialized);
    for (char& byte : bytes)
        byte = char(generator.bounded(256));
    return bytes;
}

// A missing or unreadable file gives the same empty array as an empty file. Where the difference
// matters, as in saveFiles, QFile::exists has to be checked as well.
QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Replaces whatever the file held, since opening for writing alone truncates it. A failure ends
// the whole program through qFatal: a QVERIFY in a helper would return from the helper only, and
// the test would go on without its input.
void write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

// A game far along its career, as a save of this build holds it, with the date-time
// `dateTime` and a programmer's whole-dollar wage, so that the calendar's pay shows.
SaveRecord midCareer(const QString& dateTime = QStringLiteral("10:00:00 05.03.07"))
{
    PlayerState state;
    playFarAlong(state);
    state.setJob(QStringLiteral("30$ в день, програм."));
    state.setDateTime(dateTime);
    return SaveRecord::fromState(state);
}

// The key decides what the file is worth to the game: with SaveKeys::saveKey() it opens as a save,
// with another key it has the right size but is refused.
QByteArray enciphered(const SaveRecord& record, const QString& key)
{
    QByteArray bytes = record.toBytes();
    clsRC4 cipher;
    // Works in place on the local array, so what is returned below is the enciphered record and
    // the caller's record stays as it was.
    cipher.EncryptByte(bytes, key);
    return bytes;
}

// The texts, flags and counter a save keeps, as the windows show them.
QStringList shownState(const GameWindow* game)
{
    // Sixteen entries in a fixed order: five label texts, the date-time, nine pairs of flags and
    // the counter. The first five are read from the labels, so a label that lags behind the state
    // is noticed too.
    QStringList shown;
    for (const char* label : {"lblMoney", "lblBank", "lblLevel", "lblWork", "lblPlus"})
        shown << control<QLabel>(game, QLatin1String(label))->text();
    const PlayerState& state = game->state();
    shown << state.dateTime();
    // Positions count from 1 to 9. Each pair becomes one entry, software flag first, so a position
    // with only the software flag set reads "10".
    for (int position = 1; position <= 9; ++position)
        shown << QStringLiteral("%1%2").arg(state.softOwned(position)).arg(state.compOwned(position));
    shown << QString::number(state.lastMission());
    return shown;
}

// The same for a game opened on `record`, or on no record at all: a new game.
QStringList opened(const std::optional<SaveRecord>& record)
{
    // Needs no window: the state is first reset to a new game, and a record, if there is one, is
    // then applied over it. The order matters, as a reset after applyTo would wipe the loaded
    // values.
    PlayerState state;
    state.resetTexts();
    state.resetProgress();
    if (record)
        record->applyTo(state);
    // Same order as the labels in shownState: money, bank, level, job, mood, then the date-time.
    // QCOMPARE matches the lists entry by entry, so a field added to one function belongs at the
    // same place in the other.
    QStringList shown{state.money(), state.bank(), state.level(), state.job(), state.mood(), state.dateTime()};
    for (int position = 1; position <= 9; ++position)
        shown << QStringLiteral("%1%2").arg(state.softOwned(position)).arg(state.compOwned(position));
    shown << QString::number(state.lastMission());
    return shown;
}

// Everything a player can set going: a few game days of clock, awards and viruses, and
// a look at every panel and at the contract panel.
void keepPlaying(GameWindow* game)
{
    // The ticks are called directly, so no real time has to pass. At 96 ticks to a day, as
    // clockTexts also counts them, this makes 192 ticks or two days.
    for (int tick = 0; tick < 2 * 96; ++tick) {
        game->timTimeTick();
        // True for ticks 0, 20, 40 and so on up to 180, which makes ten rounds of awards and
        // viruses in the 192 ticks.
        if (tick % 20 == 0) {
            game->timNagradaTick();
            game->timVirTick();
        }
    }
    for (const char* button : {"cmdBank", "cmdSoft", "cmdDesktop", "cmdLesson", "cmdPlus", "cmdHack", "cmdMainMenu"})
        click(game, QLatin1String(button));
    // Messages raised by the ticks or the panels are closed here and their texts dropped; one left
    // open could be taken by a later saveNow for the answer to its save.
    closeMessages();
}

// Saves from the main menu and returns the message shown.
QString saveNow(GameWindow* game)
{
    click(game, QStringLiteral("cmdMainMenu"));
    click(game, QStringLiteral("cmdSave"));
    // Returns the first message only. If none appeared, value(0) gives an empty string instead of
    // failing, and the caller's comparison with the expected text reports it.
    const QStringList said = closeMessages();
    return said.value(0);
}

// Hidden entries are included so that a stray temporary or lock file shows up, and sorting by name
// gives the exact list comparisons a fixed order. A folder that does not exist gives an empty
// list.
QStringList entriesOf(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

}  // namespace

// Qt Test runs the private slots as tests and pairs each with its data slot by name alone, so a
// test and its _data function have to be renamed together or the QFETCH calls find no rows.
class tst_BadInput : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void saveFiles_data();
    void saveFiles();
    void damagedContractCounter_data();
    void damagedContractCounter();
    void directoryNamedLikeASave();
    void names_data();
    void names();
    void nameOfAGameInAnotherLetterCase_data();
    void nameOfAGameInAnotherLetterCase();
    void bankAmounts_data();
    void bankAmounts();
    void consoleLines_data();
    void consoleLines();
    void clockTexts_data();
    void clockTexts();
    void gameFolderNotWritable_data();
    void gameFolderNotWritable();
};

// Qt Test calls this after each row, also after one that a failed check ended early, so windows
// left behind do not turn up in the next row's search for open windows.
void tst_BadInput::cleanup()
{
    deleteAllWindows();
}

// What loading a file should lead to: a game with a new game's values, a game with the saved ones,
// or no game at all. It travels through the data table as int and is cast back in saveFiles.
enum class Opens { AsNew, AsSaved, Refused };

void tst_BadInput::saveFiles_data()
{
    // clang-format off
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("vanishes");
    QTest::addColumn<int>("opens");
    const QByteArray save = enciphered(midCareer(), SaveKeys::saveKey());
    const auto asNew = int(Opens::AsNew);
    const auto asSaved = int(Opens::AsSaved);
    const auto refused = int(Opens::Refused);
    QTest::newRow("a save of this build") << save << false << asSaved;
    QTest::newRow("empty") << QByteArray() << false << asNew;
    QTest::newRow("1 byte") << randomBytes(1, 1) << false << refused;
    QTest::newRow("6039 random bytes") << randomBytes(6039, 2) << false << refused;
    QTest::newRow("a save cut by one byte") << save.chopped(1) << false << refused;
    QTest::newRow("6040 random bytes") << randomBytes(6040, 3) << false << refused;
    QTest::newRow("6041 random bytes") << randomBytes(6041, 4) << false << refused;
    QTest::newRow("a save and one byte more") << save + randomBytes(1, 5) << false << asSaved;
    QTest::newRow("a plain record") << midCareer().toBytes() << false << refused;
    QTest::newRow("another key's record") << enciphered(midCareer(), QStringLiteral("another-key-1234!")) << false << refused;
    QTest::newRow("a save gone between the listing and the load") << save << true << asNew;
    // clang-format on
}

// The player loads the file from the start window and plays on; the file stays exactly
// as it was until the player saves, and a save then holds what the game showed. Only an
// empty file opens as a new game: a file that holds a record no game wrote, or less than
// one record, is not opened at all; the start window says so and stays, and the file
// keeps every byte.
void tst_BadInput::saveFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, vanishes);
    QFETCH(int, opens);
    GameFixture fixture;
    const QString path = fixture.path(QStringLiteral("Bad.kns"));
    write(path, bytes);

    StartWindow* start = GameFlow::showStart(fixture.context);
    // The listing goes by the file's name and not its contents, so even the empty and the random
    // files are expected to appear as "Bad".
    QCOMPARE(listedGames(start), QStringList({QStringLiteral("Bad")}));
    // Removed after the listing and before the load, so the start window still offers a game whose
    // file is gone.
    if (vanishes)
        QVERIFY(QFile::remove(path));
    GameWindow* game = loadFromStart(start, QStringLiteral("Bad"));
    if (Opens(opens) == Opens::Refused) {
        QVERIFY(!game);
        QCOMPARE(closeMessages(), QStringList({kUnreadable}));
        QCOMPARE(openStartWindow(), start);
        QCOMPARE(contents(path), bytes);
        // No lock file may stay behind after a refusal, in contrast to an opened game, which has
        // Bad.kns.lock beside its save.
        QCOMPARE(entriesOf(fixture.dir.path()), QStringList({QStringLiteral("Bad.kns")}));
        return;
    }
    QVERIFY(game);
    QCOMPARE(game->state().name(), QStringLiteral("Bad"));
    switch (Opens(opens)) {
    case Opens::AsNew:
        QCOMPARE(shownState(game), opened(std::nullopt));
        break;
    case Opens::AsSaved:
        QCOMPARE(shownState(game), opened(midCareer()));
        break;
    // Refused rows have returned above; the case is here so that the switch names each value of
    // Opens.
    case Opens::Refused:
        break;
    }

    keepPlaying(game);
    // Existence is checked separately because contents gives an empty array for a missing file as
    // well as for an empty one. A file that vanished must not come back merely through playing.
    QCOMPARE(QFile::exists(path), !vanishes);
    QCOMPARE(contents(path), vanishes ? QByteArray() : bytes);

    // Taken after keepPlaying, so the reload below has to bring back the values as play has
    // changed them and not those the file was opened with.
    const QStringList beforeSave = shownState(game);
    QCOMPARE(saveNow(game), kSaved);
    // The size is the same whatever the file was before: the row of 1 byte grows to 6040 and the
    // save with a byte too many shrinks to it, so nothing of the old file may remain at the end.
    QCOMPARE(QFileInfo(path).size(), 6040);
    game = loadFromStart(leaveToStart(game), QStringLiteral("Bad"));
    QVERIFY(game);
    QCOMPARE(shownState(game), beforeSave);
}

void tst_BadInput::damagedContractCounter_data()
{
    // clang-format off
    QTest::addColumn<qint32>("lastMission");
    QTest::newRow("one past the end marker") << 109;
    QTest::newRow("far beyond") << 12345;
    QTest::newRow("negative") << -7;
    QTest::newRow("largest number") << std::numeric_limits<qint32>::max();
    QTest::newRow("smallest number") << std::numeric_limits<qint32>::min();
    // clang-format on
}

// A counter no contract follows opens the contract panel on a contract that is not
// found, with the game running on.
void tst_BadInput::damagedContractCounter()
{
    QFETCH(qint32, lastMission);
    GameFixture fixture;
    SaveRecord record = midCareer();
    // Set on the record itself, after fromState, so the odd number reaches the file without
    // passing through the state's setter.
    record.LastMission = lastMission;
    write(fixture.path(QStringLiteral("Bad.kns")), enciphered(record, SaveKeys::saveKey()));
    GameWindow* game = loadFromStart(GameFlow::showStart(fixture.context), QStringLiteral("Bad"));
    QVERIFY(game);
    click(game, QStringLiteral("cmdHack"));
    const QString contract = control<QPlainTextEdit>(game, QStringLiteral("txtHackContract"))->toPlainText();
    QVERIFY2(contract.trimmed() == QStringLiteral("Задание не найдено."), qPrintable(contract));
    QVERIFY(control<Button>(game, QStringLiteral("cmdHackContract"))->Runing());
    // The damaged number is neither corrected nor reset by looking for its contract; the state
    // still holds it as loaded.
    QCOMPARE(game->state().lastMission(), lastMission);
    // The lock file belongs to the open game; beyond it, the search for a contract must leave
    // nothing in the folder.
    QCOMPARE(entriesOf(fixture.dir.path()), QStringList({QStringLiteral("Bad.kns"), QStringLiteral("Bad.kns.lock")}));
    keepPlaying(game);
}

// A folder is no game: it is not listed, and a new game of its name is refused before
// any game window opens; the folder keeps what it holds.
void tst_BadInput::directoryNamedLikeASave()
{
    GameFixture fixture;
    QVERIFY(QDir(fixture.dir.path()).mkdir(QStringLiteral("Папка.kns")));
    const QString inside = fixture.path(QStringLiteral("Папка.kns/keep.txt"));
    // A file inside makes damage visible: if the folder were emptied or replaced by a save,
    // keep.txt would be gone or changed.
    write(inside, "kept");

    StartWindow* start = GameFlow::showStart(fixture.context);
    QCOMPARE(listedGames(start), QStringList());
    QVERIFY(!createFromStart(start, QStringLiteral("Папка")));
    QCOMPARE(closeMessages(), QStringList({QStringLiteral("Под этим именем в папке игры лежит папка, а не игра!")}));
    QCOMPARE(openStartWindow(), start);
    QVERIFY(QFileInfo(fixture.path(QStringLiteral("Папка.kns"))).isDir());
    QCOMPARE(contents(inside), QByteArray("kept"));
    QCOMPARE(entriesOf(fixture.path(QStringLiteral("Папка.kns"))), QStringList({QStringLiteral("keep.txt")}));
    QCOMPARE(entriesOf(fixture.dir.path()), QStringList({QStringLiteral("Папка.kns")}));
    // Listed a second time because the refused attempt must not have added the name to the list
    // either.
    QCOMPARE(listedGames(start), QStringList());
}

void tst_BadInput::names_data()
{
    // clang-format off
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("slash") << "a/b" << false;
    QTest::newRow("backslash") << "a\\b" << false;
    QTest::newRow("up and out") << "../x" << false;
    QTest::newRow("dot") << "." << false;
    QTest::newRow("dot dot") << ".." << false;
    QTest::newRow("start of heading") << QStringLiteral("a\x01b") << false;
    QTest::newRow("tab") << QStringLiteral("a\tb") << false;
    QTest::newRow("delete character") << QStringLiteral("a\x7f") << false;
    QTest::newRow("escape") << QStringLiteral("\x1b") << false;
    QTest::newRow("1000 letters") << QString(1000, QLatin1Char('x')) << false;
    // The limit counts UTF-8 bytes, not letters. U+0416 takes two bytes, so 100 of them are
    // exactly 200 and pass in the next row, while one more "x" makes 201 and is refused at only
    // 101 characters.
    QTest::newRow("201 bytes") << QString(100, QChar(0x416)) + QLatin1Char('x') << false;
    QTest::newRow("200 bytes") << QString(100, QChar(0x416)) << true;
    QTest::newRow("Cyrillic") << "Хакер" << true;
    QTest::newRow("mixed case and blanks") << "ХаКеР MiXeD 2" << true;
    // Dots are refused only where they make up the whole name or come with a slash. Inside a name
    // they must survive the listing, which may not cut "v1.2..3" at its first dot.
    QTest::newRow("dots inside") << "v1.2..3" << true;
    // The listing has to show "old.kns" again and not "old", so a name that itself ends in the
    // save's extension must not lose it.
    QTest::newRow("ends in .kns") << "old.kns" << true;
    // clang-format on
}

// A refused name shows the message and touches no file; an accepted one is a game that
// saves, is listed under the same name and opens again.
void tst_BadInput::names()
{
    QFETCH(QString, name);
    QFETCH(bool, accepted);
    GameFixture fixture;
    const QByteArray other = enciphered(midCareer(), SaveKeys::saveKey());
    write(fixture.path(QStringLiteral("Other.kns")), other);
    StartWindow* start = GameFlow::showStart(fixture.context);
    auto* text1 = newNameBox(start);
    retype(text1, QString());
    // Pasted: a keyboard types neither control characters nor a thousand letters at once.
    text1->insert(name);
    click(start, QStringLiteral("cmdNew"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    if (!accepted) {
        QCOMPARE(closeMessages(), QStringList({kRefusedName}));
        QVERIFY(!openGameWindow());
        QCOMPARE(openStartWindow(), start);
        QCOMPARE(text1->text(), name);
        QCOMPARE(entriesOf(fixture.dir.path()), QStringList({QStringLiteral("Other.kns")}));
        QVERIFY(!QFile::exists(fixture.path(QStringLiteral("../x.kns"))));
        QCOMPARE(contents(fixture.path(QStringLiteral("Other.kns"))), other);
        return;
    }
    GameWindow* game = openGameWindow();
    QVERIFY(game);
    QCOMPARE(game->state().name(), name);
    QCOMPARE(control<QLabel>(game, QStringLiteral("lName"))->toolTip(), name);
    QCOMPARE(saveNow(game), kSaved);
    start = leaveToStart(game);
    QVERIFY(listedGames(start).contains(name));
    game = loadFromStart(start, name);
    QVERIFY(game);
    QCOMPARE(game->state().name(), name);
    QCOMPARE(contents(fixture.path(QStringLiteral("Other.kns"))), other);
}

void tst_BadInput::nameOfAGameInAnotherLetterCase_data()
{
    // clang-format off
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("replace");
    QTest::newRow("capitals, keep") << "ХАКЕР" << false;
    QTest::newRow("capitals, replace") << "ХАКЕР" << true;
    QTest::newRow("small letters, replace") << "хакер" << true;
    // clang-format on
}

// The start window asks before a game of the same name in another letter case; No
// changes nothing, Yes starts the new game. On a file system that tells letter case
// apart, the old game stays as it was; where the two names are one file (Windows),
// the new game replaces it, as the question says.
void tst_BadInput::nameOfAGameInAnotherLetterCase()
{
    QFETCH(QString, typed);
    QFETCH(bool, replace);
    GameFixture fixture;
    // Decides what is expected further down: two separate files where letter case counts, one
    // shared file where it does not.
    const bool apart = fixture.tellsLetterCaseApart();
    const QString oldPath = fixture.path(QStringLiteral("Хакер.kns"));
    const QByteArray old = enciphered(midCareer(), SaveKeys::saveKey());
    write(oldPath, old);
    StartWindow* start = GameFlow::showStart(fixture.context);

    // Declared before the player, whose handler writes to it by reference, so the string outlives
    // the handler.
    QString asked;
    ModalPlayer player;
    // The answer is lined up before createFromStart, which is where the question appears. If the
    // window is no message box, the handler leaves asked empty and the comparison of the
    // question's text fails.
    player.then(QStringLiteral("questionNewGame"), [&asked, replace](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (!box)
            return;
        asked = box->text();
        box->button(replace ? QMessageBox::Yes : QMessageBox::No)->click();
    });
    GameWindow* game = createFromStart(start, typed);
    QCOMPARE(asked, QStringLiteral("Заменить существующею игру?"));
    // Reads as (apart || !replace) ? old : empty. Only a Yes where both names are one file changes
    // it: the old contents are then gone as soon as the new game starts, before its first save.
    QCOMPARE(contents(oldPath), apart || !replace ? old : QByteArray());
    if (!replace) {
        QVERIFY(!game);
        QCOMPARE(entriesOf(fixture.dir.path()), QStringList({QStringLiteral("Хакер.kns")}));
        return;
    }
    QVERIFY(game);
    QCOMPARE(game->state().name(), typed);
    QCOMPARE(shownState(game), opened(std::nullopt));
    QCOMPARE(saveNow(game), kSaved);
    // The byte-for-byte comparison in the second branch works because RC4 with the same key turns
    // the same record into the same bytes, and the new game is saved before anything is played.
    if (apart)
        QCOMPARE(contents(oldPath), old);
    else
        QCOMPARE(contents(oldPath), enciphered(SaveRecord::fromState(PlayerState()), SaveKeys::saveKey()));
    QCOMPARE(listedGames(leaveToStart(game)).size(), apart ? 2 : 1);
}

void tst_BadInput::bankAmounts_data()
{
    // clang-format off
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<bool>("deposit");
    QTest::addColumn<QString>("status");
    // Expected where a withdrawal shows no complaint: an amount beyond 32 bits is dropped
    // silently, while a deposit of the same amount is called not whole.
    const QString quiet = QStringLiteral("Запросов не поступало.");
    const QString notNumber = QStringLiteral("Введите число!");
    const QString whole = QStringLiteral("Возможно переводть только \"целые\" деньги!");
    const QString notPositive = QStringLiteral("Сумма должна быть больше нуля!");
    // One amount with the status line expected for each direction; the loop below turns it into
    // two test rows.
    struct Row {
        const char* name;
        const char* pasted;
        QString depositStatus;
        QString withdrawalStatus;
    };
    // The texts show the order of the checks: a number at all, then whole, then above zero, then
    // covered by the money. "1e1" is a number but not written in plain digits, "-5" fails as not
    // whole before its sign matters, and "007" fails for its zeros. 2147483647 passes the first
    // three and fails only because the pocket holds 100 and the account 60.
    const Row rows[] = {
        {"letters", "abc", notNumber, notNumber},
        {"digits then letters", "12abc", notNumber, notNumber},
        {"plus sign", "+5", whole, whole},
        {"minus sign", "-5", whole, whole},
        {"fraction", "1.5", whole, whole},
        {"decimal comma", "1,5", notNumber, notNumber},
        {"exponent", "1e1", whole, whole},
        {"leading zeros", "007", whole, whole},
        {"zero", "0", notPositive, notPositive},
        {"blank before", " 5", whole, whole},
        {"largest 32-bit number", "2147483647", QStringLiteral("У Вас нет такой суммы в кармане!"),
         QStringLiteral("Сумма должна быть на вашем счету!")},
        {"one past 32 bits", "2147483648", whole, quiet},
        {"eleven digits, ten kept", "99999999999", whole, quiet},
        {"fullwidth digits", "５０", notNumber, notNumber},
    };
    for (const Row& row : rows) {
        QTest::addRow("%s, deposit", row.name) << QString::fromUtf8(row.pasted) << true << row.depositStatus;
        QTest::addRow("%s, withdrawal", row.name) << QString::fromUtf8(row.pasted) << false << row.withdrawalStatus;
    }
    // clang-format on
}

// Pasted through the clipboard, which the box's key filter does not see: the transfer
// refuses in the status line and neither the pocket nor the account changes.
void tst_BadInput::bankAmounts()
{
    QFETCH(QString, pasted);
    QFETCH(bool, deposit);
    QFETCH(QString, status);
    GameFixture fixture;
    GameWindow* game = fixture.openGame();
    fixture.state.setBank(QStringLiteral("60"));
    click(game, QStringLiteral("cmdBank"));
    auto* amount = control<QLineEdit>(game, QStringLiteral("txtBank"));
    amount->selectAll();
    QApplication::clipboard()->setText(pasted);
    amount->paste();
    QCOMPARE(amount->text(), pasted.left(10));

    click(game, deposit ? QStringLiteral("cmdAddBank") : QStringLiteral("cmdRestoreBank"));
    QCOMPARE(control<QLabel>(game, QStringLiteral("Label1_11"))->text(), status);
    QCOMPARE(moneyLabel(game)->text(), QStringLiteral("100$"));
    QCOMPARE(control<QLabel>(game, QStringLiteral("lblBank"))->text(), QStringLiteral("60"));
    QCOMPARE(amount->text(), pasted.left(10));
    QVERIFY(windowsNamed(QStringLiteral("frmMsg")).isEmpty());
}

void tst_BadInput::consoleLines_data()
{
    // clang-format off
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("echo");
    QTest::addColumn<QString>("reply");
    const QString unsupported = QStringLiteral("Данная комманда не поддерживаеться");
    const QString notConnected = GameTexts::notConnected;
    const QString thousand(1000, QLatin1Char('x'));
    QTest::newRow("1001 characters, 1000 kept") << thousand + QLatin1Char('y') << thousand << unsupported;
    QTest::newRow("1000 characters after CONNECT") << QStringLiteral("CONNECT ") + QString(992, QLatin1Char('q')) << QStringLiteral("CONNECT ") + QString(992, QLatin1Char('q')) << QStringLiteral("Вам необходиимо подключиться к zaprosto.ru, а не к ") + QString(992, QLatin1Char('q'));
    QTest::newRow("one blank") << " " << " " << unsupported;
    QTest::newRow("blanks only") << "     " << "     " << unsupported;
    QTest::newRow("Cyrillic DIR") << "ДИР" << "ДИР" << unsupported;
    QTest::newRow("Cyrillic connect") << "соединить zaprosto.ru" << "соединить zaprosto.ru" << unsupported;
    QTest::newRow("Cyrillic exit") << "выход" << "выход" << unsupported;
    const QString lookalike = QStringLiteral("C\u041ENN\u0415\u0421T zaprosto.ru");
    QTest::newRow("Cyrillic letters that look Latin") << lookalike << lookalike << unsupported;
    for (const char* command : {"DIR", "READ Server.cfg", "VIEW Server.cfg", "EDIT Server.cfg", "DELETE Server.cfg",
                                "GETREAD Kaktus1", "GETWRITE Sekret1", "PASSWORD", "PASSFIND", "FINDPASS"}) {
        QTest::addRow("%s before CONNECT", command) << command << command << notConnected;
    }
    QTest::newRow("DISCONNECT before CONNECT") << "DISCONNECT" << "DISCONNECT" << "Вы не подключены к серверу";
    // clang-format on
}

// Typed into the console of the first contract: the line is echoed as the box holds it,
// one reply follows, nothing else opens, and the server and the game stay as they were.
void tst_BadInput::consoleLines()
{
    QFETCH(QString, typed);
    QFETCH(QString, echo);
    QFETCH(QString, reply);
    GameFixture fixture;
    fixture.random.setValues({0.0});
    GameWindow* game = fixture.openGame();
    fixture.state.setLevel(QStringLiteral("Programmer - 4"));
    click(game, QStringLiteral("cmdHack"));
    const MissionState loaded = *fixture.context.mission;
    QCOMPARE(loaded.CurMission, 101);

    auto* console = new ConsoleWindow(*game);
    console->show();
    auto* input = consoleInput(console);
    const qsizetype before = console->output().size();
    typeText(input, typed);
    QTest::keyClick(input, Qt::Key_Return);
    QCOMPARE(console->output().mid(before), QStringLiteral("\r\n") + echo + QStringLiteral("\r\n") + reply);
    QVERIFY(input->text().isEmpty());

    QVERIFY(console->isVisible());
    QVERIFY(!QApplication::activeModalWidget());
    QVERIFY(windowsNamed(QStringLiteral("frmProgress")).isEmpty());
    QVERIFY(windowsNamed(QStringLiteral("frmEdit1File")).isEmpty());
    const MissionState& now = *fixture.context.mission;
    QCOMPARE(now.ServerFiles.size(), loaded.ServerFiles.size());
    for (qsizetype i = 0; i < now.ServerFiles.size(); ++i) {
        QVERIFY(!now.ServerFiles.at(i).Deleted);
        QVERIFY(!now.ServerFiles.at(i).Edited);
        QCOMPARE(now.ServerFiles.at(i).Content, loaded.ServerFiles.at(i).Content);
    }
    QCOMPARE(fixture.state.money(), QStringLiteral("100$"));
    QCOMPARE(fixture.state.lastMission(), 0);
    // Still not connected.
    typeText(input, QStringLiteral("DIR"));
    QTest::keyClick(input, Qt::Key_Return);
    QVERIFY(console->output().endsWith(QStringLiteral("\r\nСначала соединитесь с сервером")));
}

// Each row is a date-time text as a save might hold it. Some break the format altogether, others
// only in one field or in the padding, such as "9:5:7 3.4.5", whose numbers are fine but too
// short.
void tst_BadInput::clockTexts_data()
{
    // clang-format off
    QTest::addColumn<QString>("saved");
    QTest::newRow("empty") << "";
    QTest::newRow("no separators") << "garbage";
    QTest::newRow("time only") << "09:30";
    QTest::newRow("letters in every field") << "aa:bb:cc dd.ee.ff";
    QTest::newRow("Cyrillic") << "десять утра";
    QTest::newRow("unpadded numbers") << "9:5:7 3.4.5";
    QTest::newRow("exponent") << "1e1:30:30 1.07.07";
    QTest::newRow("blanks around a field") << " 9 :30:30 1.07.07";
    QTest::newRow("negative fields") << "-5:-5:-5 -5.-5.-5";
    QTest::newRow("fraction in the year") << "09:30:30 1.07.07.5";
    QTest::newRow("beyond 32 bits") << "99999999999:00:00 01.01.07";
    // The year is the largest signed 32-bit number, and the time is one second before midnight.
    QTest::newRow("last year there is") << "23:59:59 29.11.2147483647";
    QTest::newRow("a thousand nines") << QString(1000, QLatin1Char('9'));
    QTest::newRow("two blanks") << "09:30:30  1.07.07";
    // clang-format on
}

// A saved date-time text that does not follow the format: every field that does not read
// as a whole number from 0 up counts as 0, so after one tick the text is well formed,
// the label shows its date, and the calendar goes on and pays its wages.
void tst_BadInput::clockTexts()
{
    QFETCH(QString, saved);
    GameFixture fixture;
    write(fixture.path(QStringLiteral("Clock.kns")), enciphered(midCareer(saved), SaveKeys::saveKey()));
    GameWindow* game = loadFromStart(GameFlow::showStart(fixture.context), QStringLiteral("Clock"));
    QVERIFY(game);
    // Loading alone does not repair the text, it only trims the blanks at its ends: " 9 :30:30
    // 1.07.07" arrives as "9 :30:30 1.07.07". The first tick brings it into form.
    QCOMPARE(game->state().dateTime(), saved.trimmed());

    // Each field needs at least two digits but may have more, so a year of "07" and one of ten
    // digits both match.
    static const QRegularExpression wellFormed(
        QStringLiteral("^(\\d{2,}):(\\d{2,}):(\\d{2,}) (\\d{2,})\\.(\\d{2,})\\.(\\d{2,})$"));
    // Holds the window pointer by value, so it must not be used after game is reassigned at the
    // end of the test.
    const auto label = [game] { return control<QLabel>(game, QStringLiteral("lblDateTime"))->text(); };
    const auto dateOf = [](const QString& tag) {
        return GameClock::mDay(tag) + QLatin1Char('.') + GameClock::mMonth(tag) + QLatin1Char('.')
               + GameClock::mYear(tag);
    };
    // The saved 1234$, unless loading changed it; with the wage of 30$ a day it has to reach at
    // least 1294 after the ticks.
    const qint64 money = shownMoney(game);
    for (int tick = 1; tick <= 3 * 96; ++tick) {
        game->timTimeTick();
        const QString tag = game->state().dateTime();
        QVERIFY2(wellFormed.match(tag).hasMatch(), qPrintable(QStringLiteral("tick %1: %2").arg(tick).arg(tag)));
        // Checked on each tick and not just at the end, so a label that misses a single change of
        // date is caught at that tick.
        QCOMPARE(label(), dateOf(tag));
    }
    // Three days' wages of a programmer, at least two of them whole days.
    QVERIFY(shownMoney(game) >= money + 60);

    // From here on the text is well formed, so unlike the one first loaded it has to come back
    // from the save unchanged.
    const QString tag = game->state().dateTime();
    QCOMPARE(saveNow(game), kSaved);
    game = loadFromStart(leaveToStart(game), QStringLiteral("Clock"));
    QVERIFY(game);
    QCOMPARE(game->state().dateTime(), tag);
}

// BelowAFile is a path whose parent is a regular file. No folder can be made there, whatever
// rights the user has, which permission bits would not ensure for a privileged account.
enum class Place { Writable, BelowAFile, Missing };

void tst_BadInput::gameFolderNotWritable_data()
{
    // clang-format off
    QTest::addColumn<int>("program");
    QTest::addColumn<int>("user");
    QTest::addColumn<bool>("inUserFolder");
    QTest::addColumn<bool>("saves");
    QTest::newRow("program folder writable") << int(Place::Writable) << int(Place::Writable) << false << true;
    QTest::newRow("program folder below a file") << int(Place::BelowAFile) << int(Place::Writable) << true << true;
    QTest::newRow("user folder made on the way") << int(Place::BelowAFile) << int(Place::Missing) << true << true;
    // With both places blocked the program folder is still the one chosen, hence false for the
    // user folder, and only the save fails.
    QTest::newRow("neither can be written") << int(Place::BelowAFile) << int(Place::BelowAFile) << false << false;
    // clang-format on
}

// The game folder falls back to the player's data folder; where neither can be written
// the game still runs from start to contract, and a save says why it failed.
void tst_BadInput::gameFolderNotWritable()
{
    QFETCH(int, program);
    QFETCH(int, user);
    QFETCH(bool, inUserFolder);
    QFETCH(bool, saves);
    GameFixture fixture;
    write(fixture.path(QStringLiteral("file")), "a regular file");
    // Turns a kind into a path. Only Writable creates its folder; Missing leaves two levels
    // absent, as in "user/kernova", so that the folders have to be made on the way.
    const auto place = [&fixture](int kind, const QString& name) {
        switch (Place(kind)) {
        case Place::Writable:
            QDir(fixture.dir.path()).mkdir(name);
            return fixture.path(name);
        case Place::BelowAFile:
            return fixture.path(QStringLiteral("file/") + name);
        case Place::Missing:
            return fixture.path(name + QStringLiteral("/kernova"));
        }
        // Not reached for the three kinds above; it gives the lambda a return value on each path.
        return QString();
    };
    const QString programFolder = place(program, QStringLiteral("program"));
    const QString userFolder = place(user, QStringLiteral("user"));
    // Set before the start window opens, so that listing, creating and saving work with the
    // resolved folder.
    fixture.context.folder = resolveGameFolder(programFolder, userFolder);
    QCOMPARE(fixture.context.folder, inUserFolder ? userFolder : programFolder);

    StartWindow* start = GameFlow::showStart(fixture.context);
    QCOMPARE(listedGames(start), QStringList());
    GameWindow* game = createFromStart(start, QStringLiteral("Игрок"));
    QVERIFY(game);
    fixture.state.setLevel(QStringLiteral("Programmer - 4"));
    click(game, QStringLiteral("cmdHack"));
    // The contract loads whole wherever its temporary file can be written or not.
    const QString contract = control<QPlainTextEdit>(game, QStringLiteral("txtHackContract"))->toPlainText();
    QVERIFY2(contract.startsWith(QStringLiteral("УЗНАТЬ ПАРОЛЬ")), qPrintable(contract));
    keepPlaying(game);

    const QString said = saveNow(game);
    if (saves) {
        QCOMPARE(said, kSaved);
        QCOMPARE(entriesOf(fixture.context.folder),
                 QStringList({QStringLiteral("Игрок.kns"), QStringLiteral("Игрок.kns.lock")}));
        QVERIFY(loadFromStart(leaveToStart(game), QStringLiteral("Игрок")));
    } else {
        // The wording of the failure is left open; it only has to be a message, and not the one
        // for success.
        QVERIFY2(!said.isEmpty() && said != kSaved, qPrintable(said));
        QCOMPARE(listedGames(leaveToStart(game)), QStringList());
    }
    // The file that blocks the way must not be removed or overwritten in an attempt to make a
    // folder in its place.
    QCOMPARE(contents(fixture.path(QStringLiteral("file"))), QByteArray("a regular file"));
}

// Supplies main with the application object the windows need. The class with Q_OBJECT is defined
// in a .cpp, so the moc output has to be included after it or its meta-object code would be
// missing when linking.
QTEST_MAIN(tst_BadInput)
#include "tst_bad_input.moc"
