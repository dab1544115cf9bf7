#include "game_player.h"
#include "modal_player.h"
#include "support/private_trash.h"

#include "app/game_flow.h"
#include "missions/console_window.h"
#include "support/game_texts.h"
#include "world/game_clock.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QRegularExpression>

#include <functional>

// Whole games played through the windows the way a player does, with the game's timers
// running all the while.
namespace {

const QString kMoneyWord = QStringLiteral("zOrKa");
const QString kAllDone = QStringLiteral("Вы прошли все задания!");
const QString kFailed = GameTexts::contractFailed;
const QString kSaved = GameTexts::saved;
const QString kGameName = QStringLiteral("Хакер Вася");

// The window's three timers ticking much faster than their 500 ms, 150 ms and 60 s: the
// clock every millisecond, the awards every third, the viruses every twentieth. Each
// tick goes to whichever game window is open, as the window's own timers would.
class FastTimers {
public:
    FastTimers()
    {
        add(m_time, 1, &GameWindow::timTimeTick);
        add(m_nagrada, 3, &GameWindow::timNagradaTick);
        add(m_vir, 20, &GameWindow::timVirTick);
    }
    void start()
    {
        for (QTimer* timer : {&m_time, &m_nagrada, &m_vir})
            timer->start();
    }
    // Only while the test notes what a save must hold, so that it can compare exactly.
    void stop()
    {
        for (QTimer* timer : {&m_time, &m_nagrada, &m_vir})
            timer->stop();
    }

private:
    static void add(QTimer& timer, int intervalMs, void (GameWindow::*tick)())
    {
        timer.setInterval(intervalMs);
        QObject::connect(&timer, &QTimer::timeout, [tick] {
            if (GameWindow* game = openGameWindow())
                (game->*tick)();
        });
    }

    QTimer m_time;
    QTimer m_nagrada;
    QTimer m_vir;
};

// What the player has found out at the console and makes of the files to edit.
struct Notes {
    QString readPassword;
    QString writePassword;
    QStringList listing;  // the names DIR listed
    QString wednesday;    // the Wednesday timetable, "hh:mm - hh:mm"
    std::function<QString(const QString&)> edit;

    // The player answers each quiz question from the notes.
    QString answerTo(const QString& prompt) const
    {
        if (prompt.contains(QStringLiteral("пароль")) && prompt.contains(QStringLiteral("чтения")))
            return readPassword;
        if (prompt.contains(QStringLiteral("пароль")) && prompt.contains(QStringLiteral("записи")))
            return writePassword;
        if (prompt.startsWith(QStringLiteral("Сколько файлов")))
            return QString::number(listing.size());
        if (prompt.contains(QStringLiteral("расширение"))) {
            for (const QString& name : listing) {
                if (name.endsWith(QStringLiteral(".cfg"), Qt::CaseInsensitive))
                    return name;
            }
        }
        if (prompt.startsWith(QStringLiteral("С какого времени")))
            return wednesday.section(QStringLiteral(" - "), 0, 0);
        if (prompt.startsWith(QStringLiteral("До какого времени")))
            return wednesday.section(QStringLiteral(" - "), 1, 1);
        return {};
    }
};

// The server names the briefing gives: the one in quotes, or for the last contract each
// stem with each ending, the uncertain ones first.
QStringList serverCandidates(const QString& briefing)
{
    static const QRegularExpression quoted(QStringLiteral("\"([^\"\\s]+\\.[^\"\\s]+)\""));
    if (const auto match = quoted.match(briefing); match.hasMatch())
        return {match.captured(1)};
    static const QRegularExpression stems(
        QStringLiteral("то ли (\\S+), то ли (\\S+), а в конце (\\.\\w+), (\\.\\w+) или (\\.\\w+)"));
    const auto match = stems.match(briefing);
    QStringList names;
    for (int stem : {2, 1}) {
        for (int ending : {3, 4, 5})
            names << match.captured(stem) + match.captured(ending);
    }
    return names;
}

// One visit to the console, as the briefing asks: connect, crack the passwords, get both
// accesses, list the files, delete and edit what DIR marks, read the timetable the
// briefing asks about, and leave. What goes wrong is noted in `problems`.
void playContract(ConsoleWindow* console, const QString& briefing, Notes& notes, QStringList& problems)
{
    const auto expect = [&problems](const QStringList& reply, const QString& first, const QString& what) {
        if (reply.value(0) != first)
            problems << what + QStringLiteral(": ") + reply.join(QStringLiteral(" | "));
    };
    bool connected = false;
    for (const QString& server : serverCandidates(briefing)) {
        const QStringList reply = send(console, QStringLiteral("CONNECT ") + server);
        if (reply.value(0) == QStringLiteral("Соединение установлено")) {
            connected = true;
            break;
        }
        expect(reply, QStringLiteral("Вам необходимо подключиться к другому серверу"), server);
    }
    if (!connected)
        problems << QStringLiteral("no server took the connection");

    const CrackedPasswords cracked = crackPasswords(console);
    if (!cracked.shown())
        problems << QStringLiteral("PASSWORD: ") + cracked.reply.join(QStringLiteral(" | "));
    notes.readPassword = cracked.read;
    notes.writePassword = cracked.write;
    const QString granted = QStringLiteral("Доступ разрешен");
    expect(send(console, QStringLiteral("GETREAD ") + notes.readPassword), granted, QStringLiteral("GETREAD"));
    expect(send(console, QStringLiteral("GETWRITE ") + notes.writePassword), granted, QStringLiteral("GETWRITE"));

    QStringList listing = send(console, QStringLiteral("DIR"));
    if (listing.value(0) != QStringLiteral("Листинг файлов на сервере:"))
        problems << QStringLiteral("DIR: ") + listing.join(QStringLiteral(" | "));
    listing.removeFirst();
    notes.listing.clear();
    for (const QString& entry : std::as_const(listing)) {
        const QString name = entry.left(entry.indexOf(QStringLiteral("    ["))).trimmed();
        notes.listing << name;
        if (entry.endsWith(QStringLiteral("[надо удалить]")))
            expect(send(console, QStringLiteral("DELETE ") + name), QStringLiteral("Файл успешно удален"), name);
        if (entry.endsWith(QStringLiteral("[надо отредактировать]")))
            send(console, QStringLiteral("EDIT ") + name);
        if (briefing.contains(QStringLiteral("в среду")) && name.startsWith(QStringLiteral("Wednesday")))
            notes.wednesday = send(console, QStringLiteral("VIEW ") + name).value(1);
    }

    leave(console);
}

// The player's standing answers to the windows a contract brings up.
void answerLikeAPlayer(ModalPlayer& player, const Notes& notes, QStringList& failures)
{
    const auto nothing = [](QWidget*) {};
    player.whenever(QStringLiteral("frmConsole"), nothing);
    player.whenever(QStringLiteral("frmProgress"), nothing);
    player.whenever(QStringLiteral("frmInput"), [&notes](QWidget* window) {
        auto* answer = answerBox(window);
        typeText(answer, notes.answerTo(windowText(window)->text()));
        QTest::keyClick(answer, Qt::Key_Return);
    });
    player.whenever(QStringLiteral("frmEdit1File"), [&notes](QWidget* window) {
        if (window->property("edited").toBool())
            return;
        window->setProperty("edited", true);
        auto* text = control<QPlainTextEdit>(window, QStringLiteral("txtEdit"));
        retypeLines(text, notes.edit(text->toPlainText()));
        closeBox(window);
    });
    player.whenever(QStringLiteral("questionSaveEdits"), [](QWidget* window) {
        auto* box = qobject_cast<QMessageBox*>(window);
        const bool save = box->text() == QStringLiteral("Сохранить изменения?");
        box->button(save ? QMessageBox::Yes : QMessageBox::No)->click();
    });
    player.whenever(QStringLiteral("frmMsg"), [&failures](QWidget* window) {
        failures << qobject_cast<MessageWindow*>(window)->text();
        click(window, QStringLiteral("cmdOK"));
    });
}

struct Contract {
    int number;
    QString title;  // as the contract panel shows it, in capitals
    int cost;
    // What the player makes of the text of a file DIR marks for editing.
    std::function<QString(const QString&)> edit;
};

QList<Contract> contracts()
{
    const auto unchanged = [](const QString& text) { return text; };
    // "All his grades to twos": every five of the report card.
    const auto twos = [](QString text) { return text.replace(QStringLiteral(": 5"), QStringLiteral(": 2")); };
    // The three excluded players' lines go.
    const auto unban = [](const QString& text) {
        QStringList kept;
        for (const QString& line : text.split(QLatin1Char('\n'))) {
            if (!QStringList{"Doomer$", "ToFred", "CoolHacker"}.contains(line))
                kept << line;
        }
        return kept.join(QLatin1Char('\n'));
    };
    return {
        {101, QStringLiteral("УЗНАТЬ ПАРОЛЬ"), 20, unchanged},
        {102, QStringLiteral("СМОТРИМ СОДЕРЖИМОЕ"), 30, unchanged},
        {103, QStringLiteral("KICK GUARD_007"), 90, unchanged},
        {104, QStringLiteral("БУДЕТ И УСПЕВАЕМОСТЬ"), 150, twos},
        {105, QStringLiteral("СКРЫВАЕМ УЛИКИ"), 115, unchanged},
        {106, QStringLiteral("ПОМОГАЕМ ЗВЕЗДЕ"), 230, unchanged},
        {107, QStringLiteral("ПОМОГАЕМ МУСОРАМ"), 250, unchanged},
        {108, QStringLiteral("ВТОРАЯ РЕАЛЬНОСТЬ"), 300, unban},
    };
}

QString contractShown(const GameWindow* game)
{
    return control<QPlainTextEdit>(game, QStringLiteral("txtHackContract"))->toPlainText();
}

// Everything a save keeps, as the windows show it, one "field=value" per entry. The date
// label is left out: a reopened game shows the built-in date until the clock's first tick.
QStringList shownState(const GameWindow* game)
{
    QStringList shown;
    for (const char* label : {"lName", "lblMoney", "lblBank", "lblLevel", "lblWork", "lblPlus"})
        shown << QLatin1String(label) + QLatin1Char('=') + control<QLabel>(game, QLatin1String(label))->text();
    const PlayerState& state = game->state();
    shown << QStringLiteral("dateTime=") + state.dateTime();
    for (int position = 1; position <= 9; ++position) {
        shown << QStringLiteral("soft%1=%2").arg(position).arg(state.softOwned(position));
        shown << QStringLiteral("comp%1=%2").arg(position).arg(state.compOwned(position));
    }
    shown << QStringLiteral("lastMission=%1").arg(state.lastMission());
    return shown;
}

}  // namespace

class tst_WholeGame : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void fromAnEmptyFolderToTheLastContract();
    void aSaveInTheMiddleContinuesTheSeries();

private:
    GameWindow* newGame();
    void reachLevelFour(GameWindow* game);
    void play(GameWindow* game, const Contract& contract);
    GameWindow* saveLeaveAndReload(GameWindow* game);

    GameFixture* m_fixture = nullptr;
    // The game deleted at the end goes there.
    PrivateTrash* m_trash = nullptr;
    FastTimers* m_timers = nullptr;
    ModalPlayer* m_player = nullptr;
    Notes m_notes;
    QStringList m_problems;
    QStringList m_failures;
};

void tst_WholeGame::init()
{
    m_fixture = new GameFixture;
    m_trash = new PrivateTrash;
    // No draw comes out at 3 of 5, so no virus strikes; the passwords' numbers differ.
    m_fixture->random.setValues({0.0, 0.5, 0.25});
    m_timers = new FastTimers;
    m_player = new ModalPlayer;
    m_notes = Notes();
    m_problems.clear();
    m_failures.clear();
    answerLikeAPlayer(*m_player, m_notes, m_failures);
}

void tst_WholeGame::cleanup()
{
    delete m_player;
    delete m_timers;
    delete m_trash;
    delete m_fixture;
}

// Creates the game by name in the start window of the empty folder and starts the clock.
GameWindow* tst_WholeGame::newGame()
{
    StartWindow* start = GameFlow::showStart(m_fixture->context);
    if (!listedGames(start).isEmpty())
        return nullptr;
    GameWindow* game = createFromStart(start, kGameName);
    m_timers->start();
    return game;
}

// The money cheat typed on the keyboard, two training steps, the caller-ID blocker that
// is worth a level of its own and a few purchases, then a wage paid by the clock.
void tst_WholeGame::reachLevelFour(GameWindow* game)
{
    QStringList said;
    typeText(game, kMoneyWord);
    QVERIFY(shownMoney(game) >= 130);
    click(game, QStringLiteral("cmdLesson"));
    click(game, QStringLiteral("Button13"));
    said << closeMessages();
    while (shownMoney(game) < 900)
        typeText(game, kMoneyWord.right(1));

    click(game, QStringLiteral("cmdBank"));
    auto* amount = control<QLineEdit>(game, QStringLiteral("txtBank"));
    QTest::keyClick(amount, Qt::Key_End);
    QTest::sendKeyEvent(QTest::Click, amount, Qt::Key_Backspace, QString(QChar(0x08)), Qt::NoModifier);
    typeText(amount, QStringLiteral("200"));
    click(game, QStringLiteral("cmdAddBank"));
    QVERIFY(control<QLabel>(game, QStringLiteral("lblBank"))->text().toInt() >= 200);

    click(game, QStringLiteral("cmdSoft"));
    for (const char* item : {"Button4", "Button1", "cmdDialer", "cmdPANDA"})
        click(game, QLatin1String(item));
    said << closeMessages();
    click(game, QStringLiteral("cmdLesson"));
    click(game, QStringLiteral("Button17"));
    said << closeMessages();
    QCOMPARE(said,
             QStringList(
                 {GameTexts::becameComputerist, QStringLiteral("AntiAOH успешно установлен и настроен."),
                  QStringLiteral("Dialer успешно установлен."), QStringLiteral("Modem успешно установлен и настроен."),
                  QStringLiteral("Panda Antivirus успешно установлен."), QStringLiteral("Вы стали программистом!")}));
    QCOMPARE(control<QLabel>(game, QStringLiteral("lblLevel"))->text(), QStringLiteral("Programmer - 4"));
    QCOMPARE(control<QLabel>(game, QStringLiteral("lblWork"))->text(), QStringLiteral("30$ в день, програм."));

    // A programmer's day pays 30.
    const qint64 before = shownMoney(game);
    QTRY_VERIFY_WITH_TIMEOUT(shownMoney(game) >= before + 60, 20000);
}

// One contract from the panel: the briefing read, the console played, the verdict seen.
void tst_WholeGame::play(GameWindow* game, const Contract& contract)
{
    const QString shown = contractShown(game);
    QVERIFY2(shown.startsWith(contract.title), qPrintable(shown));
    m_notes = Notes();
    m_notes.edit = contract.edit;
    const qint64 before = shownMoney(game);
    m_player->then(QStringLiteral("frmConsole"), [this, shown](QWidget* console) {
        QMetaObject::invokeMethod(
            console,
            [this, console, shown] { playContract(static_cast<ConsoleWindow*>(console), shown, m_notes, m_problems); },
            Qt::QueuedConnection);
    });
    click(game, QStringLiteral("cmdHackContract"));

    QVERIFY2(m_player->allPlayed(), "the console did not open");
    QCOMPARE(m_problems, QStringList());
    QCOMPARE(m_failures, QStringList());
    QCOMPARE(m_player->unexpected, QStringList());
    QVERIFY(windowsNamed(QStringLiteral("frmConsole")).isEmpty());
    QCOMPARE(game->state().lastMission(), contract.number);
    // The reward, and whatever wages the clock paid meanwhile.
    QVERIFY2(shownMoney(game) >= before + contract.cost, qPrintable(QString::number(shownMoney(game) - before)));
}

// Saves from the main menu, leaves, and loads the game again from the start window;
// what the windows show must be what they showed at the save.
GameWindow* tst_WholeGame::saveLeaveAndReload(GameWindow* game)
{
    m_timers->stop();
    click(game, QStringLiteral("cmdMainMenu"));
    const QStringList saved = shownState(game);
    click(game, QStringLiteral("cmdSave"));
    [&] { QCOMPARE(closeMessages(), QStringList({kSaved})); }();
    StartWindow* start = leaveToStart(game);
    if (!start || !listedGames(start).contains(kGameName))
        return nullptr;
    GameWindow* reloaded = loadFromStart(start, kGameName);
    if (!reloaded)
        return nullptr;
    [&] { QCOMPARE(shownState(reloaded), saved); }();
    m_timers->start();
    const auto* date = control<QLabel>(reloaded, QStringLiteral("lblDateTime"));
    const auto dateOfTag = [reloaded] {
        const QString tag = reloaded->state().dateTime();
        return GameClock::mDay(tag) + QLatin1Char('.') + GameClock::mMonth(tag) + QLatin1Char('.')
               + GameClock::mYear(tag);
    };
    [&] { QTRY_COMPARE(date->text(), dateOfTag()); }();
    return reloaded;
}

void tst_WholeGame::fromAnEmptyFolderToTheLastContract()
{
    GameWindow* game = newGame();
    QVERIFY(game);
    QCOMPARE(game->state().name(), kGameName);
    reachLevelFour(game);
    if (QTest::currentTestFailed())
        return;

    click(game, QStringLiteral("cmdHack"));
    for (const Contract& contract : contracts()) {
        play(game, contract);
        if (QTest::currentTestFailed())
            return;
    }
    QCOMPARE(contractShown(game), kAllDone);
    QVERIFY(!control<Button>(game, QStringLiteral("cmdHackContract"))->Runing());
    QVERIFY(game->state().dateTime() != QStringLiteral("09:30:30 1.07.07"));

    game = saveLeaveAndReload(game);
    QVERIFY(game);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(game->state().name(), kGameName);

    // Everything bought is still there, and the series is still over.
    click(game, QStringLiteral("cmdSoft"));
    click(game, QStringLiteral("Button4"));
    click(game, QStringLiteral("cmdPANDA"));
    QCOMPARE(closeMessages(), QStringList({QStringLiteral("Эта программа уже установлена."),
                                           QStringLiteral("Это оборудование уже установлено.")}));
    click(game, QStringLiteral("cmdHack"));
    QCOMPARE(contractShown(game), kAllDone);
    click(game, QStringLiteral("cmdHackContract"));
    QVERIFY(windowsNamed(QStringLiteral("frmConsole")).isEmpty());

    click(game, QStringLiteral("cmdMainMenu"));
    click(game, QStringLiteral("cmdDelete"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    StartWindow* start = openStartWindow();
    QVERIFY(start);
    QVERIFY(openGameWindow() == nullptr);
    QCOMPARE(listedGames(start), QStringList());
    QCOMPARE(QDir(m_fixture->dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList());
    QCOMPARE(m_player->unexpected, QStringList());
}

void tst_WholeGame::aSaveInTheMiddleContinuesTheSeries()
{
    GameWindow* game = newGame();
    QVERIFY(game);
    reachLevelFour(game);
    if (QTest::currentTestFailed())
        return;
    const QList<Contract> series = contracts();
    click(game, QStringLiteral("cmdHack"));
    for (const Contract& contract : series.mid(0, 2)) {
        play(game, contract);
        if (QTest::currentTestFailed())
            return;
    }

    // The third contract taken and left at once: it fails and is offered again.
    m_notes = Notes();
    m_player->then(QStringLiteral("frmConsole"), [](QWidget* console) {
        QMetaObject::invokeMethod(
            console, [console] { leave(static_cast<ConsoleWindow*>(console)); }, Qt::QueuedConnection);
    });
    click(game, QStringLiteral("cmdHackContract"));
    QCOMPARE(m_failures, QStringList({kFailed}));
    m_failures.clear();
    QCOMPARE(game->state().lastMission(), 102);
    QVERIFY(contractShown(game).startsWith(series.at(2).title));

    game = saveLeaveAndReload(game);
    QVERIFY(game);
    if (QTest::currentTestFailed())
        return;
    click(game, QStringLiteral("cmdHack"));
    play(game, series.at(2));
    if (QTest::currentTestFailed())
        return;
    QVERIFY(contractShown(game).startsWith(series.at(3).title));
    QCOMPARE(m_player->unexpected, QStringList());
}

QTEST_MAIN(tst_WholeGame)
#include "tst_whole_game.moc"
