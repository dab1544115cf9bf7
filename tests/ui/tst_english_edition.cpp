/*
 * Runs the game in both languages and compares what its windows say with what it stores.
 * applyLanguage() sets the language for the whole program, so a test calls it before building the
 * windows or loading the mission whose texts it reads, and cleanup() sets it back to Russian. The
 * two table tests share one list of text pairs and look for them in windows built by textsIn().
 * The later tests cover the language switch, the console, the eight contracts, and one long game
 * that is saved and reopened in the other language.
 */
#include "game_player.h"
#include "modal_player.h"

#include "app/game_flow.h"
#include "app/game_language.h"
#include "desktop/browser_window.h"
#include "missions/console_window.h"
#include "missions/edit_window.h"
#include "missions/end_check.h"
#include "missions/input_window.h"
#include "missions/mission_loader.h"
#include "missions/mission_texts.h"
#include "shell/language_setting.h"
#include "shell/progress_window.h"
#include "support/game_texts.h"

#include <QAbstractButton>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSettings>

// The English edition: the same game through Qt's translation system. With no
// translation every text is the game's own Russian; with the English one every window
// speaks English, while what the game stores (the save's job, level and mood, the
// console's commands, server names and passwords) stays as it is in Russian.
namespace {

// Names the window a table row is about. textsIn() turns the value into a real window, so a new
// entry needs a case there too.
enum class Window { Start, Game, Message, Input, Progress, Console, Edit, Browser };

// Every text a window and its controls show or name to a screen reader.
QStringList textsOf(const QWidget* window)
{
    QStringList texts{window->windowTitle(), window->accessibleName()};
    // findChildren() goes down through all levels and includes hidden widgets. That is why the
    // rows about the bank, the shop or the training find their texts in the game window without
    // opening those panels.
    const auto widgets = window->findChildren<QWidget*>();
    for (const QWidget* widget : widgets) {
        texts << widget->accessibleName() << widget->toolTip();
        if (const auto* button = qobject_cast<const StyledButton*>(widget))
            texts << button->Caption();
        else if (const auto* label = qobject_cast<const QLabel*>(widget))
            texts << label->text();
        else if (const auto* box = qobject_cast<const QGroupBox*>(widget))
            texts << box->title();
        else if (const auto* plain = qobject_cast<const QPlainTextEdit*>(widget))
            texts << plain->toPlainText();
    }
    // Most widgets have no tooltip or accessible name. Dropping the empty strings keeps the list
    // readable when a failed test prints it.
    texts.removeAll(QString());
    return texts;
}

// The rows of both text tests: a window, a text as the Russian game has it, the same
// text in the English edition.
void addTextRows()
{
    QTest::addColumn<Window>("window");
    QTest::addColumn<QString>("russian");
    QTest::addColumn<QString>("english");
    // Fills one row in the order in which the columns were added above. The literals are UTF-8
    // bytes, so they are decoded with fromUtf8() to keep the Cyrillic intact.
    const auto row = [](const char* name, Window window, const char* russian, const char* english) {
        QTest::newRow(name) << window << QString::fromUtf8(russian) << QString::fromUtf8(english);
    };
    row("start: subtitle", Window::Start, "СИМУЛЯТОР ЖИЗНИ ХАКЕРА", "HACKER LIFE SIMULATOR");
    row("start: load", Window::Start, "Загрузить", "Load");
    row("start: create", Window::Start, "Создать", "Create");
    row("start: saved games", Window::Start, "Сохранённые игры", "Saved games");
    row("status: job caption", Window::Game, "Работа:", "Job:");
    row("status: money caption", Window::Game, "Денег в кармане:", "Cash in pocket:");
    row("status: awards caption", Window::Game, "Награды и грамоты:", "Awards and honours:");
    row("status: job", Window::Game, "3$ в день, слесарь", "3$ a day, locksmith");
    row("status: level", Window::Game, "Лузер - 1", "Loser - 1");
    row("status: mood", Window::Game, "Хорошее", "Good");
    row("navigation: bank", Window::Game, "В банк", "To the bank");
    row("navigation: shop tip", Window::Game, "Большой выбор железа и софта за сравниетельно небольшие цены",
        "A big choice of hardware and software at fairly low prices");
    row("navigation: hacking", Window::Game, "Хакинг", "Hacking");
    row("main menu: save", Window::Game, "Сохранить игру", "Save game");
    row("main menu: pause", Window::Game, "Пауза", "Pause");
    row("main menu: leave", Window::Game, "Выйти из игры", "Quit game");
    row("bank: withdraw", Window::Game, "Забрать деньги", "Withdraw money");
    row("bank: no requests", Window::Game, "Запросов не поступало.", "No requests yet.");
    row("shop: heading", Window::Game, "Магазин софта и железа", "Software and Hardware Shop");
    row("shop: network card", Window::Game, "Сетевая карта (90$)", "Network card (90$)");
    row("training: computerist", Window::Game, "Стать компьютерщиком(15$), треб. 10$",
        "Become a PC tech (15$), fee 10$");
    row("desktop: outlook", Window::Game, "Проверить почту в Outlook", "Check mail in Outlook");
    row("guess: heading", Window::Game, "Угадай число:", "Guess the number:");
    row("hacking: take the contract", Window::Game, "Заключить контракт", "Take the contract");
    row("message: title", Window::Message, "Внимание", "Attention");
    row("message: close", Window::Message, "Закрыть", "Close");
    row("input: title", Window::Input, "Ввод", "Input");
    row("wait: title", Window::Progress, "Подождите...", "Wait...");
    row("wait: line", Window::Progress, "Пожалуйста, подождите....", "Please wait...");
    row("console: command line", Window::Console, "Команда", "Command");
    row("edit: title", Window::Edit, "Редактирование файла", "Editing file");
    row("browser: open", Window::Browser, "Открыть", "Go");
    row("browser: not found", Window::Browser, "Невозможно отобразить страницу. Сервер не найден.",
        "The page cannot be displayed. Server not found.");
}

// What a contract asks to be made of a file it marks for editing.
enum class Edit { None, Twos, Unban };

// Does to a file's text what the player would do in the editor, and returns the new text without
// touching the one passed in. It works on the stored form, in which a line break is a backslash
// followed by an n.
QString edited(const QString& content, Edit edit)
{
    switch (edit) {
    case Edit::None:
        return content;
    // replace() changes the string it is called on, hence the copy. A line such as "Physics: 5"
    // becomes "Physics: 2", while "Physics: 4" stays as it is.
    case Edit::Twos:
        // "All his grades to twos".
        return QString(content).replace(QStringLiteral(": 5"), QStringLiteral(": 2"));
    case Edit::Unban: {
        // The three excluded players' lines go.
        QStringList kept;
        // Lines are compared whole and with their case, so "ToFred" goes but "ToFred2" would stay.
        // With the lines A, ToFred and B the result is A and B, joined by the same two-character
        // break, so no empty line is left behind.
        for (const QString& line : content.split(QStringLiteral("\\n"))) {
            if (!QStringList{"Doomer$", "ToFred", "CoolHacker"}.contains(line))
                kept << line;
        }
        return kept.join(QStringLiteral("\\n"));
    }
    }
    // Reached only for a value that none of the cases handles. The switch has no default, and the
    // function still has to return something.
    return content;
}

bool hasCyrillic(const QString& text)
{
    // Static, so that the pattern is compiled once and not on every call. The range from 0400 to
    // 04FF is the Cyrillic block of Unicode.
    static const QRegularExpression cyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]"));
    return text.contains(cyrillic);
}

}  // namespace

// The macro specialises a template of Qt, so it has to stand at global scope, after the unnamed
// namespace has been closed. The declared types can then be used as columns of test data.
Q_DECLARE_METATYPE(Window)
Q_DECLARE_METATYPE(Edit)

class tst_EnglishEdition : public QObject {
    Q_OBJECT

private slots:
    // QTest calls a slot of this name by itself after each test function and, for a test with
    // data, after each row.
    void cleanup();
    void russianWithoutATranslation_data();
    void russianWithoutATranslation();
    void englishWithTheTranslation_data();
    void englishWithTheTranslation();
    void toolkitTextsFollowTheGame();
    void switchAppliesAtOnceAndIsKept();
    void consoleRepliesInEnglishWithItsCommandsUntouched();
    void everyContractWinnableInEnglish_data();
    void everyContractWinnableInEnglish();
    void englishGamePlayedThroughAndReopenedInRussian();

private:
    QStringList textsIn(Window window);

    // Owned by the test object: tests create it with new and cleanup() deletes it. A failed
    // QVERIFY leaves the test at once, so a delete at the end of the test would be skipped.
    GameFixture* m_game = nullptr;
};

void tst_EnglishEdition::cleanup()
{
    // Stays null in tests that build no game, and deleting null does nothing. The game goes before
    // the language changes back, so its windows are not there to see the change. Without the
    // reset, a row that chose English would hand it on to the next one.
    delete m_game;
    m_game = nullptr;
    applyLanguage(Language::Russian);
}

// Builds a game, loads a mission into its context and reads the texts of the window asked for. The
// language must be set before the call, because the windows are made here. Nothing is run with
// exec(), so windows that are modal in play do not block the test.
QStringList tst_EnglishEdition::textsIn(Window window)
{
    m_game = new GameFixture(GameFixture::WithWindow);
    // The mission is put into the shared context next, before the switch, because the editor is
    // built straight from it and the console is built on the same game.
    GameWindow* game = m_game->window;
    *m_game->context.mission = loadNextMission(0, m_game->dir.path(), m_game->random, MissionState()).mission;
    QWidget* shown = nullptr;
    switch (window) {
    case Window::Start:
        shown = GameFlow::showStart(m_game->context);
        break;
    case Window::Game:
        shown = game;
        break;
    case Window::Message:
        shown = new MessageWindow(QStringLiteral("x"), game);
        break;
    case Window::Input:
        shown = new InputWindow(game);
        break;
    case Window::Progress:
        shown = new ProgressWindow(game);
        break;
    case Window::Console:
        shown = new ConsoleWindow(*game);
        break;
    case Window::Edit:
        shown = new EditWindow(*m_game->context.mission, *m_game->context.ticks, game);
        break;
    case Window::Browser:
        shown = new BrowserWindow(m_game->context, game);
        break;
    }
    return textsOf(shown);
}

void tst_EnglishEdition::russianWithoutATranslation_data()
{
    // clang-format off
    addTextRows();
    // clang-format on
}

void tst_EnglishEdition::russianWithoutATranslation()
{
    QFETCH(Window, window);
    QFETCH(QString, russian);
    // No language is chosen here. The test relies on Russian being in force, which cleanup()
    // restores after each earlier row.
    const QStringList texts = textsIn(window);
    QVERIFY2(texts.contains(russian), qPrintable(texts.join(QStringLiteral(" | "))));
}

void tst_EnglishEdition::englishWithTheTranslation_data()
{
    // clang-format off
    addTextRows();
    // clang-format on
}

void tst_EnglishEdition::englishWithTheTranslation()
{
    QFETCH(Window, window);
    QFETCH(QString, russian);
    QFETCH(QString, english);
    // Has to come before textsIn(), which creates the windows.
    applyLanguage(Language::English);
    const QStringList texts = textsIn(window);
    QVERIFY2(texts.contains(english), qPrintable(texts.join(QStringLiteral(" | "))));
    // The English text alone would also be found if a second, untranslated control still carried
    // the Russian one, so the Russian text must be gone from the whole window.
    QVERIFY(!texts.contains(russian));
}

void tst_EnglishEdition::toolkitTextsFollowTheGame()
{
    // The Yes of a question box: the toolkit's Russian beside a Russian game, its own
    // English beside an English one.
    const auto yes = [] { return QCoreApplication::translate("QPlatformTheme", "&Yes"); };
    // Goes to English and back again, so the test covers removing the Russian toolkit texts as
    // well as installing them a second time. For English the expected text equals the source text,
    // which translate() returns when no translator has an entry.
    applyLanguage(Language::Russian);
    QCOMPARE(yes(), QStringLiteral("&Да"));
    applyLanguage(Language::English);
    QCOMPARE(yes(), QStringLiteral("&Yes"));
    applyLanguage(Language::Russian);
    QCOMPARE(yes(), QStringLiteral("&Да"));
}

void tst_EnglishEdition::switchAppliesAtOnceAndIsKept()
{
    // Made without WithWindow, because this test begins at the start window and opens its game
    // from there.
    m_game = new GameFixture;
    GameFlow::showStart(m_game->context);
    const auto press = [](const char* name) {
        // The window is looked up again for each press, since the previous press may have put a
        // new one in its place. A QVERIFY that fails in here returns from the lambda only, and the
        // test goes on to its next line.
        StartWindow* start = openStartWindow();
        QVERIFY(start);
        control<StyledButton>(start, QLatin1String(name))->press();
        // deleteLater() takes effect only when its event is delivered, and no event loop is
        // running here. Without this call a replaced start window would still exist and the count
        // of one below would fail.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    const auto saved = [this] {
        // Opens the settings file anew on each call, so the value comes from what was written to
        // the folder and not from an object that is still in use.
        return QSettings(settingsFilePath(m_game->dir.path()), QSettings::IniFormat)
            .value(QStringLiteral("Language"))
            .toString();
    };

    press("cmdLangEn");
    QCOMPARE(windowsNamed<StartWindow>(QStringLiteral("frmStart")).size(), 1);
    QCOMPARE(newGameButton(openStartWindow())->Caption(), QStringLiteral("Create"));
    QCOMPARE(saved(), QStringLiteral("en"));
    // The same setting read through the game's own function, to show that the stored "en" is also
    // understood when it is read back.
    QCOMPARE(savedLanguage(m_game->dir.path()), Language::English);
    // The game chosen afterwards opens in English.
    GameWindow* game = createFromStart(openStartWindow(), QStringLiteral("Tester"));
    QVERIFY(game);
    QCOMPARE(control<Button>(game, QStringLiteral("cmdBank"))->Caption(), QStringLiteral("To the bank"));
    // The pointer is kept so that the next check can compare it: choosing the current language
    // must leave this very window in place, not build an equal one.
    StartWindow* start = leaveToStart(game);
    QVERIFY(start);

    // Pressing the language already chosen changes nothing.
    press("cmdLangEn");
    QCOMPARE(openStartWindow(), start);
    press("cmdLangRu");
    QCOMPARE(windowsNamed<StartWindow>(QStringLiteral("frmStart")).size(), 1);
    QCOMPARE(newGameButton(openStartWindow())->Caption(), QStringLiteral("Создать"));
    QCOMPARE(saved(), QStringLiteral("ru"));
}

void tst_EnglishEdition::consoleRepliesInEnglishWithItsCommandsUntouched()
{
    // Chosen before the mission is loaded, because the mission's own texts are fixed at loading.
    // The console title below takes its first half from the mission.
    applyLanguage(Language::English);
    m_game = new GameFixture(GameFixture::WithWindow);
    *m_game->context.mission = loadNextMission(0, m_game->dir.path(), m_game->random, MissionState()).mission;
    auto* console = new ConsoleWindow(*m_game->window);
    console->show();
    QCOMPARE(console->windowTitle(), QStringLiteral("Get the Passwords - HACK CONSOLE"));
    // The order of the commands is part of the test: DIR is refused while there is no connection,
    // and the second CONNECT is refused because there is one.
    QCOMPARE(send(console, QStringLiteral("DIR")), QStringList{QStringLiteral("Connect to a server first")});
    // The server's name is the same in both editions, and so is every command.
    QCOMPARE(send(console, QStringLiteral("CONNECT zaprosto.ru")),
             QStringList({QStringLiteral("Connection established"), QStringLiteral("zaprosto.ru>> HELLO")}));
    QCOMPARE(send(console, QStringLiteral("CONNECT zaprosto.ru")),
             QStringList{QStringLiteral("Already connected to the server")});
    QCOMPARE(send(console, QStringLiteral("GETREAD nothing")), QStringList{QStringLiteral("Wrong password")});
    // The password is taken from the loaded mission and not written out, because loading draws
    // random numbers for it.
    QCOMPARE(send(console, QStringLiteral("GETREAD ") + m_game->context.mission->PasswordRead),
             QStringList{QStringLiteral("Access granted")});
    // VIEW prints the file after this heading, so only the first line is compared. value(0) gives
    // an empty string for an empty reply, where at(0) would abort the program.
    QCOMPARE(send(console, QStringLiteral("VIEW Server.cfg")).value(0),
             QStringLiteral("Contents of file 'Server.cfg':"));
    const QStringList help = send(console, QStringLiteral("HELP"));
    QVERIFY(help.contains(QStringLiteral("DIR - list the files")));
    QVERIFY(help.contains(QStringLiteral("CONNECT/DISCONNECT - connect to/disconnect from a server")));
    QCOMPARE(send(console, QStringLiteral("FORMAT C:")), QStringList{QStringLiteral("Command not supported")});
    QCOMPARE(send(console, QStringLiteral("DISCONNECT")),
             QStringList{QStringLiteral("Connection to the server closed")});
    console->hide();
}

void tst_EnglishEdition::everyContractWinnableInEnglish_data()
{
    // clang-format off
    QTest::addColumn<int>("number");
    // The column says how to change the files a contract marks for editing. With None such a file
    // keeps its text but is still marked as edited.
    QTest::addColumn<Edit>("edit");
    QTest::newRow("101") << 101 << Edit::None;
    QTest::newRow("102") << 102 << Edit::None;
    QTest::newRow("103") << 103 << Edit::None;
    QTest::newRow("104") << 104 << Edit::Twos;
    QTest::newRow("105") << 105 << Edit::None;
    QTest::newRow("106") << 106 << Edit::None;
    QTest::newRow("107") << 107 << Edit::None;
    QTest::newRow("108") << 108 << Edit::Unban;
    // clang-format on
}

// Each contract, loaded in English, reads in English all through, names the same server,
// expects the same answers, and is passed by doing in English what its briefing asks.
void tst_EnglishEdition::everyContractWinnableInEnglish()
{
    QFETCH(int, number);
    QFETCH(Edit, edit);
    QTemporaryDir folder;
    ScriptedRandom random;
    // The draws are scripted, so the outcome does not vary from one run to the next.
    random.setValues({0.5, 0.25});
    // The Russian copy must be loaded first, while Russian is still in force. After
    // applyLanguage() the same call gives the English texts.
    const MissionState russian = loadMission(number, missionText(number), folder.path(), random, {}).mission;
    applyLanguage(Language::English);
    MissionState english = loadMission(number, missionText(number), folder.path(), random, {}).mission;

    // Collects the offending texts instead of stopping at the first. Comparing the list with an
    // empty one makes a failure print what was left in Russian.
    QStringList russianLeft;
    for (const QString& text : QStringList{english.Title, english.Text}) {
        if (hasCyrillic(text))
            russianLeft << text;
    }
    // as_const keeps the loop from detaching the list, which Qt containers may do when a non-const
    // one is iterated. The right answers are checked too. Since they must also equal the Russian
    // edition's further down, a player of either edition can type them without Cyrillic letters.
    for (const MissionQuestion& question : std::as_const(english.Questions)) {
        if (hasCyrillic(question.Text) || hasCyrillic(question.Right))
            russianLeft << question.Text;
    }
    // NeedToEditTo is checked as well as the content, because the edited text will be measured
    // against it and has to be in the same language.
    for (const MissionFile& file : std::as_const(english.ServerFiles)) {
        if (hasCyrillic(file.Content) || hasCyrillic(file.NeedToEditTo))
            russianLeft << file.Name;
    }
    QCOMPARE(russianLeft, QStringList());

    QCOMPARE(english.Server, russian.Server);
    // The part before the first dot is enough: for "zaprosto.ru" the briefing must contain
    // "zaprosto".
    QVERIFY2(english.Text.contains(english.Server.section(QLatin1Char('.'), 0, 0)), qPrintable(english.Text));
    // The sizes are compared first, and a mismatch ends the test. The loop can then use the
    // English index on the Russian list without running past its end.
    QCOMPARE(english.Questions.size(), russian.Questions.size());
    for (qsizetype i = 0; i < english.Questions.size(); ++i)
        QCOMPARE(english.Questions.at(i).Right, russian.Questions.at(i).Right);
    QCOMPARE(english.ServerFiles.size(), russian.ServerFiles.size());
    for (qsizetype i = 0; i < english.ServerFiles.size(); ++i)
        QCOMPARE(english.ServerFiles.at(i).Name, russian.ServerFiles.at(i).Name);

    // Iterates without as_const because the files themselves are changed. Both steps depend on the
    // mission's own marks, so a file the contract does not mention stays as it was loaded.
    for (MissionFile& file : english.ServerFiles) {
        if (file.NeedToDelete == 1)
            file.Deleted = true;
        if (file.NeedToEdit == 1) {
            file.Content = edited(file.Content, edit);
            file.Edited = true;
        }
    }
    QVERIFY(EndCheck::filesPass(english));
    // Created after the files have been put right. The answers are given in the order of the
    // questions, one for each, before passed() is asked.
    EndCheck check(english);
    for (const MissionQuestion& question : std::as_const(english.Questions))
        check.answer(question.Right);
    QVERIFY(check.passed());
}

void tst_EnglishEdition::englishGamePlayedThroughAndReopenedInRussian()
{
    applyLanguage(Language::English);
    m_game = new GameFixture;
    // No draw comes out at 3 of 5, so no virus strikes; the passwords' numbers differ.
    m_game->random.setValues({0.0, 0.5, 0.25});
    GameWindow* game = createFromStart(GameFlow::showStart(m_game->context), QStringLiteral("Tester"));
    QVERIFY(game);
    // game is captured by reference, because it is pointed at a new window each time the save is
    // reopened. A copy would go on reading labels of the window that was left.
    const auto shown = [&game](const char* label) { return control<QLabel>(game, QLatin1String(label))->text(); };

    // The money cheat is the same word in both editions.
    typeText(game, QStringLiteral("zOrKa"));
    // How much one key adds is not assumed. The loop runs until at least 900 is shown, enough for
    // the purchases and the deposit that follow.
    while (shownMoney(game) < 900)
        typeText(game, QStringLiteral("a"));

    // A training step: the job reads in English, the state keeps it in Russian.
    click(game, QStringLiteral("cmdLesson"));
    // The starting sum depends on how often the loop ran, so the fee is checked as a difference of
    // 10.
    const qint64 beforeTraining = shownMoney(game);
    click(game, QStringLiteral("Button13"));
    QCOMPARE(closeMessages(), QStringList{QStringLiteral("You're a PC tech now!")});
    QCOMPARE(shownMoney(game), beforeTraining - 10);
    QCOMPARE(shown("lblWork"), QStringLiteral("15$ a day, PC tech"));
    QCOMPARE(game->state().job(), QStringLiteral("15$ в день, компьют."));
    // Two refusals with different reasons: the same job again is turned down because it is already
    // held, the other because the level is too low.
    click(game, QStringLiteral("Button13"));
    QCOMPARE(closeMessages(), QStringList{QStringLiteral("You already work here!")});
    click(game, QStringLiteral("Button22"));
    QCOMPARE(closeMessages(), QStringList{QStringLiteral("Your level is too low!")});

    // A purchase, the caller-ID blocker, which is worth a level.
    click(game, QStringLiteral("cmdSoft"));
    click(game, QStringLiteral("Button4"));
    QCOMPARE(closeMessages(), QStringList{QStringLiteral("Anti Caller ID installed and set up.")});
    click(game, QStringLiteral("Button4"));
    QCOMPARE(closeMessages(), QStringList{QStringLiteral("This hardware is already installed.")});
    click(game, QStringLiteral("cmdDialer"));
    QCOMPARE(closeMessages(), QStringList{QStringLiteral("Install a modem first.")});

    // The bank: a refusal in its status line, then a deposit.
    click(game, QStringLiteral("cmdBank"));
    auto* amount = control<QLineEdit>(game, QStringLiteral("txtBank"));
    // The box is cleared before each entry. Without the second clear the amount would read
    // "lots200" and be refused again. The refusal appears in a label on the panel, so there is no
    // message to close.
    amount->clear();
    typeText(amount, QStringLiteral("lots"));
    click(game, QStringLiteral("cmdAddBank"));
    QCOMPARE(shown("Label1_11"), QStringLiteral("Enter a number!"));
    amount->clear();
    typeText(amount, QStringLiteral("200"));
    click(game, QStringLiteral("cmdAddBank"));
    QCOMPARE(shown("lblBank"), QStringLiteral("200"));

    click(game, QStringLiteral("cmdLesson"));
    click(game, QStringLiteral("Button17"));
    QCOMPARE(closeMessages(), QStringList{QStringLiteral("You're a coder now!")});
    QCOMPARE(shown("lblLevel"), QStringLiteral("Programmer - 4"));
    QCOMPARE(shown("lblWork"), QStringLiteral("30$ a day, coder"));

    // Contract 101 in English, its quiz answered with the passwords PASSWORD printed.
    click(game, QStringLiteral("cmdHack"));
    const QString briefing = control<QPlainTextEdit>(game, QStringLiteral("txtHackContract"))->toPlainText();
    QVERIFY2(briefing.startsWith(QStringLiteral("GET THE PASSWORDS\n\n")), qPrintable(briefing));
    QVERIFY(briefing.contains(QStringLiteral("\"zaprosto.ru\"")));
    QStringList prompts;
    QString read;
    QString write;
    ModalPlayer player;
    // The handlers are registered before the contract is clicked, because that click does not
    // return until the console and the quiz are over. The empty ones accept a window without doing
    // anything to it.
    player.whenever(QStringLiteral("frmProgress"), [](QWidget*) {});
    player.whenever(QStringLiteral("frmConsole"), [](QWidget*) {});
    // read and write are captured by reference and are still empty at this point. The console step
    // fills them before the quiz asks. A prompt with the word "reading" gets the first password,
    // any other the second.
    player.whenever(QStringLiteral("frmInput"), [&](QWidget* window) {
        const QString prompt = windowText(window)->text();
        prompts << prompt;
        auto* answer = answerBox(window);
        typeText(answer, prompt.contains(QStringLiteral("reading")) ? read : write);
        QTest::keyClick(answer, Qt::Key_Return);
    });
    player.then(QStringLiteral("frmConsole"), [&](QWidget* window) {
        // Queued, so the step returns first and the commands run when the event loop next turns.
        // With window as the context object, the call is dropped if the console is destroyed
        // before then.
        QMetaObject::invokeMethod(
            window,
            [&, window] {
                auto* console = static_cast<ConsoleWindow*>(window);
                send(console, QStringLiteral("CONNECT zaprosto.ru"));
                const QStringList reply = send(console, QStringLiteral("PASSWORD"));
                // The reply is checked before it is taken apart. If it has another shape, both
                // passwords stay empty and the QVERIFY after the contract reports it.
                if (reply.size() == 2 && reply.at(0).startsWith(QStringLiteral("Read password: "))
                    && reply.at(1).startsWith(QStringLiteral("Write password: "))) {
                    // Takes everything after the first colon and space, so "Read password: abc"
                    // gives "abc".
                    read = reply.at(0).section(QStringLiteral(": "), 1);
                    write = reply.at(1).section(QStringLiteral(": "), 1);
                }
                leave(console);
            },
            Qt::QueuedConnection);
    });
    const qint64 beforeContract = shownMoney(game);
    click(game, QStringLiteral("cmdHackContract"));
    QVERIFY(player.allPlayed());
    QCOMPARE(player.unexpected, QStringList());
    QVERIFY(!read.isEmpty() && !write.isEmpty());
    QCOMPARE(prompts, QStringList({QStringLiteral("What is the password for reading?"),
                                   QStringLiteral("What is the password for writing?")}));
    // Winning shows in three places: the state records contract 101, the money grows by 20, and
    // the briefing moves on to the next contract.
    QCOMPARE(game->state().lastMission(), 101);
    QCOMPARE(shownMoney(game), beforeContract + 20);
    QVERIFY(control<QPlainTextEdit>(game, QStringLiteral("txtHackContract"))
                ->toPlainText()
                .startsWith(QStringLiteral("WHAT'S INSIDE")));

    // Saved in English, reopened in Russian: the same state, read in Russian, and saved
    // again to the same bytes.
    click(game, QStringLiteral("cmdMainMenu"));
    click(game, QStringLiteral("cmdSave"));
    QCOMPARE(closeMessages(), QStringList{QStringLiteral("Game saved.")});
    const QString file = m_game->path(QStringLiteral("Tester.kns"));
    // Reads the file from disk on each call. A file that cannot be opened gives an empty array, so
    // the first result must be checked for content: two failed reads would otherwise compare as
    // equal.
    const auto bytes = [&file] {
        QFile save(file);
        return save.open(QIODevice::ReadOnly) ? save.readAll() : QByteArray();
    };
    const QByteArray english = bytes();
    QVERIFY(!english.isEmpty());
    StartWindow* start = leaveToStart(game);
    QVERIFY(start);
    // The old start window was built in English. It is closed, and showStart() makes another after
    // the switch, so the game is loaded from a Russian one.
    applyLanguage(Language::Russian);
    start->close();
    game = loadFromStart(GameFlow::showStart(m_game->context), QStringLiteral("Tester"));
    QVERIFY(game);
    QCOMPARE(shown("lblWork"), QStringLiteral("30$ в день, програм."));
    QCOMPARE(shown("lblLevel"), QStringLiteral("Programmer - 4"));
    // In Russian the label shows the stored mood as it is. In English the two would differ,
    // because the state keeps its Russian words.
    QCOMPARE(shown("lblPlus"), game->state().mood());
    QCOMPARE(game->state().lastMission(), 101);
    click(game, QStringLiteral("cmdHack"));
    QVERIFY(control<QPlainTextEdit>(game, QStringLiteral("txtHackContract"))
                ->toPlainText()
                .startsWith(QStringLiteral("СМОТРИМ СОДЕРЖИМОЕ")));
    click(game, QStringLiteral("cmdMainMenu"));
    click(game, QStringLiteral("cmdSave"));
    QCOMPARE(closeMessages(), QStringList{GameTexts::saved});
    // Equal bytes mean that neither the language in use nor the loading and saving left a trace in
    // the file.
    QCOMPARE(bytes(), english);

    // And the other way round: the Russian save opens in English.
    start = leaveToStart(game);
    QVERIFY(start);
    applyLanguage(Language::English);
    start->close();
    game = loadFromStart(GameFlow::showStart(m_game->context), QStringLiteral("Tester"));
    QVERIFY(game);
    QCOMPARE(shown("lblWork"), QStringLiteral("30$ a day, coder"));
    // The label just above is English while the state still holds the Russian job, so the
    // translation happens on display and never reaches the save.
    QCOMPARE(game->state().job(), QStringLiteral("30$ в день, програм."));
    click(game, QStringLiteral("cmdMainMenu"));
    click(game, QStringLiteral("cmdSave"));
    QCOMPARE(closeMessages(), QStringList{QStringLiteral("Game saved.")});
    QCOMPARE(bytes(), english);
}

QTEST_MAIN(tst_EnglishEdition)
#include "tst_english_edition.moc"
