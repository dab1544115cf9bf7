/*
 * Plays a player's actions against the start window, using real widgets and real save files, and
 * checks what comes of them: list entries, messages, open windows, the player's state and the
 * bytes on disk. Tests build a GameFixture, put files into its folder, open the window through
 * start(), act, and then compare. Files the first listing should show must exist before start(),
 * and the answers to a modal question must be queued in a ModalPlayer before the press that raises
 * it. Windows are counted by name, so cleanup() has to remove them between rows.
 */
#include "game_player.h"

#include "app/game_flow.h"
#include "app/start_window.h"
#include "app/toolkit_translation.h"
#include "controls/button.h"
#include "economy/owned_items.h"
#include "saves/rc4.h"
#include "saves/save_file.h"
#include "support/game_texts.h"
#include "ui/modal_player.h"

#include <QAbstractButton>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTest>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

// Qt Test runs the private slots in the order declared here. A slot with a partner ending in _data
// runs once per row that the partner adds, and the row's values are read back with QFETCH under
// the same column names and types.
class tst_StartWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void emptyFolder();
    void namesInOrderWhateverTheirCase_data();
    void namesInOrderWhateverTheirCase();
    void mazafakaIsPreselectedInAnyCase_data();
    void mazafakaIsPreselectedInAnyCase();
    void nameBoxMatchesIgnoringCase_data();
    void nameBoxMatchesIgnoringCase();
    void replacingAsks_data();
    void replacingAsks();
    void createOnAnExistingName_data();
    void createOnAnExistingName();
    void listsKeepTheirSelection_data();
    void listsKeepTheirSelection();
    void enterAsksOnce_data();
    void enterAsksOnce();
    void createAsksWheneverTheSaveHoldsData_data();
    void createAsksWheneverTheSaveHoldsData();
    void anotherCopyHasTheGameOpen_data();
    void anotherCopyHasTheGameOpen();
    void anotherComputerHasTheGameOpen_data();
    void anotherComputerHasTheGameOpen();
    void severalMatchesSelectTheLast_data();
    void severalMatchesSelectTheLast();
    void refusedNames_data();
    void refusedNames();
    void namesWindowsCannotHold_data();
    void namesWindowsCannotHold();
    void savedGameKeepsItsFilesSpelling_data();
    void savedGameKeepsItsFilesSpelling();
    void loadOpensTheSelectedGame();
    void loadWhileAnotherProgramHoldsTheSave();
    void keysAndDoubleClickDoWhatTheButtonsDo_data();
    void keysAndDoubleClickDoWhatTheButtonsDo();
    void relistsAfterLeavingAGame();
    void relistsWhenActivated();
    void activationKeepsThePlayersSelection();
    void decorativeTexts_data();
    void decorativeTexts();
    void subtitleAtTopUnderTheTitleAndAtBottom();

private:
    static QList<QLabel*> labelsShowing(QWidget* window, const QString& text);
    static void touch(GameFixture& game, const QString& fileName, const QByteArray& content = {});
    static StartWindow* start(GameFixture& game);
    static QStringList entries(const QListWidget* list);
};

namespace {

// What a player's hand does to a list box; Beside clicks the blank area under the
// entries, OtherEntry clicks the entry after the selected one.
enum class ListGesture { Beside, CtrlClick, CtrlSpace, OtherEntry };

// Needs an entry selected beforehand, since the gestures are relative to the selection. A failed
// QVERIFY records the failure but returns from this helper only, so the calling test still goes on
// to its own checks.
void play(QListWidget* list, ListGesture gesture)
{
    QWidget* viewport = list->viewport();
    // value(0) gives a null pointer for an empty selection, which the next check reports; first()
    // on an empty list would not be allowed.
    const QListWidgetItem* selected = list->selectedItems().value(0);
    QVERIFY(selected);
    switch (gesture) {
    case ListGesture::Beside: {
        // The click must land on blank space. The check keeps the last entry more than 10 pixels
        // off the lower edge: in a viewport 100 pixels high its bottom is at most 89, and the
        // click goes to 95. Were the list full, the click would hit an entry and test something
        // else.
        const QRect last = list->visualItemRect(list->item(list->count() - 1));
        QVERIFY(last.bottom() + 10 < viewport->height());
        QTest::mouseClick(viewport, Qt::LeftButton, {}, QPoint(last.center().x(), viewport->height() - 5));
        break;
    }
    case ListGesture::CtrlClick:
        QTest::mouseClick(viewport, Qt::LeftButton, Qt::ControlModifier, list->visualItemRect(selected).center());
        break;
    case ListGesture::CtrlSpace:
        // Keys go to the list itself, while mouse clicks go to its viewport. The list takes the
        // focus first, as it would have it when a player uses the keyboard.
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Space, Qt::ControlModifier);
        break;
    case ListGesture::OtherEntry: {
        // The modulo wraps from the last entry to the first: with two entries, row 0 leads to 1
        // and row 1 leads to 0. With a single entry it would come back to the selected one, so the
        // list needs at least two.
        const QListWidgetItem* other = list->item((list->row(selected) + 1) % list->count());
        QTest::mouseClick(viewport, Qt::LeftButton, {}, list->visualItemRect(other).center());
        break;
    }
    }
}

// A real save of a game in the middle of its career, as "Сохранить игру" writes it.
QByteArray writeRealSave(const QString& path)
{
    // These values differ from a new game's 100$, no software and mission 0, so tests can tell a
    // loaded career from a fresh one. The bytes are read back from disk for later comparison; an
    // empty array means that writing or reading failed.
    PlayerState played;
    played.setMoney(QStringLiteral("2710$"));
    played.setSoftOwned(SoftItem::InternetExplorer, true);
    played.setLastMission(103);
    clsRC4 cipher;
    if (!writeSaveFile(path, SaveRecord::fromState(played), cipher).isWritten())
        return {};
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Sets the time a file was last written to `time`, also while another process holds it
// open for writing. On Windows such a holder lets others only read the file, and a
// writer's QFile is refused; a handle that asks for nothing but the right to change the
// file's times is not subject to that sharing.
bool setModificationTime(const QString& path, const QDateTime& time)
{
#ifdef Q_OS_WIN
    // OPEN_EXISTING makes a missing file an error instead of creating it. The sharing flags allow
    // whatever access other holders already have, without which the open would fail beside them.
    const HANDLE handle = CreateFileW(reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(path).utf16()),
                                      FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return false;
    // FILETIME counts 100 ns steps from 1601-01-01 UTC.
    const qint64 since1601 = QDateTime(QDate(1601, 1, 1), QTime(0, 0), Qt::UTC).msecsTo(time) * 10000;
    // The 64-bit count is split into two 32-bit halves. A time 500 seconds after the start of 1601
    // is 500000 ms, times 10000 gives 5000000000 steps: the high half is 1 and the low half
    // 705032704.
    FILETIME written;
    written.dwLowDateTime = DWORD(since1601 & 0xffffffff);
    written.dwHighDateTime = DWORD(since1601 >> 32);
    // The null pointers leave the creation and last access times as they are. The result is kept
    // in a variable so that the handle is closed on failure too.
    const bool set = SetFileTime(handle, nullptr, nullptr, &written);
    CloseHandle(handle);
    return set;
#else
    // ExistingOnly keeps a wrong path from creating a file, and ReadWrite does not truncate, so
    // the content stays. setFileTime() works only on an open file.
    QFile file(path);
    return file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly)
           && file.setFileTime(time, QFileDevice::FileModificationTime);
#endif
}

}  // namespace

// Makes the enum usable as a test data column and in QFETCH. The macro specializes a Qt template,
// so it has to stand at global scope, outside the unnamed namespace, and ahead of the first use as
// a column.
Q_DECLARE_METATYPE(ListGesture)

void tst_StartWindow::initTestCase()
{
    // Runs once before the first test. When a check in initTestCase() fails, Qt Test runs none of
    // the test functions.
    QVERIFY(installToolkitTranslation());
}

// Runs after each row, also when the row failed or was skipped. A window left over would spoil the
// next row's counts: a test expecting one "frmGame" would find two.
void tst_StartWindow::cleanup()
{
    deleteAllWindows();
}

// Creates the file or replaces what it held, since WriteOnly truncates. With the default content
// the file is zero bytes long: listed as a game, but holding nothing that could be lost. The bytes
// reach the disk when the QFile is destroyed on return.
void tst_StartWindow::touch(GameFixture& game, const QString& fileName, const QByteArray& content)
{
    QFile file(game.path(fileName));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// The window works on the fixture's own context, which is why tests can read the outcome of a
// press from game.state.
StartWindow* tst_StartWindow::start(GameFixture& game)
{
    return GameFlow::showStart(game.context);
}

// Gives the entries in the order shown, without ".kns", so comparing the result checks the order
// as well as the names.
QStringList tst_StartWindow::entries(const QListWidget* list)
{
    QStringList names;
    for (int row = 0; row < list->count(); ++row)
        names << list->item(row)->text();
    return names;
}

// Two presses in a row: loading with nothing selected must do nothing, then creating must work
// with the name the box comes up with.
void tst_StartWindow::emptyFolder()
{
    GameFixture game;
    // A file that is only the suffix would give a game with an empty name, so neither list may
    // show it.
    touch(game, QStringLiteral(".kns"));
    StartWindow* window = start(game);
    auto* list1 = savedGamesList(window);
    auto* list2 = existingGamesList(window);
    QVERIFY(entries(list1).isEmpty());
    QVERIFY(entries(list2).isEmpty());
    // The application has a focus widget only while one of its windows is active, which a test run
    // cannot count on. The fallback asks the window which child would get the focus.
    QCOMPARE(QApplication::focusWidget() ? QApplication::focusWidget() : window->focusWidget(), list2);

    loadButton(window)->press();
    QVERIFY(windowsNamed(QStringLiteral("frmGame")).isEmpty());

    // The name box is untouched, so the game is called "Mazafaka". Its file must appear at once,
    // with zero bytes, not at the first save. No file of that name existed, so no answer to a
    // question is prepared.
    newGameButton(window)->press();
    QVERIFY(QFile::exists(game.path(QStringLiteral("Mazafaka.kns"))));
    QCOMPARE(QFileInfo(game.path(QStringLiteral("Mazafaka.kns"))).size(), 0);
    QCOMPARE(windowsNamed(QStringLiteral("frmGame")).size(), 1);
    QCOMPARE(game.state.name(), QStringLiteral("Mazafaka"));
}

void tst_StartWindow::namesInOrderWhateverTheirCase_data()
{
    // clang-format off
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("listed");
    // Sorted by name as a player reads names: a capital letter sorts with its small one.
    QTest::newRow("latin") << QStringList{"delta.kns", "Charlie.kns", "beta.kns", "Alpha.kns"} << QStringList{"Alpha", "beta", "Charlie", "delta"};
    // Sorting by character code would put the capitals first: Борис, Галя, алла, вика. The
    // expected order ignores case.
    QTest::newRow("cyrillic") << QStringList{"Галя.kns", "вика.kns", "Борис.kns", "алла.kns"} << QStringList{"алла", "Борис", "вика", "Галя"};
    // The names differ first in their third letter, so c, d, e decides. By character code "ABd"
    // would lead, because its second letter is a capital.
    QTest::newRow("capitals inside a name") << QStringList{"abe.kns", "ABd.kns", "abC.kns"} << QStringList{"abC", "ABd", "abe"};
    // clang-format on
}

// The files are made in an order other than the expected one, so a listing that merely kept the
// order of creation would fail. Both lists have to agree.
void tst_StartWindow::namesInOrderWhateverTheirCase()
{
    QFETCH(QStringList, files);
    QFETCH(QStringList, listed);
    GameFixture game;
    for (const QString& fileName : files)
        touch(game, fileName);
    StartWindow* window = start(game);
    auto* list1 = savedGamesList(window);
    QCOMPARE(entries(list1), listed);
    QCOMPARE(entries(existingGamesList(window)), listed);
}

void tst_StartWindow::mazafakaIsPreselectedInAnyCase_data()
{
    // clang-format off
    QTest::addColumn<QString>("fileName");
    QTest::newRow("lower") << "mazafaka.kns";
    QTest::newRow("upper") << "MAZAFAKA.kns";
    // clang-format on
}

// The two lists choose by different rules: the first takes its first entry, the second the entry
// equal to the name box, ignoring case. "Alpha" sorts ahead of the other name so that the two
// choices differ.
void tst_StartWindow::mazafakaIsPreselectedInAnyCase()
{
    QFETCH(QString, fileName);
    GameFixture game;
    touch(game, QStringLiteral("Alpha.kns"));
    touch(game, fileName, "kept");
    StartWindow* window = start(game);
    auto* list1 = savedGamesList(window);
    auto* list2 = existingGamesList(window);
    // chopped(4) takes off ".kns", so "MAZAFAKA.kns" must be listed as "MAZAFAKA": the entry keeps
    // the file's spelling rather than that of the name box.
    QCOMPARE(entries(list1), QStringList({QStringLiteral("Alpha"), fileName.chopped(4)}));
    QCOMPARE(list1->currentRow(), 0);
    QCOMPARE(list2->selectedItems().size(), 1);
    QCOMPARE(list2->selectedItems().first()->text(), fileName.chopped(4));
}

void tst_StartWindow::nameBoxMatchesIgnoringCase_data()
{
    // clang-format off
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("selected");
    QTest::newRow("capitals") << "MAZAFAKA" << "Mazafaka";
    QTest::newRow("cyrillic") << "ХАКЕР" << "хакер";
    // The window comes up with "Mazafaka" selected, so this row shows that a name without a match
    // takes an existing selection away.
    QTest::newRow("no match clears") << "Никто" << "";
    // The typed name is compared untrimmed: a blank at the end makes it another name than "хакер".
    QTest::newRow("blanks count") << "хакер " << "";
    // clang-format on
}

void tst_StartWindow::nameBoxMatchesIgnoringCase()
{
    QFETCH(QString, typed);
    QFETCH(QString, selected);
    GameFixture game;
    touch(game, QStringLiteral("Mazafaka.kns"));
    touch(game, QStringLiteral("хакер.kns"));
    StartWindow* window = start(game);
    auto* text1 = newNameBox(window);
    auto* list2 = existingGamesList(window);
    // Typing adds to what the box holds, so the name it comes up with has to go first.
    text1->clear();
    typeText(text1, typed);
    const auto items = list2->selectedItems();
    // An empty string stands for no selection, matching the empty column in the data.
    QCOMPARE(items.isEmpty() ? QString() : items.first()->text(), selected);
}

void tst_StartWindow::replacingAsks_data()
{
    // clang-format off
    QTest::addColumn<bool>("yes");
    QTest::newRow("yes") << true;
    QTest::newRow("no") << false;
    // clang-format on
}

// The selected entry and the typed name point at different games here. The selection alone is
// enough to raise the question, but the answer Yes creates the game under the typed name and
// leaves the selected save untouched.
void tst_StartWindow::replacingAsks()
{
    QFETCH(bool, yes);
    GameFixture game;
    touch(game, QStringLiteral("Mazafaka.kns"), "old save");
    touch(game, QStringLiteral("Other.kns"), "other save");
    StartWindow* window = start(game);
    auto* text1 = newNameBox(window);
    auto* list2 = existingGamesList(window);
    // A typed name that matches nothing, then a click on an entry by hand: still asked.
    text1->setText(QStringLiteral("Новичок"));
    QVERIFY(list2->selectedItems().isEmpty());
    // Row 1 is "Other", after "Mazafaka". Selecting it from code does not put its name into the
    // name box, as the file created below shows.
    list2->setCurrentRow(1);

    QString title;
    QString question;
    QStringList buttons;
    QString safe;
    ModalPlayer player;
    // Queued before the press, because the checks follow directly after it and so need the
    // question answered by then.
    player.then(QStringLiteral("questionNewGame"), [&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box);
        title = box->windowTitle();
        question = box->text();
        buttons = yesNoCaptions(box);
        // Qt marks a button's shortcut letter with an ampersand, which is removed to compare the
        // visible caption. Without a default button the string stays empty and the comparison
        // below fails.
        safe = box->defaultButton() ? box->defaultButton()->text().remove(QLatin1Char('&')) : QString();
        // The click comes last because it closes the box; title, text and captions have to be read
        // while it is up.
        box->button(yes ? QMessageBox::Yes : QMessageBox::No)->click();
    });
    newGameButton(window)->press();
    QCOMPARE(title, QStringLiteral("Новая игра"));
    // Enter, as the question comes up after the Enter that pressed "Создать", keeps the save.
    QCOMPARE(safe, QStringLiteral("Нет"));
    QCOMPARE(question, QStringLiteral("Заменить существующею игру?"));
    QCOMPARE(buttons, QStringList({QStringLiteral("Да"), QStringLiteral("Нет")}));
    QCOMPARE(QFile::exists(game.path(QStringLiteral("Новичок.kns"))), yes);
    QCOMPARE(windowsNamed(QStringLiteral("frmGame")).size(), yes ? 1 : 0);
    // Checked for both answers: even Yes must not empty the selected "Other.kns", since the new
    // game has another name.
    QFile other(game.path(QStringLiteral("Other.kns")));
    QVERIFY(other.open(QIODevice::ReadOnly));
    QCOMPARE(other.readAll(), QByteArray("other save"));
}

void tst_StartWindow::createOnAnExistingName_data()
{
    // clang-format off
    QTest::addColumn<QString>("typed");  // empty: the name box as it comes up
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<bool>("yes");
    QTest::newRow("Mazafaka as it comes up, Yes") << QString() << "Mazafaka.kns" << true;
    QTest::newRow("Mazafaka as it comes up, No") << QString() << "Mazafaka.kns" << false;
    QTest::newRow("a typed name, Yes") << "Вася" << "Вася.kns" << true;
    QTest::newRow("a typed name, No") << "Вася" << "Вася.kns" << false;
    // clang-format on
}

// "Да" throws the old game away: its file is emptied and a new game starts; "Нет"
// leaves the file byte for byte as it was and no game opens.
void tst_StartWindow::createOnAnExistingName()
{
    QFETCH(QString, typed);
    QFETCH(QString, fileName);
    QFETCH(bool, yes);
    GameFixture game;
    {
        // Each value differs from what a new game starts with, so the checks after Yes can tell a
        // fresh state from one still carrying the old career.
        PlayerState played;
        played.setMoney(QStringLiteral("5000$"));
        played.setSoftOwned(SoftItem::InternetExplorer, true);
        played.setLastMission(103);
        clsRC4 cipher;
        QVERIFY(writeSaveFile(game.path(fileName), SaveRecord::fromState(played), cipher).isWritten());
    }
    QFile file(game.path(fileName));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    // Closed before the window works on the same file, so that the test's own handle cannot get in
    // its way. The same object opens the file again for the comparison.
    file.close();
    // Confirms that a full save is on disk. With an empty file, "unchanged" after No and "emptied"
    // after Yes would look the same.
    QCOMPARE(before.size(), 6040);
    touch(game, QStringLiteral("Other.kns"), "other save");

    StartWindow* window = start(game);
    // An empty column leaves the box untouched, so the default name is tested as well as a typed
    // one.
    if (!typed.isEmpty())
        retype(newNameBox(window), typed);
    bool asked = false;
    ModalPlayer player;
    player.then(QStringLiteral("questionNewGame"), [&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box);
        asked = true;
        box->button(yes ? QMessageBox::Yes : QMessageBox::No)->click();
    });
    newGameButton(window)->press();
    // A window given to deleteLater() exists until its deferred delete is delivered. Delivering
    // these events now keeps a closed window out of the counts below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // Without this check the Yes rows would pass even if the save were emptied without a question.
    QVERIFY(asked);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), yes ? QByteArray() : before);
    // One of the two windows is open in either case: the game after Yes, the start window after
    // No.
    QCOMPARE(windowsNamed(QStringLiteral("frmGame")).size(), yes ? 1 : 0);
    QCOMPARE(windowsNamed(QStringLiteral("frmStart")).size(), yes ? 0 : 1);
    if (yes) {
        QCOMPARE(game.state.name(), fileName.chopped(4));
        QCOMPARE(game.state.money(), QStringLiteral("100$"));
        QVERIFY(!game.state.softOwned(SoftItem::InternetExplorer));
        QCOMPARE(game.state.lastMission(), 0);
    }
    // "other save" is 10 bytes long, so an unchanged size shows that the neighbouring game was not
    // emptied.
    QCOMPARE(QFileInfo(game.path(QStringLiteral("Other.kns"))).size(), 10);
}

void tst_StartWindow::listsKeepTheirSelection_data()
{
    // clang-format off
    QTest::addColumn<QString>("list");
    QTest::addColumn<ListGesture>("gesture");
    QTest::addColumn<QString>("selected");
    // Four gestures for each of two lists give eight rows. The expected entry changes only for the
    // click on another entry, where the selection moves from row 0 to row 1.
    for (const char* list : {"List1", "List2"}) {
        QTest::addRow("%s, click beside the entries", list) << list << ListGesture::Beside << "Mazafaka";
        QTest::addRow("%s, Ctrl+click on the selected entry", list) << list << ListGesture::CtrlClick << "Mazafaka";
        QTest::addRow("%s, Ctrl+Space", list) << list << ListGesture::CtrlSpace << "Mazafaka";
        QTest::addRow("%s, click on another entry", list) << list << ListGesture::OtherEntry << "Zeta";
    }
    // clang-format on
}

// A classic list box: the player moves the selection, never takes it away, so
// "Загрузить" always has a game to load.
void tst_StartWindow::listsKeepTheirSelection()
{
    QFETCH(QString, list);
    QFETCH(ListGesture, gesture);
    QFETCH(QString, selected);
    GameFixture game;
    touch(game, QStringLiteral("Mazafaka.kns"));
    touch(game, QStringLiteral("Zeta.kns"));
    StartWindow* window = start(game);
    // The column holds the object name, so one test body serves both lists.
    auto* box = control<QListWidget>(window, list);
    // Both lists start on "Mazafaka", for different reasons: it is the first entry of List1, and
    // it equals the name box for List2. Without this starting point the gestures would prove
    // nothing.
    QCOMPARE(box->selectedItems().value(0) ? box->selectedItems().first()->text() : QString(),
             QStringLiteral("Mazafaka"));

    play(box, gesture);
    QCOMPARE(box->selectedItems().size(), 1);
    QCOMPARE(box->selectedItems().first()->text(), selected);
    // The load button takes its game from List1, so only those rows go on to check that the entry
    // left selected is the one opened.
    if (list == QLatin1String("List1")) {
        loadButton(window)->press();
        QCOMPARE(windowsNamed(QStringLiteral("frmGame")).size(), 1);
        QCOMPARE(game.state.name(), selected);
    }
}

void tst_StartWindow::createAsksWheneverTheSaveHoldsData_data()
{
    // clang-format off
    QTest::addColumn<QByteArray>("gestures");  // the List2 gestures played, in order
    QTest::addColumn<bool>("savedAfterListing");
    QTest::addColumn<bool>("holdsData");
    QTest::addColumn<bool>("asked");
    // Packs the gestures into one byte each, so that a sequence fits an ordinary column type.
    // OtherEntry followed by Beside becomes the bytes 3 and 0; the zero is a normal element,
    // because QByteArray keeps its own length. The test casts each byte back.
    const auto gestures = [](std::initializer_list<ListGesture> list) {
        QByteArray played;
        for (ListGesture gesture : list)
            played.append(char(gesture));
        return played;
    };
    QTest::newRow("preselected, click beside the entries") << gestures({ListGesture::Beside}) << false << true << true;
    QTest::newRow("preselected, Ctrl+click") << gestures({ListGesture::CtrlClick}) << false << true << true;
    QTest::newRow("preselected, Ctrl+Space") << gestures({ListGesture::CtrlSpace}) << false << true << true;
    // The selection has moved to "Zeta" while the name box still means "Mazafaka", so the question
    // must follow the save to be emptied and not the entry shown as selected.
    QTest::newRow("another entry clicked, then beside") << gestures({ListGesture::OtherEntry, ListGesture::Beside}) << false << true << true;
    QTest::newRow("saved by another copy after the listing") << QByteArray() << true << true << true;
    // A file that exists but is empty has nothing to lose, so it raises no question and the game
    // starts.
    QTest::newRow("an empty file made after the listing") << QByteArray() << true << false << false;
    // clang-format on
}

// "Создать" asks before emptying a save that holds a game, whatever the lists show, and
// "Нет" leaves it byte for byte.
void tst_StartWindow::createAsksWheneverTheSaveHoldsData()
{
    QFETCH(QByteArray, gestures);
    QFETCH(bool, savedAfterListing);
    QFETCH(bool, holdsData);
    QFETCH(bool, asked);
    GameFixture game;
    const QString path = game.path(QStringLiteral("Mazafaka.kns"));
    touch(game, QStringLiteral("Zeta.kns"));
    // Stays empty when the file made later is empty too; the final comparison then expects zero
    // bytes.
    QByteArray before;
    if (!savedAfterListing) {
        before = writeRealSave(path);
        QCOMPARE(before.size(), 6040);
    }
    StartWindow* window = start(game);
    auto* list2 = existingGamesList(window);
    for (const char gesture : gestures)
        play(list2, ListGesture(gesture));
    if (savedAfterListing) {
        if (holdsData)
            before = writeRealSave(path);
        else
            touch(game, QStringLiteral("Mazafaka.kns"));
        // Writing the file does not refresh the lists, so nothing is selected at this point. A
        // question that comes up now can only stem from looking at the file itself.
        QVERIFY(list2->selectedItems().isEmpty());
    }

    QStringList questions;
    ModalPlayer player;
    // Collecting the text of the questions lets the comparison below catch a second question as
    // well as a missing one.
    player.whenever(QStringLiteral("questionNewGame"), [&questions](QWidget* modal) {
        auto* box = static_cast<QMessageBox*>(modal);
        questions << box->text();
        box->button(QMessageBox::No)->click();
    });
    newGameButton(window)->press();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(questions, asked ? QStringList({QStringLiteral("Заменить существующею игру?")}) : QStringList());
    QVERIFY(player.unexpected.isEmpty());
    // The question is answered No, so a game window opens only in the row where none was asked.
    QCOMPARE(windowsNamed(QStringLiteral("frmGame")).size(), asked ? 0 : 1);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
}

void tst_StartWindow::enterAsksOnce_data()
{
    // clang-format off
    QTest::addColumn<int>("presses");
    QTest::addColumn<int>("repeats");
    // The first number counts full key strokes, the second the extra presses a held key sends.
    QTest::newRow("Enter twice before the question comes up") << 2 << 0;
    QTest::newRow("Enter held: its repeats before the question comes up") << 1 << 5;
    // clang-format on
}

// However many Enters reach the name box before "Заменить существующею игру?" comes up,
// it comes up once, and nothing else does (a second press while the first one holds the
// game's lock would be told the game is open in another copy); answered "Нет", the save
// is as it was.
void tst_StartWindow::enterAsksOnce()
{
    QFETCH(int, presses);
    QFETCH(int, repeats);
    GameFixture game;
    const QString path = game.path(QStringLiteral("Mazafaka.kns"));
    const QByteArray before = writeRealSave(path);
    StartWindow* window = start(game);
    auto* name = newNameBox(window);
    int asked = 0;
    ModalPlayer player;
    player.whenever(QStringLiteral("questionNewGame"), [&asked](QWidget* modal) {
        ++asked;
        qobject_cast<QMessageBox*>(modal)->button(QMessageBox::No)->click();
    });
    // keyClick() sends a press and a release and does not wait for the question, so the second
    // stroke can arrive while the first is still waiting to be handled.
    for (int press = 0; press < presses; ++press)
        QTest::keyClick(name, Qt::Key_Return);
    for (int repeat = 0; repeat < repeats; ++repeat) {
        // keyClick() cannot mark a press as a repeat, so the event is built by hand; the last
        // argument sets the auto-repeat flag. sendEvent() delivers it at once, without a turn of
        // the event loop in which the question could come up.
        QKeyEvent again(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), true);
        QApplication::sendEvent(name, &again);
    }
    // Runs the event loop until the question has been asked, since it does not come up within the
    // key press itself.
    QTRY_COMPARE(asked, 1);
    // The count reaching 1 does not rule out a second question still on its way. A further 50 ms
    // of event handling gives it time to appear before the count is checked again.
    QTest::qWait(50);
    QCOMPARE(asked, 1);
    QVERIFY(player.unexpected.isEmpty());
    QCOMPARE(closeMessages(), QStringList());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
    QVERIFY(windowsNamed(QStringLiteral("frmGame")).isEmpty());
}

void tst_StartWindow::anotherCopyHasTheGameOpen_data()
{
    // clang-format off
    QTest::addColumn<bool>("create");
    QTest::newRow("Загрузить") << false;
    QTest::newRow("Создать") << true;
    // clang-format on
}

// While another copy of the game (here a process that holds the game's lock) has a game
// open, this copy neither loads it nor empties it for a new game; once that copy has
// crashed, the game opens here, and the lock it takes is released on leaving the game.
void tst_StartWindow::anotherCopyHasTheGameOpen()
{
    QFETCH(bool, create);
    GameFixture game;
    const QString path = game.path(QStringLiteral("Хакер.kns"));
    const QByteArray before = writeRealSave(path);
    QCOMPARE(before.size(), 6040);
    QProcess other;
    // The helper's error output goes straight to the test log, while its standard output stays
    // readable here for the answers "locked" and "refused".
    other.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    other.start(QStringLiteral(KERNOVA_LOCK_HOLDER), {path});
    // Waiting for the answer makes sure the lock is held before the window is used; otherwise the
    // two processes would race and the outcome would depend on timing.
    QVERIFY(other.waitForReadyRead(10000));
    QCOMPARE(other.readLine().trimmed(), QByteArray("locked"));
    // That copy has had the game open for an hour: an old lock is no stale lock.
    const QDateTime anHourAgo = QDateTime::currentDateTime().addSecs(-3600);
    QVERIFY(setModificationTime(path + QStringLiteral(".lock"), anHourAgo));
    // Compared in whole seconds, because file systems differ in how finely they store times. It
    // confirms that the lock really looks an hour old before the test relies on it.
    QCOMPARE(QFileInfo(path + QStringLiteral(".lock")).lastModified().toSecsSinceEpoch(), anHourAgo.toSecsSinceEpoch());

    StartWindow* window = start(game);
    ModalPlayer player;
    const GameWindow* opened = create ? createFromStart(window, QStringLiteral("Хакер"))
                                      : loadFromStart(window, QStringLiteral("Хакер"));
    QVERIFY(!opened);
    QVERIFY(player.unexpected.isEmpty());
    QCOMPARE(closeMessages(), QStringList({QStringLiteral("Эта игра уже открыта в другой копии KERNOVA!")}));
    // The refusal must leave the same window open, not close it and show a new one.
    QCOMPARE(openStartWindow(), window);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
    file.close();

    // A killed process gets no chance to tidy up, so its lock file stays behind, as after a crash.
    // The checks that follow confirm both facts before the takeover is tested.
    other.kill();
    QVERIFY(other.waitForFinished(10000));
    QCOMPARE(other.exitStatus(), QProcess::CrashExit);
    QVERIFY(QFile::exists(path + QStringLiteral(".lock")));
    // The lock file is still there but its process is gone, so loading must succeed. Both rows
    // load here: in the "Создать" row the save was not emptied either, hence the 2710$.
    GameWindow* playing = loadFromStart(window, QStringLiteral("Хакер"));
    QVERIFY(playing);
    QCOMPARE(game.state.money(), QStringLiteral("2710$"));
    // The roles are now swapped: a second helper tries for the lock while the game is open here,
    // and its refusal proves that this process took it.
    other.start(QStringLiteral(KERNOVA_LOCK_HOLDER), {path});
    QVERIFY(other.waitForReadyRead(10000));
    QCOMPARE(other.readLine().trimmed(), QByteArray("refused"));
    // The copy that was refused ends at once; reading its answer may already have seen it
    // end, and then waiting for the end reports false.
    QVERIFY(other.state() == QProcess::NotRunning || other.waitForFinished(10000));
    QCOMPARE(other.exitCode(), 1);

    // Released as the player leaves, not only once the window is gone.
    click(playing, QStringLiteral("cmdMainMenu"));
    click(playing, QStringLiteral("cmdExit"));
    QVERIFY(!QFile::exists(path + QStringLiteral(".lock")));
}

void tst_StartWindow::anotherComputerHasTheGameOpen_data()
{
    // clang-format off
    QTest::addColumn<bool>("create");
    QTest::addColumn<bool>("yes");
    QTest::newRow("Загрузить, Нет") << false << false;
    QTest::newRow("Загрузить, Да") << false << true;
    QTest::newRow("Создать, Нет") << true << false;
    QTest::newRow("Создать, Да") << true << true;
    // clang-format on
}

// A copy on another computer left its lock in a shared folder, an hour ago: the player is
// told which computer holds the game and decides; "Нет", also Enter, keeps off it.
void tst_StartWindow::anotherComputerHasTheGameOpen()
{
    // Of the four combinations only loading with Yes opens a game. Creating with Yes gets past the
    // lock but then stops at the question about replacing the save.
    QFETCH(bool, create);
    QFETCH(bool, yes);
    GameFixture game;
    const QString path = game.path(QStringLiteral("Хакер.kns"));
    const QByteArray before = writeRealSave(path);
    // The first line is the number of the process holding the lock, and the third is the computer
    // name that the question must quote. Since that name is not this computer's, whether the
    // process still runs cannot be found out here.
    const QByteArray otherLock = "4242\nkernova\nноутбук-саши\n0123456789abcdef0123456789abcdef\nsome-boot\n";
    touch(game, QStringLiteral("Хакер.kns.lock"), otherLock);
    QVERIFY(setModificationTime(path + QStringLiteral(".lock"), QDateTime::currentDateTime().addSecs(-3600)));

    StartWindow* window = start(game);
    QString title;
    QString question;
    QString safe;
    ModalPlayer player;
    player.then(QStringLiteral("questionOtherComputer"), [&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box);
        title = box->windowTitle();
        question = box->text();
        safe = box->defaultButton() ? box->defaultButton()->text().remove(QLatin1Char('&')) : QString();
        box->button(yes ? QMessageBox::Yes : QMessageBox::No)->click();
    });
    // Creating over the save asks the second question, which the player answers with No.
    if (create && yes)
        player.then(QStringLiteral("questionNewGame"),
                    [](QWidget* modal) { qobject_cast<QMessageBox*>(modal)->button(QMessageBox::No)->click(); });
    const GameWindow* opened = create ? createFromStart(window, QStringLiteral("Хакер"))
                                      : loadFromStart(window, QStringLiteral("Хакер"));
    // Puts the names of unexpected modal windows into the failure message, which a plain QVERIFY
    // would not show.
    QVERIFY2(player.unexpected.isEmpty(), qPrintable(player.unexpected.join(QLatin1Char(' '))));
    // In the row with creating and Yes, this proves that both questions came up, the lock's and
    // then the save's.
    QVERIFY(player.allPlayed());
    QCOMPARE(title, QStringLiteral("Kernova"));
    QCOMPARE(question, QStringLiteral("Эта игра открыта в KERNOVA на другом компьютере: «ноутбук-саши».\n"
                                      "Если там она уже закрыта, её можно открыть здесь.\n"
                                      "Открыть игру здесь?"));
    QCOMPARE(safe, QStringLiteral("Нет"));
    QCOMPARE(closeMessages(), QStringList());
    QCOMPARE(opened != nullptr, yes && !create);
    QFile lock(path + QStringLiteral(".lock"));
    // After No the other computer's lock remains. After loading with Yes this process has its own.
    // Only creating with Yes leaves none: the lock was taken, then given back when the second
    // question was answered No.
    QCOMPARE(lock.exists(), !yes || !create);
    if (lock.open(QIODevice::ReadOnly)) {
        // The first line tells whose lock it is: this process's number after Yes, 4242 after No.
        // When creating with Yes there is no file to open, so this block is skipped.
        QCOMPARE(lock.readAll().startsWith(QByteArray::number(QCoreApplication::applicationPid()) + '\n'), yes);
        lock.close();
    }
    // Keeping off the game includes keeping off its lock, which must stay byte for byte.
    if (!yes)
        QCOMPARE(lock.open(QIODevice::ReadOnly) ? lock.readAll() : QByteArray(), otherLock);
    // The save is unchanged in all four rows: loading only reads it, and creating never gets a Yes
    // to the second question.
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
    if (opened)
        QCOMPARE(game.state.money(), QStringLiteral("2710$"));
}

void tst_StartWindow::severalMatchesSelectTheLast_data()
{
    // clang-format off
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("typed");  // empty: the selection the listing makes
    QTest::newRow("listing") << QStringList{"Alpha.kns", "mazafaka.kns", "MAZAFAKA.kns", "Mazafaka.kns", "Zeta.kns"} << QString();
    QTest::newRow("typed name") << QStringList{"Alpha.kns", "хакер.kns", "Хакер.kns", "ХАКЕР.kns", "Zeta.kns"} << "хАкЕр";
    // clang-format on
}

void tst_StartWindow::severalMatchesSelectTheLast()
{
    QFETCH(QStringList, files);
    QFETCH(QString, typed);
    GameFixture game;
    // Where file names ignore case, the three spellings would be one file, and the count of three
    // matches below could not be reached.
    if (!game.tellsLetterCaseApart())
        QSKIP("names that differ in letter case alone are one file here");
    for (const QString& fileName : files)
        touch(game, fileName);
    StartWindow* window = start(game);
    auto* list2 = existingGamesList(window);
    if (!typed.isEmpty())
        retype(newNameBox(window), typed);
    // The listing row types nothing, so the name to match is the one the box comes up with, here
    // written in small letters because the comparison ignores case.
    const QString name = typed.isEmpty() ? QStringLiteral("mazafaka") : typed;
    QList<int> matches;
    // The rows are looked up in the list rather than written down, because the order among names
    // differing only in case is not what this test settles.
    for (int row = 0; row < list2->count(); ++row) {
        if (list2->item(row)->text().compare(name, Qt::CaseInsensitive) == 0)
            matches << row;
    }
    QCOMPARE(matches.size(), 3);
    const auto selected = list2->selectedItems();
    QCOMPARE(selected.size(), 1);
    QCOMPARE(list2->row(selected.first()), matches.last());
}

void tst_StartWindow::refusedNames_data()
{
    // clang-format off
    QTest::addColumn<QString>("name");
    // Joined to the save folder, this name would lead to a file in the folder above it, which the
    // last check of the test looks for.
    QTest::newRow("slash") << "../escape";
    QTest::newRow("backslash") << "a\\b";
    QTest::newRow("dot") << ".";
    QTest::newRow("dot dot") << "..";
    QTest::newRow("control character") << QStringLiteral("tab\there");
    // With ".kns" this makes 304 characters, beyond the 255 that common file systems allow for one
    // file name.
    QTest::newRow("too long") << QString(300, QLatin1Char('x'));
    // clang-format on
}

void tst_StartWindow::refusedNames()
{
    QFETCH(QString, name);
    GameFixture game;
    StartWindow* window = start(game);
    newNameBox(window)->setText(name);
    newGameButton(window)->press();
    QCOMPARE(windowsNamed(QStringLiteral("frmMsg")).size(), 1);
    QVERIFY(windowsNamed(QStringLiteral("frmGame")).isEmpty());
    QVERIFY(window->isVisible());
    // Hidden entries are listed too, so that a leftover lock or a name beginning with a dot would
    // also show.
    QCOMPARE(QDir(game.dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
    QVERIFY(!QFile::exists(QDir(game.dir.path()).filePath(QStringLiteral("../escape.kns"))));
}

void tst_StartWindow::namesWindowsCannotHold_data()
{
    // clang-format off
    QTest::addColumn<QString>("name");
    QTest::newRow("colon") << "a:b";
    QTest::newRow("less than") << "a<b";
    QTest::newRow("question mark") << "why?";
    QTest::newRow("star") << "a*";
    QTest::newRow("dot at the end") << "Вася.";
    QTest::newRow("space at the end") << "Вася ";
    QTest::newRow("device") << "CON";
    // Windows reserves its device names in any letter case and also when an extension follows, so
    // adding ".kns" does not turn them into ordinary files.
    QTest::newRow("device in small letters with an extension") << "nul.txt";
    QTest::newRow("port") << "Com1";
    // clang-format on
}

// Windows opens no file for these names, and every save of such a game would fail:
// there the start window refuses them as it refuses a path, with the same message and
// without a file or a game window. Linux holds them all, and the game starts.
void tst_StartWindow::namesWindowsCannotHold()
{
    QFETCH(QString, name);
    GameFixture game;
    StartWindow* window = start(game);
    newNameBox(window)->setText(name);
    newGameButton(window)->press();
    // Taken before the platforms part, as both branches need it. Files left by a refused name
    // would show up here.
    const QStringList entries = QDir(game.dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
#ifdef Q_OS_WIN
    QCOMPARE(openMessages(), QStringList{QStringLiteral("Такое имя для игры не подходит!")});
    QVERIFY(windowsNamed(QStringLiteral("frmGame")).isEmpty());
    QVERIFY(window->isVisible());
    QCOMPARE(entries, QStringList());
#else
    QCOMPARE(openMessages(), QStringList());
    QCOMPARE(windowsNamed(QStringLiteral("frmGame")).size(), 1);
    QCOMPARE(game.state.name(), name);
    // Looks for the save among the entries instead of comparing the whole list, because an open
    // game keeps a lock file beside its save.
    QVERIFY(entries.contains(name + QStringLiteral(".kns")));
#endif
}

void tst_StartWindow::savedGameKeepsItsFilesSpelling_data()
{
    // clang-format off
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("listedOnLinux");
    QTest::newRow("as the game writes it") << "Хакер.kns" << true;
    QTest::newRow("in capitals, copied from another machine") << "Хакер.KNS" << false;
    QTest::newRow("mixed") << "Хакер.Kns" << false;
    // clang-format on
}

// Windows lists a save whatever the letter case of its ".kns", as Windows itself
// matches the pattern; the game loaded from it is saved back into that very file, not
// into a second "Хакер.kns" beside it. Linux lists only ".kns" as written.
void tst_StartWindow::savedGameKeepsItsFilesSpelling()
{
    QFETCH(QString, file);
    QFETCH(bool, listedOnLinux);
#ifdef Q_OS_WIN
    Q_UNUSED(listedOnLinux);
    const bool listed = true;
#else
    const bool listed = listedOnLinux;
#endif
    GameFixture game;
    const QByteArray old = writeRealSave(game.path(file));
    QVERIFY(!old.isEmpty());
    StartWindow* window = start(game);
    auto* list1 = savedGamesList(window);
    // The entry is the name without its suffix, so "Хакер.KNS" and "Хакер.kns" look alike in the
    // list. The game therefore has to remember the real file name to save back into it.
    QCOMPARE(entries(list1), listed ? QStringList{QStringLiteral("Хакер")} : QStringList());
    QCOMPARE(entries(existingGamesList(window)), entries(list1));
    if (!listed)
        return;

    loadButton(window)->press();
    const auto games = windowsNamed<GameWindow>(QStringLiteral("frmGame"));
    QCOMPARE(games.size(), 1);
    QCOMPARE(game.state.name(), QStringLiteral("Хакер"));
    QCOMPARE(game.state.money(), QStringLiteral("2710$"));
    // Changes the state directly, so that the file can show whether it was written again: 2710$
    // would be the old save, 9999$ the new one.
    game.state.setMoney(QStringLiteral("9999$"));
    control<Button>(games.first(), QStringLiteral("cmdSave"))->press();
    QCOMPARE(openMessages().value(0), GameTexts::saved);

    QStringList saves = QDir(game.dir.path()).entryList(QDir::Files | QDir::Hidden);
    // The game is still open at this point, so its lock file lies in the folder and must not be
    // counted as a save.
    saves.removeIf([](const QString& name) { return name.endsWith(QLatin1String(".lock")); });
    // Comparing the whole list checks two things: no second file appeared, and the existing one
    // kept its spelling.
    QCOMPARE(saves, QStringList{file});
    clsRC4 cipher;
    // An empty optional means that the file could not be read as a save, so it is checked before
    // the record is used.
    const std::optional<SaveRecord> record = readSaveFile(game.path(file), cipher);
    QVERIFY(record);
    PlayerState reopened;
    record->applyTo(reopened);
    QCOMPARE(reopened.money(), QStringLiteral("9999$"));
    // The mission was not touched after loading, so 103 shows that saving carried the rest of the
    // career over and not just the changed money.
    QCOMPARE(reopened.lastMission(), 103);
}

void tst_StartWindow::loadOpensTheSelectedGame()
{
    GameFixture game;
    touch(game, QStringLiteral("Alpha.kns"));
    touch(game, QStringLiteral("Beta.kns"));
    StartWindow* window = start(game);
    // Row 1 is "Beta". The window itself selects row 0, so only a load that follows the selection
    // passes.
    savedGamesList(window)->setCurrentRow(1);
    loadButton(window)->press();
    QCOMPARE(windowsNamed(QStringLiteral("frmGame")).size(), 1);
    QCOMPARE(game.state.name(), QStringLiteral("Beta"));
    QVERIFY(windowsNamed(QStringLiteral("frmStart")).isEmpty());
}

// An antivirus holding the save for a moment keeps the game from being read: the player
// is told to try again rather than given a new game, whose first save would replace the
// career on disk. Once the other program lets go, the game loads as saved.
void tst_StartWindow::loadWhileAnotherProgramHoldsTheSave()
{
#ifdef Q_OS_WIN
    GameFixture game;
    const QString path = game.path(QStringLiteral("Хакер.kns"));
    const QByteArray saved = writeRealSave(path);
    QVERIFY(!saved.isEmpty());
    StartWindow* window = start(game);
    // A share mode of 0 makes further attempts to open the file fail for as long as this handle is
    // open, even for reading.
    const HANDLE holder = CreateFileW(reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(path).utf16()),
                                      GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    QVERIFY(holder != INVALID_HANDLE_VALUE);
    loadButton(window)->press();
    // Closed before the first check, because a failing check leaves the test at once and would
    // keep the file locked.
    CloseHandle(holder);
    QCOMPARE(openMessages(), QStringList{GameTexts::fileBusy});
    QVERIFY(windowsNamed(QStringLiteral("frmGame")).isEmpty());
    QVERIFY(window->isVisible());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), saved);
    file.close();

    // The same window and selection are used again, so this also shows that the failed attempt
    // left nothing behind that blocks the next one.
    loadButton(window)->press();
    QCOMPARE(windowsNamed(QStringLiteral("frmGame")).size(), 1);
    QCOMPARE(game.state.money(), QStringLiteral("2710$"));
    QCOMPARE(game.state.lastMission(), 103);
#else
    QSKIP("only Windows lets a program keep others out of a file it holds open");
#endif
}

// Enter in the name box creates the game as "Создать" does; Enter or a double click on a
// saved game loads it as "Загрузить" does. A single click only selects.
void tst_StartWindow::keysAndDoubleClickDoWhatTheButtonsDo_data()
{
    // clang-format off
    QTest::addColumn<QString>("gesture");
    QTest::addColumn<QString>("opened");
    QTest::newRow("Enter in the name box") << "enter name" << "Gamma";
    QTest::newRow("Enter on a saved game") << "enter list" << "Beta";
    // Qt reports the keypad's key as Key_Enter and the main one as Key_Return, so handling one
    // does not cover the other.
    QTest::newRow("the keypad's Enter on a saved game") << "keypad enter list" << "Beta";
    QTest::newRow("double click on a saved game") << "double click" << "Beta";
    QTest::newRow("a single click") << "click" << "";
    // clang-format on
}

void tst_StartWindow::keysAndDoubleClickDoWhatTheButtonsDo()
{
    QFETCH(QString, gesture);
    QFETCH(QString, opened);
    GameFixture game;
    touch(game, QStringLiteral("Alpha.kns"));
    touch(game, QStringLiteral("Beta.kns"));
    StartWindow* window = start(game);
    auto* list1 = savedGamesList(window);
    auto* name = newNameBox(window);
    QWidget* viewport = list1->viewport();
    // The rectangle is given in viewport coordinates, which is why the clicks below go to the
    // viewport and not to the list.
    const QPoint beta = list1->visualItemRect(list1->item(1)).center();
    if (gesture == QLatin1String("enter name")) {
        retype(name, QStringLiteral("Gamma"));
        QTest::keyClick(name, Qt::Key_Return);
    } else if (gesture == QLatin1String("enter list")) {
        list1->setCurrentRow(1);
        QTest::keyClick(list1, Qt::Key_Return);
    } else if (gesture == QLatin1String("keypad enter list")) {
        list1->setCurrentRow(1);
        QTest::keyClick(list1, Qt::Key_Enter, Qt::KeypadModifier);
    } else if (gesture == QLatin1String("double click")) {
        // The first click selects "Beta", as happens under a player's hand, before the double
        // click opens it.
        QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, beta);
        QTest::mouseDClick(viewport, Qt::LeftButton, Qt::NoModifier, beta);
    } else {
        QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, beta);
    }
    // Enter may act only once the event loop runs, so pending events are handled before the
    // windows are counted. For the single click this also gives a wrongly opened game the chance
    // to show.
    QCoreApplication::processEvents();
    QCOMPARE(windowsNamed(QStringLiteral("frmGame")).size(), opened.isEmpty() ? 0 : 1);
    if (!opened.isEmpty()) {
        QCOMPARE(game.state.name(), opened);
        QVERIFY(QFile::exists(game.path(opened + QStringLiteral(".kns"))));
    }
}

void tst_StartWindow::relistsAfterLeavingAGame()
{
    GameFixture game;
    touch(game, QStringLiteral("Old.kns"));
    GameWindow* window = game.openGame(QStringLiteral("Old.kns"));
    // The folder changes while the game is open: one save is added and the open game's own is
    // removed. A list remembered from before would show "Old" and miss "New".
    touch(game, QStringLiteral("New.kns"));
    QFile::remove(game.path(QStringLiteral("Old.kns")));
    control<Button>(window, QStringLiteral("cmdExit"))->press();
    // The game window is counted below, so a deletion it has only been scheduled for must be
    // carried out first.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const auto starts = windowsNamed<StartWindow>(QStringLiteral("frmStart"));
    QCOMPARE(starts.size(), 1);
    QCOMPARE(entries(savedGamesList(starts.first())), QStringList({"New"}));
    QVERIFY(windowsNamed(QStringLiteral("frmGame")).isEmpty());
}

void tst_StartWindow::relistsWhenActivated()
{
    GameFixture game;
    touch(game, QStringLiteral("Alpha.kns"));
    StartWindow* window = start(game);
    auto* list1 = savedGamesList(window);
    auto* list2 = existingGamesList(window);
    touch(game, QStringLiteral("Beta.kns"));
    touch(game, QStringLiteral("mazafaka.kns"));
    QFile::remove(game.path(QStringLiteral("Alpha.kns")));
    // Puts the focus somewhere other than where activation should leave it, so that the check for
    // List1 below means something.
    list2->setFocus();
    // Sent by hand, because a test run cannot rely on the window system to activate the window.
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(window, &activate);
    QCOMPARE(entries(list1), QStringList({QStringLiteral("Beta"), QStringLiteral("mazafaka")}));
    QCOMPARE(entries(list2), entries(list1));
    // "Alpha" was selected and is gone, so the selection falls back to the first entry that is
    // left.
    QCOMPARE(list1->currentRow(), 0);
    QCOMPARE(window->focusWidget(), list1);
    // Nothing matched the name box at the first listing. The new "mazafaka" does, ignoring case,
    // so relisting has to apply the name box again.
    QCOMPARE(list2->selectedItems().size(), 1);
    QCOMPARE(list2->selectedItems().first()->text(), QStringLiteral("mazafaka"));
}

// The player's first click into the window both picks a game and activates the window,
// which lists the games again; the pick must survive that.
void tst_StartWindow::activationKeepsThePlayersSelection()
{
    GameFixture game;
    touch(game, QStringLiteral("Alpha.kns"));
    touch(game, QStringLiteral("Beta.kns"));
    StartWindow* window = start(game);
    auto* list1 = savedGamesList(window);
    auto* list2 = existingGamesList(window);
    // Both picks differ from what a plain listing would choose: List1 would take row 0, and List2
    // would select nothing, as no file is called "Mazafaka".
    list1->setCurrentRow(1);
    list2->setCurrentRow(0);
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(window, &activate);
    QCOMPARE(list1->selectedItems().size(), 1);
    QCOMPARE(list1->selectedItems().first()->text(), QStringLiteral("Beta"));
    QCOMPARE(list2->selectedItems().size(), 1);
    QCOMPARE(list2->selectedItems().first()->text(), QStringLiteral("Alpha"));

    // Confirms that the restored pick is what the load button uses, not just what the list shows.
    loadButton(window)->press();
    QCOMPARE(game.state.name(), QStringLiteral("Beta"));
}

// Searches nested children as well and wants the whole text to be equal. Without a match the list
// is empty, so callers take value(0) and check for null.
QList<QLabel*> tst_StartWindow::labelsShowing(QWidget* window, const QString& text)
{
    QList<QLabel*> found;
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (label->text() == text)
            found << label;
    }
    return found;
}

void tst_StartWindow::decorativeTexts_data()
{
    // clang-format off
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("italic");
    QTest::newRow("title") << "KERNOVA" << 1 << false;
    QTest::newRow("maker") << "M O R V I K" << 1 << false;
    QTest::newRow("start") << "START" << 1 << false;
    // The subtitle stands in the window three times, and its labels are the only ones in this
    // table expected to be italic.
    QTest::newRow("subtitle") << "СИМУЛЯТОР ЖИЗНИ ХАКЕРА" << 3 << true;
    // clang-format on
}

void tst_StartWindow::decorativeTexts()
{
    QFETCH(QString, text);
    QFETCH(int, count);
    QFETCH(bool, italic);
    GameFixture game;
    const QList<QLabel*> labels = labelsShowing(start(game), text);
    QCOMPARE(labels.size(), count);
    for (const QLabel* label : labels)
        QCOMPARE(label->font().italic(), italic);
}

void tst_StartWindow::subtitleAtTopUnderTheTitleAndAtBottom()
{
    GameFixture game;
    StartWindow* window = start(game);
    QList<QLabel*> subtitles = labelsShowing(window, QStringLiteral("СИМУЛЯТОР ЖИЗНИ ХАКЕРА"));
    QCOMPARE(subtitles.size(), 3);
    // findChildren() promises no order on screen, so the labels are sorted from top to bottom;
    // afterwards index 0 is the top line, 1 the large one and 2 the bottom one.
    std::sort(subtitles.begin(), subtitles.end(), [](QLabel* a, QLabel* b) { return a->y() < b->y(); });
    const QLabel* title = labelsShowing(window, QStringLiteral("KERNOVA")).value(0);
    QVERIFY(title);
    // The "cmdNew" button stands for the lower end of the controls: the bottom line must begin
    // beneath its lower edge.
    const QWidget* below = control<QWidget>(window, QStringLiteral("cmdNew"));
    // A small line at the very top, a large one under the title, a small one at the very
    // bottom under everything else.
    QVERIFY(subtitles.at(0)->geometry().bottom() < title->y());
    // Compares the middle of the label and not its top edge, so the two label boxes may overlap a
    // little as long as the line itself sits under the title.
    QVERIFY(subtitles.at(1)->geometry().center().y() > title->geometry().bottom());
    QVERIFY(subtitles.at(2)->y() > below->geometry().bottom());
    QVERIFY(subtitles.at(1)->font().pointSizeF() > subtitles.at(0)->font().pointSizeF());
    QCOMPARE(subtitles.at(2)->font().pointSizeF(), subtitles.at(0)->font().pointSizeF());
}

// Generates main() with an application object, which the widgets need. The class with Q_OBJECT is
// defined in this source file, so its generated moc code has to be included after it.
QTEST_MAIN(tst_StartWindow)
#include "tst_start_window.moc"
