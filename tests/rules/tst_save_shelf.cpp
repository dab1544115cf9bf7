#include "saves/game_lock.h"
#include "saves/rc4.h"
#include "saves/save_file.h"
#include "saves/save_keys.h"
#include "saves/save_record.h"
#include "saves/save_shelf.h"
#include "shell/player_state.h"
#include "support/save_fixture.h"

#include <QDir>
#include <QFileInfo>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// The start window's shelf without the window: for a name typed or a game picked, the
// one answer (refused with the player's text, a question first, or ready with the lock),
// and what each answer leaves on disk. The window's side (the questions asked, the
// messages shown) is met in tst_start_window.
Q_DECLARE_METATYPE(ShelfAnswer::Kind)

namespace {

const QString kFolderText = QStringLiteral("Под этим именем в папке игры лежит папка, а не игра!");
const QString kOtherCopyText = QStringLiteral("Эта игра уже открыта в другой копии KERNOVA!");
const QString kUnreadableText = QStringLiteral(
    "Эту игру не удаётся прочитать: файл повреждён или записан другой версией игры.");

// A career as a save keeps it, enciphered as the game writes it or under another key.
QByteArray savedCareer(const QString& key)
{
    PlayerState state;
    state.setMoney(QStringLiteral("1234$"));
    return enciphered(SaveRecord::fromState(state).toBytes(), key);
}

// A lock left by a copy on another computer, as GameLock writes one there.
QByteArray otherComputersLock()
{
    return QByteArrayLiteral("4242\nkernova\n") + QStringLiteral("ноутбук-саши").toUtf8()
           + QByteArrayLiteral("\n0123456789abcdef0123456789abcdef\na-boot-of-that-computer\n");
}

}  // namespace

class tst_SaveShelf : public QObject {
    Q_OBJECT

private slots:
    void init();
    void create_data();
    void create();
    void load_data();
    void load();
    void heldByAnotherCopy_data();
    void heldByAnotherCopy();
    void openOnAnotherComputer_data();
    void openOnAnotherComputer();

private:
    // Puts `what` at `path`: nothing, an empty file, a saved career, a folder, ….
    void place(const QString& path, const QString& what);
    // Whether a copy other than the answer's holder could open the game now.
    static bool lockIsFree(const QString& path);

    std::unique_ptr<QTemporaryDir> m_dir;
};

void tst_SaveShelf::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void tst_SaveShelf::place(const QString& path, const QString& what)
{
    if (what == QLatin1String("folder"))
        QVERIFY(QDir().mkdir(path));
    else if (what == QLatin1String("empty"))
        writeAll(path, QByteArray());
    else if (what == QLatin1String("career"))
        writeAll(path, savedCareer(SaveKeys::saveKey()));
    else if (what == QLatin1String("another key"))
        writeAll(path, savedCareer(QStringLiteral("not the save key")));
    else if (what == QLatin1String("short"))
        writeAll(path, savedCareer(SaveKeys::saveKey()).left(100));
    else
        QCOMPARE(what, QStringLiteral("nothing"));
}

bool tst_SaveShelf::lockIsFree(const QString& path)
{
    return GameLock(path).take() == GameLock::Claim::Taken;
}

void tst_SaveShelf::create_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("onDisk");
    QTest::addColumn<bool>("listed");
    QTest::addColumn<ShelfAnswer::Kind>("kind");
    QTest::addColumn<QString>("text");
    using Kind = ShelfAnswer::Kind;
    const QString badName = QStringLiteral("Такое имя для игры не подходит!");
    // clang-format off
    QTest::newRow("a new name")                  << "Хакер"      << "nothing" << false << Kind::Ready      << QString();
    QTest::newRow("an empty save of that name")  << "Хакер"      << "empty"   << false << Kind::Ready      << QString();
    QTest::newRow("listed, its save empty")      << "Хакер"      << "empty"   << true  << Kind::AskReplace << QString();
    QTest::newRow("listed, its save gone since") << "Хакер"      << "nothing" << true  << Kind::AskReplace << QString();
    QTest::newRow("saved since the listing")     << "Хакер"      << "career"  << false << Kind::AskReplace << QString();
    QTest::newRow("a folder of that name")       << "Хакер"      << "folder"  << false << Kind::Refused    << kFolderText;
    QTest::newRow("a path, not a name")          << "игры/Хакер" << "nothing" << false << Kind::Refused    << badName;
    QTest::newRow("the folder above")            << ".."         << "nothing" << false << Kind::Refused    << badName;
    // clang-format on
}

// A name takes its game only when the player would lose nothing; a save that holds a
// career, or one the lists show, is emptied only once the player agrees (confirm).
void tst_SaveShelf::create()
{
    QFETCH(QString, name);
    QFETCH(QString, onDisk);
    QFETCH(bool, listed);
    QFETCH(ShelfAnswer::Kind, kind);
    QFETCH(QString, text);
    const QString path = m_dir->filePath(name + QStringLiteral(".kns"));
    place(path, onDisk);
    const QByteArray before = readAll(path);
    const SaveShelf shelf(m_dir->path());

    ShelfAnswer answer = shelf.create(name, listed);
    QCOMPARE(answer.kind, kind);
    QCOMPARE(answer.text, text);
    if (kind == ShelfAnswer::Kind::Refused) {
        QVERIFY(!answer.lock);
        QCOMPARE(readAll(path), before);
        QVERIFY(!QFileInfo(path).isFile() || lockIsFree(path));
        return;
    }
    QCOMPARE(answer.path, path);
    QVERIFY(!lockIsFree(path));
    if (kind == ShelfAnswer::Kind::AskReplace) {
        QCOMPARE(readAll(path), before);
        answer = shelf.confirm(answer);
        QCOMPARE(answer.kind, ShelfAnswer::Kind::Ready);
        QCOMPARE(answer.path, path);
        QVERIFY(!lockIsFree(path));
    }
    QVERIFY(QFileInfo(path).isFile());
    QCOMPARE(QFileInfo(path).size(), 0);
}

void tst_SaveShelf::load_data()
{
    QTest::addColumn<QString>("onDisk");
    QTest::addColumn<ShelfAnswer::Kind>("kind");
    QTest::addColumn<QString>("text");
    using Kind = ShelfAnswer::Kind;
    QTest::newRow("a saved career") << "career" << Kind::Ready << QString();
    QTest::newRow("an empty save, a new game") << "empty" << Kind::Ready << QString();
    QTest::newRow("a save cut short") << "short" << Kind::Refused << kUnreadableText;
    QTest::newRow("a save under another key") << "another key" << Kind::Refused << kUnreadableText;
    QTest::newRow("a folder in its place") << "folder" << Kind::Refused << kFolderText;
}

// A picked game opens only when this build reads it as the game wrote it, or it is empty;
// loading never changes the file.
void tst_SaveShelf::load()
{
    QFETCH(QString, onDisk);
    QFETCH(ShelfAnswer::Kind, kind);
    QFETCH(QString, text);
    const QString path = m_dir->filePath(QStringLiteral("Хакер.kns"));
    place(path, onDisk);
    const QByteArray before = readAll(path);

    const ShelfAnswer answer = SaveShelf(m_dir->path()).load(path);
    QCOMPARE(answer.kind, kind);
    QCOMPARE(answer.text, text);
    QCOMPARE(readAll(path), before);
    if (kind == ShelfAnswer::Kind::Ready) {
        QCOMPARE(answer.path, path);
        QVERIFY(!lockIsFree(path));
    } else {
        QVERIFY(!answer.lock);
        QVERIFY(!QFileInfo(path).isFile() || lockIsFree(path));
    }
}

void tst_SaveShelf::heldByAnotherCopy_data()
{
    QTest::addColumn<bool>("creating");
    QTest::newRow("a new game of its name") << true;
    QTest::newRow("the game picked") << false;
}

// A game another copy has open is refused, its save untouched, whatever the player does.
void tst_SaveShelf::heldByAnotherCopy()
{
    QFETCH(bool, creating);
    const QString path = m_dir->filePath(QStringLiteral("Хакер.kns"));
    place(path, QStringLiteral("career"));
    GameLock other(path);
    QCOMPARE(other.take(), GameLock::Claim::Taken);
    const SaveShelf shelf(m_dir->path());

    const ShelfAnswer answer = creating ? shelf.create(QStringLiteral("Хакер"), false) : shelf.load(path);
    QCOMPARE(answer.kind, ShelfAnswer::Kind::Refused);
    QCOMPARE(answer.text, kOtherCopyText);
    QCOMPARE(readAll(path), savedCareer(SaveKeys::saveKey()));
}

void tst_SaveShelf::openOnAnotherComputer_data()
{
    QTest::addColumn<bool>("creating");
    QTest::addColumn<bool>("takenMeanwhile");
    QTest::addColumn<ShelfAnswer::Kind>("afterYes");
    QTest::newRow("new game, then the replace question") << true << false << ShelfAnswer::Kind::AskReplace;
    QTest::newRow("picked game, ready") << false << false << ShelfAnswer::Kind::Ready;
    QTest::newRow("new game, another copy was quicker") << true << true << ShelfAnswer::Kind::Refused;
    QTest::newRow("picked game, another copy was quicker") << false << true << ShelfAnswer::Kind::Refused;
}

// A lock from another computer is the player's to break: the shelf asks, naming that
// computer, and goes on where it stopped once the player says yes.
void tst_SaveShelf::openOnAnotherComputer()
{
    QFETCH(bool, creating);
    QFETCH(bool, takenMeanwhile);
    QFETCH(ShelfAnswer::Kind, afterYes);
    const QString path = m_dir->filePath(QStringLiteral("Хакер.kns"));
    place(path, QStringLiteral("career"));
    writeAll(path + QStringLiteral(".lock"), otherComputersLock());
    const SaveShelf shelf(m_dir->path());

    const ShelfAnswer asked = creating ? shelf.create(QStringLiteral("Хакер"), false) : shelf.load(path);
    QCOMPARE(asked.kind, ShelfAnswer::Kind::AskTakeOver);
    QCOMPARE(asked.holder, QStringLiteral("ноутбук-саши"));
    QCOMPARE(readAll(path + QStringLiteral(".lock")), otherComputersLock());

    GameLock quicker(path);
    if (takenMeanwhile) {
        QCOMPARE(quicker.take(), GameLock::Claim::HeldOnAnotherComputer);
        QVERIFY(quicker.takeOver());
    }
    const ShelfAnswer answer = shelf.confirm(asked);
    QCOMPARE(answer.kind, afterYes);
    QCOMPARE(answer.text, takenMeanwhile ? kOtherCopyText : QString());
    QCOMPARE(readAll(path), savedCareer(SaveKeys::saveKey()));
    if (!takenMeanwhile)
        QVERIFY(!lockIsFree(path));
}

QTEST_APPLESS_MAIN(tst_SaveShelf)
#include "tst_save_shelf.moc"
