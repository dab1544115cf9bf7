#include "economy/owned_items.h"
#include "saves/rc4.h"
#include "saves/save_file.h"
#include "saves/save_keys.h"
#include "saves/save_record.h"
#include "shell/player_state.h"
#include "support/game_states.h"
#include "support/game_texts.h"
#include "support/private_trash.h"
#include "support/save_fixture.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>
#ifdef Q_OS_WIN
// Without the RPC headers, whose `byte` the tests' own names would shadow.
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#endif
#ifdef Q_OS_UNIX
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace {

// What the cipher does to a buffer with the key it holds now.
QByteArray streamOf(clsRC4& cipher)
{
    QByteArray bytes(32, '\0');
    cipher.EncryptByte(bytes, QString());
    return bytes;
}

#ifdef Q_OS_UNIX
// Root may write anything, so as root the player is played by the user nobody.
constexpr uid_t kNobody = 65534;
bool asRoot()
{
    return ::geteuid() == 0;
}

// The failure writeSaveFile reports for `path` when the player saves, empty when it
// wrote: as root it runs in a child process as nobody. A child that cannot become
// nobody answers "no player".
QString saveAsPlayer(const QString& path, const SaveRecord& record)
{
    // An ordinary user is already bound by the folder's permissions, so no child process is
    // needed.
    if (!asRoot()) {
        clsRC4 cipher;
        return writeSaveFile(path, record, cipher).failure();
    }
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0)
        return QStringLiteral("no pipe");
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeEnds[0]);
        // The groups must go before the user: after setuid the process is no longer root and could
        // not change them. Without setgroups the child would keep root's supplementary groups and
        // the access they give.
        if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)
            ::_exit(1);
        clsRC4 cipher;
        const QByteArray failure = writeSaveFile(path, record, cipher).failure().toUtf8();
        // A save that worked has an empty text, and a write of 0 bytes returning 0 counts as sent.
        // The child leaves by _exit so that it runs no exit handlers or destructors copied from
        // the parent, such as the one that removes the temporary folder.
        const bool sent = ::write(pipeEnds[1], failure.constData(), failure.size()) == failure.size();
        ::_exit(sent ? 0 : 1);
    }
    ::close(pipeEnds[1]);
    QByteArray answer;
    char chunk[256];
    // read returns 0 only once all write ends are closed, so the parent closes its own copy before
    // this loop; otherwise it would wait forever. After a failed fork that same close ends the
    // loop at once.
    for (ssize_t count; (count = ::read(pipeEnds[0], chunk, sizeof chunk)) > 0;)
        answer.append(chunk, count);
    ::close(pipeEnds[0]);
    int status = 0;
    // An empty answer means a written save, so it counts only if the child exited with 0. A child
    // that crashed or could not change user also sends nothing and must not pass for a success.
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return QStringLiteral("no player");
    return QString::fromUtf8(answer);
}

// Lets the player write into `folder`, or only read it.
void letPlayerWrite(const QString& folder, bool may)
{
    // Root can't be shut out by mode bits, so the folder changes owner instead. Owned by nobody,
    // it takes the child's files; owned by 0, it leaves nobody with just the rights its mode
    // grants to others.
    if (asRoot()) {
        const uid_t owner = may ? kNobody : 0;
        QCOMPARE(::chown(QFile::encodeName(folder).constData(), owner, owner), 0);
        return;
    }
    // Read and execute (0500) let the owner list and enter the folder but not create, rename or
    // remove entries in it; with write added it is 0700. setPermissions replaces the whole mode,
    // so group and others end with no rights.
    QFileDevice::Permissions permissions = QFileDevice::ReadOwner | QFileDevice::ExeOwner;
    if (may)
        permissions |= QFileDevice::WriteOwner;
    // QVERIFY and QCOMPARE return only from the function they stand in. A failure here marks the
    // test as failed, but the caller runs on.
    QVERIFY(QFile::setPermissions(folder, permissions));
}
#else
// Windows has no modes that keep a player out of a folder, and Wine keeps nobody out:
// the player is the test itself, and a folder cannot be made unwritable.
QString saveAsPlayer(const QString& path, const SaveRecord& record)
{
    clsRC4 cipher;
    return writeSaveFile(path, record, cipher).failure();
}

void letPlayerWrite(const QString&, bool) {}
#endif

}  // namespace

class tst_SaveFile : public QObject {
    Q_OBJECT

private slots:
    void init();
    void keys();
    void saveAndOpen_data();
    void saveAndOpen();
    void savesAreDeterministic();
    void savedBytesUnderTheGamesKey_data();
    void savedBytesUnderTheGamesKey();
    void openingLeavesTheFileAsItWas_data();
    void openingLeavesTheFileAsItWas();
    void onlyRecordsAGameWritesOpen_data();
    void onlyRecordsAGameWritesOpen();
    void noRecordWithoutAFile();
    void longFileIsDecipheredInOnePass();
    void cipherEndsWithTheDummyKey();
    void eventsRunOnceTheSaveIsOnDisk();
    void saveAfterTheFileWasRemoved();
    void saveWhereNoFileCanBeCreated_data();
    void saveWhereNoFileCanBeCreated();
    void saveWithPermissions_data();
    void saveWithPermissions();
    void saveWhileAnotherProgramHoldsTheFile_data();
    void saveWhileAnotherProgramHoldsTheFile();
    void saveGetsTheModeOfANewFile_data();
    void saveGetsTheModeOfANewFile();
    void deleting_data();
    void deleting();

private:
    // Owns the folder: assigning a new one in init() destroys the old QTemporaryDir, which removes
    // its folder with everything in it.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_path;
};

void tst_SaveFile::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // Only the path is set here; no file exists until a test writes one. The Cyrillic name takes a
    // non-ASCII path through every save and open that uses m_path.
    m_path = m_dir->filePath(QStringLiteral("Вася.kns"));
}

void tst_SaveFile::keys()
{
    // The stored form deciphers to the key the build was configured with.
    QCOMPARE(SaveKeys::saveKey(), QStringLiteral(KERNOVA_CONFIGURED_SAVE_KEY));
    // The dummy key is checked by its form alone: exactly four lower-case Latin letters.
    QVERIFY(QRegularExpression(QStringLiteral("^[a-z]{4}$")).match(SaveKeys::dummyKey()).hasMatch());
}

void tst_SaveFile::saveAndOpen_data()
{
    QTest::addColumn<bool>("played");
    QTest::newRow("new game saved at once") << false;
    QTest::newRow("played game") << true;
}

void tst_SaveFile::saveAndOpen()
{
    QFETCH(bool, played);
    PlayerState saved;
    if (played)
        playFarAlong(saved);
    clsRC4 cipher;
    QVERIFY(writeSaveFile(m_path, SaveRecord::fromState(saved), cipher).isWritten());

    const QByteArray onDisk = readAll(m_path);
    QCOMPARE(onDisk.size(), 6040);
    QCOMPARE(onDisk, enciphered(SaveRecord::fromState(saved).toBytes(), SaveKeys::saveKey()));
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("Вася.kns")});

    const std::optional<SaveRecord> record = readSaveFile(m_path, cipher);
    QVERIFY(record);
    PlayerState opened;
    opened.setCompOwned(CompItem::Modem, true);
    opened.setLastMission(105);
    record->applyTo(opened);
    compareSavedFields(opened, saved);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(opened.money(), played ? QStringLiteral("1234$") : QStringLiteral("100$"));
    QCOMPARE(opened.lastMission(), played ? 103 : 0);
}

void tst_SaveFile::savesAreDeterministic()
{
    PlayerState state;
    playFarAlong(state);
    clsRC4 cipher;
    QVERIFY(writeSaveFile(m_path, SaveRecord::fromState(state), cipher).isWritten());
    const QByteArray first = readAll(m_path);
    QVERIFY(writeSaveFile(m_path, SaveRecord::fromState(state), cipher).isWritten());
    QCOMPARE(readAll(m_path), first);
}

// The played game's file against bytes worked out apart from the game, at chosen
// offsets of each field: the record laid out by hand and enciphered with the game's own
// save key. A save of the right layout under a wrong stream fails here, and so would
// every save file a correct build wrote.
void tst_SaveFile::savedBytesUnderTheGamesKey_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<QByteArray>("hex");
    // Flags take 2 bytes each, so SoftOwned n lies at 2(n-1), which puts number 4 at 6. CompOwned
    // n follows at 18 + 2(n-1), which puts number 8 at 32.
    QTest::newRow("SoftOwned 1 and 2") << 0 << QByteArray("144cdffa");
    QTest::newRow("SoftOwned 4 and 5") << 6 << QByteArray("21cdb4cd");
    QTest::newRow("CompOwned 8 and 9") << 32 << QByteArray("63afbac5");
    QTest::newRow("money") << 36 << QByteArray("2071c383");
    // The money text starts at 36 and "1234$" has its $ at index 4, so these four bytes are the $
    // and three bytes of padding.
    QTest::newRow("money's $ and padding") << 40 << QByteArray("3ee9bea9");
    // RC4 steps an 8-bit counter that wraps after 256 bytes. Bytes 254 to 257 take in the wrap,
    // which the earlier offsets don't reach.
    QTest::newRow("padding across byte 256") << 254 << QByteArray("8e41918a");
    QTest::newRow("bank") << 1036 << QByteArray("351d76a4");
    QTest::newRow("level") << 2036 << QByteArray("6a1f42d3");
    QTest::newRow("level's Cyrillic") << 2040 << QByteArray("1123d297");
    QTest::newRow("mood") << 3036 << QByteArray("ae1573a7");
    QTest::newRow("job") << 4036 << QByteArray("7ac7b688");
    QTest::newRow("job's Cyrillic") << 4040 << QByteArray("a81a5f39");
    QTest::newRow("date-time") << 5036 << QByteArray("c9807967");
    QTest::newRow("date-time's space") << 5044 << QByteArray("027e973a");
    // The last four bytes of the date-time field, which runs from 5036 to 6035, right before
    // LastMission.
    QTest::newRow("last padding") << 6032 << QByteArray("9d671ed7");
    QTest::newRow("LastMission") << 6036 << QByteArray("16b33c11");
}

void tst_SaveFile::savedBytesUnderTheGamesKey()
{
    QFETCH(int, offset);
    QFETCH(QByteArray, hex);
    if (QStringLiteral(KERNOVA_CONFIGURED_SAVE_KEY) != QLatin1String("h4ck3r-Kernova-07"))
        QSKIP("the build has its own save key; these bytes are the game's own key's");
    PlayerState state;
    playFarAlong(state);
    clsRC4 cipher;
    QVERIFY(writeSaveFile(m_path, SaveRecord::fromState(state), cipher).isWritten());
    const QByteArray onDisk = readAll(m_path);
    QCOMPARE(onDisk.size(), 6040);
    QCOMPARE(onDisk.mid(offset, 4).toHex(), hex);
}

void tst_SaveFile::openingLeavesTheFileAsItWas_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("hasRecord");
    const QByteArray record = SaveRecord::fromState(PlayerState()).toBytes();
    QByteArray noise(6040, '\0');
    QRandomGenerator generator(7);
    for (char& byte : noise)
        byte = static_cast<char>(generator.bounded(256));
    QTest::newRow("empty: a new game") << QByteArray() << false;
    QTest::newRow("short") << enciphered(record, SaveKeys::saveKey()).first(100) << false;
    QTest::newRow("one byte short") << enciphered(record, SaveKeys::saveKey()).first(6039) << false;
    QTest::newRow("random bytes") << noise << true;
    QTest::newRow("another key") << enciphered(record, QStringLiteral("some other key")) << true;
    QTest::newRow("plain record") << record << true;
    QTest::newRow("long") << enciphered(record + QByteArray(500, 'x'), SaveKeys::saveKey()) << true;
}

// Whatever the file holds, opening it reads in memory and never writes.
void tst_SaveFile::openingLeavesTheFileAsItWas()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, hasRecord);
    writeAll(m_path, content);
    // Taken before the file is opened, because comparing the content alone would miss a rewrite
    // with the same bytes.
    const QDateTime modified = QFileInfo(m_path).lastModified();
    clsRC4 cipher;
    const std::optional<SaveRecord> record = readSaveFile(m_path, cipher);
    QCOMPARE(record.has_value(), hasRecord);
    QCOMPARE(readAll(m_path), content);
    QCOMPARE(QFileInfo(m_path).lastModified(), modified);
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("Вася.kns")});
}

void tst_SaveFile::onlyRecordsAGameWritesOpen_data()
{
    // clang-format off
    QTest::addColumn<QByteArray>("onDisk");
    QTest::addColumn<bool>("opens");
    const auto save = [](const PlayerState& state) {
        return enciphered(SaveRecord::fromState(state).toBytes(), SaveKeys::saveKey());
    };
    const auto withText = [&save](void (PlayerState::*set)(const QString&), const QString& text) {
        PlayerState state;
        (state.*set)(text);
        return save(state);
    };
    const auto withMoney = [&save](const QString& text) {
        PlayerState state;
        state.setMoney(text);
        return save(state);
    };
    // A stream cipher: a bit flipped on disk is the same bit flipped in the record.
    const auto flipped = [](QByteArray bytes, int offset, char bits) {
        bytes[offset] = char(bytes.at(offset) ^ bits);
        return bytes;
    };

    // Every save the game writes opens: a new game, the played game of the bytes above,
    // every level, mood and job, and the extremes of the money texts.
    QTest::newRow("new game") << save(PlayerState()) << true;
    PlayerState played;
    playFarAlong(played);
    QTest::newRow("played game") << save(played) << true;
    PlayerState everything;
    for (int position = 1; position <= 9; ++position) {
        everything.setSoftOwned(position, true);
        everything.setCompOwned(position, true);
    }
    QTest::newRow("everything owned") << save(everything) << true;
    for (const char* level : {"Лузер - 1", "Advanced User - 2", "Advanced User - 3", "Programmer - 4", "Programmer - 5",
                              "SysAdmin - 6", "SysAdmin - 7", "HACKER - 8"}) {
        QTest::addRow("level %s", level) << withText(&PlayerState::setLevel, QString::fromUtf8(level)) << true;
    }
    for (const char* mood : {"Ваще круто!", "Классное", "Отличное", "Хорошее", "Неплохое", "Плохое", "Хуже некуда"})
        QTest::addRow("mood %s", mood) << withText(&PlayerState::setMood, QString::fromUtf8(mood)) << true;
    for (const char* job : {"3$ в день, слесарь", "15$ в день, компьют.", "30$ в день, програм.",
                            "70$ в день, програм.", "~200$ в день, хакер"}) {
        QTest::addRow("job %s", job) << withText(&PlayerState::setJob, QString::fromUtf8(job)) << true;
    }
    QTest::newRow("no money") << withMoney(QStringLiteral("0$")) << true;
    QTest::newRow("most money") << withMoney(QStringLiteral("2147483647$")) << true;
    QTest::newRow("debt") << withMoney(QStringLiteral("-10$")) << true;
    QTest::newRow("most in the bank") << withText(&PlayerState::setBank, QStringLiteral("2147483647")) << true;
    QTest::newRow("a hundred years on") << withText(&PlayerState::setDateTime, QStringLiteral("00:00:00 01.01.107")) << true;

    // What no game writes is refused.
    const QByteArray newGame = save(PlayerState());
    QByteArray noise(6040, '\0');
    QRandomGenerator generator(11);
    for (char& byte : noise)
        byte = static_cast<char>(generator.bounded(256));
    QTest::newRow("random bytes") << noise << false;
    QTest::newRow("another key") << enciphered(SaveRecord::fromState(played).toBytes(), QStringLiteral("another-key-1234!")) << false;
    QTest::newRow("plain record") << SaveRecord::fromState(played).toBytes() << false;
    QTest::newRow("a flag neither 0 nor -1") << flipped(newGame, 2, 0x01) << false;
    QTest::newRow("the last flag's high byte") << flipped(newGame, 35, 0x40) << false;
    QTest::newRow("a letter in the money") << flipped(newGame, 36, 0x40) << false;
    QTest::newRow("money without its $") << flipped(newGame, 39, 0x04) << false;
    QTest::newRow("a letter in the bank") << flipped(newGame, 1036, 0x40) << false;
    QTest::newRow("a level without its digit") << flipped(newGame, 2044, 0x40) << false;
    QTest::newRow("a NUL in the mood's padding") << flipped(newGame, 3999, 0x20) << false;
    QTest::newRow("a control byte in the job") << flipped(newGame, 4036, 0x20) << false;
    QTest::newRow("the undefined byte 0x98 in the job") << withText(&PlayerState::setJob, QString(QChar(0x98))) << false;
    QTest::newRow("an ellipsis in the date-time") << withText(&PlayerState::setDateTime, QStringLiteral("…")) << false;
    // clang-format on
}

// Opening reads the record whatever it holds; whether some game could have written it
// decides whether the game opens it.
void tst_SaveFile::onlyRecordsAGameWritesOpen()
{
    QFETCH(QByteArray, onDisk);
    QFETCH(bool, opens);
    // A shorter row would yield no record at all, so full size is required here to leave the
    // decision to isWrittenByGame.
    QCOMPARE(onDisk.size(), 6040);
    writeAll(m_path, onDisk);
    clsRC4 cipher;
    const std::optional<SaveRecord> record = readSaveFile(m_path, cipher);
    QVERIFY(record);
    QCOMPARE(record->isWrittenByGame(), opens);
    QCOMPARE(readAll(m_path), onDisk);
}

void tst_SaveFile::noRecordWithoutAFile()
{
    clsRC4 cipher;
    QVERIFY(!readSaveFile(m_path, cipher));
    // Looking for a save must not create one: an open mode that makes missing files would leave an
    // empty one here.
    QVERIFY(!QFileInfo::exists(m_path));
    // Now a folder has the save's name, so the path exists but can't be read as a file.
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("Вася.kns")));
    QVERIFY(!readSaveFile(m_path, cipher));
    QVERIFY(QFileInfo(m_path).isDir());
}

void tst_SaveFile::longFileIsDecipheredInOnePass()
{
    PlayerState state;
    playFarAlong(state);
    writeAll(m_path, enciphered(SaveRecord::fromState(state).toBytes() + "more", SaveKeys::saveKey()));
    clsRC4 cipher;
    const std::optional<SaveRecord> record = readSaveFile(m_path, cipher);
    QVERIFY(record);
    QCOMPARE(record->toBytes(), SaveRecord::fromState(state).toBytes());
}

// The caller's cipher is passed in and rekeyed by both functions. Each must leave it holding the
// dummy key rather than the save key, also when there is no file to read.
void tst_SaveFile::cipherEndsWithTheDummyKey()
{
    clsRC4 reference;
    reference.Key(SaveKeys::dummyKey());
    const QByteArray dummyStream = streamOf(reference);

    clsRC4 cipher;
    QVERIFY(writeSaveFile(m_path, SaveRecord::fromState(PlayerState()), cipher).isWritten());
    QCOMPARE(streamOf(cipher), dummyStream);
    // Another key is set before each further call; otherwise the dummy key left by the call before
    // would satisfy the check.
    cipher.Key(QStringLiteral("something else"));
    QVERIFY(readSaveFile(m_path, cipher));
    QCOMPARE(streamOf(cipher), dummyStream);
    cipher.Key(QStringLiteral("something else"));
    QVERIFY(!readSaveFile(m_dir->filePath(QStringLiteral("missing.kns")), cipher));
    QCOMPARE(streamOf(cipher), dummyStream);
}

// Timers run after the click; by then the enciphered record is already in place.
void tst_SaveFile::eventsRunOnceTheSaveIsOnDisk()
{
    PlayerState game;
    playFarAlong(game);
    const SaveRecord record = SaveRecord::fromState(game);
    QByteArray seen;
    QMetaObject::invokeMethod(
        this, [&] { seen = readAll(m_path); }, Qt::QueuedConnection);
    clsRC4 cipher;
    QVERIFY(writeSaveFile(m_path, record, cipher).isWritten());
    QCOMPARE(seen, enciphered(record.toBytes(), SaveKeys::saveKey()));
}

void tst_SaveFile::saveAfterTheFileWasRemoved()
{
    PlayerState game;
    playFarAlong(game);
    clsRC4 cipher;
    QVERIFY(writeSaveFile(m_path, SaveRecord::fromState(game), cipher).isWritten());
    QVERIFY(QFile::remove(m_path));
    QVERIFY(writeSaveFile(m_path, SaveRecord::fromState(game), cipher).isWritten());
    QCOMPARE(QFileInfo(m_path).size(), 6040);
}

void tst_SaveFile::saveWhereNoFileCanBeCreated_data()
{
    QTest::addColumn<QString>("save");
    QTest::addColumn<bool>("folderInTheWay");
    QTest::addColumn<QString>("failure");
    QTest::addColumn<QString>("left");
    // clang-format off
    QTest::newRow("a plain file for a folder") << QStringLiteral("plain file/Вася.kns") << false << GameTexts::noGameFolder << QStringLiteral("plain file");
    QTest::newRow("a folder that is gone") << QStringLiteral("gone/Вася.kns") << false << GameTexts::noGameFolder << QStringLiteral("plain file");
    QTest::newRow("a folder in the file's place") << QStringLiteral("Вася.kns") << true << GameTexts::folderInThePlace << QStringLiteral("Вася.kns");
    // clang-format on
}

// The player reads why in Russian, whatever the system's language, and nothing in the
// game folder changes: no file beside the one in the way, and that one as it was.
void tst_SaveFile::saveWhereNoFileCanBeCreated()
{
    QFETCH(QString, save);
    QFETCH(bool, folderInTheWay);
    QFETCH(QString, failure);
    QFETCH(QString, left);
    const QString plainFile = m_dir->filePath(QStringLiteral("plain file"));
    const QString path = m_dir->filePath(save);
    if (folderInTheWay)
        QVERIFY(QDir(m_dir->path()).mkdir(save));
    else
        writeAll(plainFile, "x");
    clsRC4 cipher;
    const SaveResult result = writeSaveFile(path, SaveRecord::fromState(PlayerState()), cipher);
    QVERIFY(!result.isWritten());
    QCOMPARE(result.failure(), failure);
    QCOMPARE(QFileInfo(path).isDir(), folderInTheWay);
    QCOMPARE(QFileInfo::exists(path), folderInTheWay);
    if (!folderInTheWay)
        QCOMPARE(readAll(plainFile), QByteArray("x"));
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList{left});
}

void tst_SaveFile::saveWithPermissions_data()
{
    QTest::addColumn<bool>("folderWritable");
    QTest::addColumn<QString>("failure");
    QTest::newRow("read-only save in a writable folder") << true << QString();
    QTest::newRow("folder not writable") << false << GameTexts::folderNotWritable;
}

// A save replaces the old file whole, also a read-only one, as long as the folder takes
// a new file; where it does not, the old save stays as it was.
void tst_SaveFile::saveWithPermissions()
{
    QFETCH(bool, folderWritable);
    QFETCH(QString, failure);
#ifndef Q_OS_UNIX
    if (!folderWritable)
        QSKIP("Windows cannot make a folder that the player may not write to");
#endif
    QVERIFY(QFile::setPermissions(m_dir->path(), QFile::permissions(m_dir->path()) | QFileDevice::ExeOther));
    PlayerState old;
    PlayerState played;
    playFarAlong(played);
    const QByteArray oldSave = enciphered(SaveRecord::fromState(old).toBytes(), SaveKeys::saveKey());
    const QString folder = m_dir->filePath(QStringLiteral("game"));
    QVERIFY(QDir().mkdir(folder));
    const QString path = QDir(folder).filePath(QStringLiteral("Вася.kns"));
    writeAll(path, oldSave);
    QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    letPlayerWrite(folder, folderWritable);

    QCOMPARE(saveAsPlayer(path, SaveRecord::fromState(played)), failure);
    letPlayerWrite(folder, true);
    QCOMPARE(readAll(path),
             failure.isEmpty() ? enciphered(SaveRecord::fromState(played).toBytes(), SaveKeys::saveKey()) : oldSave);
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("Вася.kns")});
}

void tst_SaveFile::saveWhileAnotherProgramHoldsTheFile_data()
{
    QTest::addColumn<bool>("othersRead");
    QTest::addColumn<bool>("othersWrite");
    QTest::newRow("shared with nobody") << false << false;
    QTest::newRow("others may read") << true << false;
    QTest::newRow("others may read and write") << true << true;
}

// An antivirus or a backup tool holds the save open for a moment: the save fails with
// a text that tells the player to try again, not to go and change the folder's rights,
// and the old save stays as it was. Once the other program lets go, saving works.
void tst_SaveFile::saveWhileAnotherProgramHoldsTheFile()
{
    QFETCH(bool, othersRead);
    QFETCH(bool, othersWrite);
#ifdef Q_OS_WIN
    PlayerState old;
    PlayerState played;
    playFarAlong(played);
    const QByteArray oldSave = enciphered(SaveRecord::fromState(old).toBytes(), SaveKeys::saveKey());
    writeAll(m_path, oldSave);
    // Sharing is a matter of handles, not of processes: a handle of this test holds the
    // file as another program's would.
    const DWORD sharing = (othersRead ? FILE_SHARE_READ : 0) | (othersWrite ? FILE_SHARE_WRITE : 0);
    const HANDLE holder = CreateFileW(reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(m_path).utf16()),
                                      GENERIC_READ, sharing, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    QVERIFY(holder != INVALID_HANDLE_VALUE);
    clsRC4 cipher;
    const SaveResult held = writeSaveFile(m_path, SaveRecord::fromState(played), cipher);
    CloseHandle(holder);
    QVERIFY(!held.isWritten());
    QCOMPARE(held.failure(), GameTexts::fileBusy);
    QCOMPARE(readAll(m_path), oldSave);
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{QStringLiteral("Вася.kns")});

    QVERIFY(writeSaveFile(m_path, SaveRecord::fromState(played), cipher).isWritten());
    QCOMPARE(readAll(m_path), enciphered(SaveRecord::fromState(played).toBytes(), SaveKeys::saveKey()));
#else
    Q_UNUSED(othersRead);
    Q_UNUSED(othersWrite);
    QSKIP("only Windows lets a program keep others out of a file it holds open");
#endif
}

void tst_SaveFile::saveGetsTheModeOfANewFile_data()
{
    QTest::addColumn<int>("umask");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("overAnOldSave");
    QTest::newRow("umask 022") << 0022 << 0644 << false;
    QTest::newRow("umask 002, shared with the group") << 0002 << 0664 << false;
    QTest::newRow("umask 027") << 0027 << 0640 << false;
    QTest::newRow("umask 0") << 0 << 0666 << false;
    QTest::newRow("umask 077") << 0077 << 0600 << false;
    QTest::newRow("umask 022, over a read-only save") << 0022 << 0644 << true;
    QTest::newRow("umask 002, over a save of mode 0600") << 0002 << 0664 << true;
}

// A save is a file the player makes, so it gets the mode any new file of the player gets
// (0666 without the umask's bits), readable by the others the player lets read, also
// where the save it replaces had another mode.
void tst_SaveFile::saveGetsTheModeOfANewFile()
{
#ifndef Q_OS_UNIX
    QSKIP("Windows has no file modes");
#else
    QFETCH(int, umask);
    QFETCH(int, mode);
    QFETCH(bool, overAnOldSave);
    if (overAnOldSave) {
        writeAll(m_path, enciphered(SaveRecord::fromState(PlayerState()).toBytes(), SaveKeys::saveKey()));
        QVERIFY(::chmod(QFile::encodeName(m_path).constData(), mode == 0644 ? 0444 : 0600) == 0);
    }
    const mode_t before = ::umask(mode_t(umask));
    PlayerState played;
    playFarAlong(played);
    clsRC4 cipher;
    const SaveResult result = writeSaveFile(m_path, SaveRecord::fromState(played), cipher);
    ::umask(before);
    QVERIFY(result.isWritten());
    struct stat saved {};
    QCOMPARE(::stat(QFile::encodeName(m_path).constData(), &saved), 0);
    QCOMPARE(int(saved.st_mode & 07777), mode);
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("Вася.kns")});
#endif
}

void tst_SaveFile::deleting_data()
{
    QTest::addColumn<bool>("trashAvailable");
    QTest::newRow("into the trash") << true;
    QTest::newRow("no trash: deleted") << false;
}

// The save leaves the game folder either way; where the desktop has a trash it lands
// there whole, with a note of where it came from, so a game deleted by mistake can be
// put back.
void tst_SaveFile::deleting()
{
    QFETCH(bool, trashAvailable);
#ifdef Q_OS_WIN
    QSKIP("the Recycle Bin is the system's own; a test would fill the player's");
#endif
    PrivateTrash trash;
    QVERIFY(trash.isValid());
    // Nothing of the save may turn up in the folder the game was started from either.
    const QString started = QDir::currentPath();
    QVERIFY(QDir::setCurrent(trash.homeFolder()));
    const auto back = qScopeGuard([&started] { QDir::setCurrent(started); });
    if (!trashAvailable) {
        // Below a plain file no trash folder can be made, not even by root.
        QVERIFY(QDir(trash.dataFolder()).removeRecursively());
        writeAll(trash.dataFolder(), "not a folder");
    }
    clsRC4 cipher;
    QVERIFY(writeSaveFile(m_path, SaveRecord::fromState(PlayerState()), cipher).isWritten());
    const QByteArray saved = readAll(m_path);
    QVERIFY(deleteSaveFile(m_path));
    QVERIFY(!QFileInfo::exists(m_path));
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
    if (trashAvailable) {
        QCOMPARE(trash.files(), QStringList{QStringLiteral("Вася.kns")});
        QCOMPARE(readAll(trash.dataFolder() + QStringLiteral("/Trash/files/Вася.kns")), saved);
        const QByteArray note = readAll(trash.dataFolder() + QStringLiteral("/Trash/info/Вася.kns.trashinfo"));
        QVERIFY2(note.contains("Path="), note.constData());
    } else {
        QCOMPARE(QDir(trash.homeFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList({QStringLiteral("data")}));
    }
    QVERIFY(!deleteSaveFile(m_path));
}

// This main creates a QCoreApplication without a GUI, which the queued call in
// eventsRunOnceTheSaveIsOnDisk needs to be delivered.
QTEST_GUILESS_MAIN(tst_SaveFile)
#include "tst_save_file.moc"
