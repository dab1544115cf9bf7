/*
 * Runs a contract in the hack console from its briefing to the end check and compares the output,
 * the windows it opens and the game state afterwards. Each test has its own game fixture with a
 * two-question contract, and typed commands go through the real input line. Commands such as
 * PASSWORD, EDIT and EXIT open windows while the key press is still being handled, so ModalPlayer
 * steps are queued first and record what they see for checks made later. The console deletes
 * itself when it ends, and the tests follow this through the guarded pointer m_console.
 */
#include "controls/button.h"
#include "missions/console_window.h"
#include "missions/input_window.h"
#include "shell/dialog_tag.h"
#include "shell/message_window.h"
#include "shell/progress_window.h"
#include "support/game_texts.h"
#include "support/mission_server.h"
#include "ui/game_fixture.h"
#include "ui/heard_announcements.h"
#include "ui/midway_ticks.h"
#include "ui/modal_player.h"
#include "ui/window_controls.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>

namespace {

const QString kCrLf = QStringLiteral("\r\n");
// What a fresh console shows: the two lines of the briefing and the hint about leaving. CLS and
// CLEAR bring the output back to this same text.
const QString kOpening = QStringLiteral(
    "\r\nСоберите пароли.\r\nНичего не трогайте.\r\nИспользуйте 'Exit' для выхода из консоли");
const QString kFailure = GameTexts::contractFailed;

// The mail contract with a second question, for the write password, and a second file.
MissionState contract()
{
    // The numbers set here return in the end check: passing makes 102 the last mission and raises
    // the money from 100$ by the cost of 30 to 130$.
    MissionState m = mailContract();
    m.CurMission = 102;
    m.Title = QStringLiteral("Узнать пароль");
    m.Cost = 30;
    m.EndMsg = 2;
    m.Questions.append({QStringLiteral("Пароль для записи?"), QStringLiteral("Write7")});
    // A file's content holds a line break as a backslash followed by the letter n, not as a real
    // line feed. The order counts too, as tests address Server.cfg as index 0 and old.log as index
    // 1.
    m.ServerFiles = {serverFile(QStringLiteral("Server.cfg"), QStringLiteral("port=25\\nhost=mail")),
                     serverFile(QStringLiteral("old.log"), QStringLiteral("x"))};
    // Kept equal to the number of files in the list above.
    m.FileCount = 2;
    return m;
}

// Sends one line. For a command that opens modal windows, the queued steps are played before this
// returns, so results can be checked on the next line.
void type(ConsoleWindow* console, const QString& line)
{
    auto* send = consoleInput(console);
    QTest::keyClicks(send, line);
    QTest::keyClick(send, Qt::Key_Return);
}

QPlainTextEdit* outputOf(ConsoleWindow* console)
{
    return consoleText(console);
}

// The ways to leave the input window. Escape belongs here because it submits the typed text just
// as Enter does.
enum class Dismiss { Enter, Escape, ClickOK };

// Answers one quiz question as the player would and notes the prompt, the window and
// the window's owner while it is shown.
void answerWith(ModalPlayer& player, const QString& typed, Dismiss how, QStringList& prompts, QList<QWidget*>& windows,
                QList<QWidget*>* owners = nullptr)
{
    // The step runs later, after this function has returned, so the text and the way of leaving
    // are copied. The two lists are captured by reference and must therefore outlive the player's
    // steps.
    player.then(QStringLiteral("frmInput"), [=, &prompts, &windows](QWidget* window) {
        prompts << windowText(window)->text();
        windows << window;
        // The pointer to the owners list is copied, but the list it points to belongs to the
        // caller, which may leave it out.
        if (owners)
            *owners << window->parentWidget();
        auto* field = answerBox(window);
        QTest::keyClicks(field, typed);
        if (how == Dismiss::ClickOK)
            QTest::mouseClick(okButton(window), Qt::LeftButton);
        else
            QTest::keyClick(field, how == Dismiss::Enter ? Qt::Key_Return : Qt::Key_Escape);
    });
}

// Closes the failure message with its button and notes its text and owner.
void closeMessage(ModalPlayer& player, QString& text, QString& owner)
{
    // Text and owner are read before the click, because the message window may not be usable once
    // it is dismissed.
    player.then(QStringLiteral("frmMsg"), [&text, &owner](QWidget* window) {
        text = qobject_cast<MessageWindow*>(window)->text();
        owner = window->parentWidget()->objectName();
        QTest::mouseClick(okButton(window), Qt::LeftButton);
    });
}

}  // namespace

// Lets Dismiss be a column of test data. The macro has to stand at global scope, so it follows the
// unnamed namespace.
Q_DECLARE_METATYPE(Dismiss)

class tst_ConsoleWindow : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void opensOnTheBriefing();
    void inputLineTakesAThousandCharacters();
    void typedLinesGetTheReplies_data();
    void typedLinesGetTheReplies();
    void repliesAreSpokenOnce_data();
    void repliesAreSpokenOnce();
    void enterOnAnEmptyLineDoesNothing();
    void logKeepsTheLastTextInView();
    void helpAndClearShowTheBeginning();
    void boxShowsTheOutput_data();
    void boxShowsTheOutput();
    void scrollBarKeepsItsColours();
    void passwordGuessWhileTheGameRuns();
    void passwordLinesComeOnceTheBarIsFull();
    void editOpensTheFileAsTyped_data();
    void editOpensTheFileAsTyped();
    void endCheck_data();
    void endCheck();
    void closeBoxRunsTheEndCheck();
    void closeByTheProgramRunsNothing();
    void dialogsOpenInTheMiddleOfTheScreen();
    void inputWindowLivesWithTheGameWindow();

private:
    ConsoleWindow* open();

    GameFixture* m_game = nullptr;
    // Set by open() and turned null by Qt when the console is destroyed, so tests can wait for its
    // end without touching a dead object.
    QPointer<ConsoleWindow> m_console;
};

void tst_ConsoleWindow::init()
{
    m_game = new GameFixture(GameFixture::WithWindow);
    *m_game->context.mission = contract();
}

void tst_ConsoleWindow::cleanup()
{
    delete m_game;
    m_game = nullptr;
}

// Waits until the window is exposed, since tests look at visibility, scrolling and drawn pixels.
ConsoleWindow* tst_ConsoleWindow::open()
{
    m_console = new ConsoleWindow(*m_game->window);
    m_console->show();
    if (!QTest::qWaitForWindowExposed(m_console))
        qWarning("console not exposed");
    return m_console;
}

void tst_ConsoleWindow::opensOnTheBriefing()
{
    ConsoleWindow* console = open();
    QCOMPARE(console->windowTitle(), QStringLiteral("Узнать пароль - HACK CONSOLE"));
    QCOMPARE(console->output(), kOpening);
    QVERIFY(DialogTag::isMarked(console));
    QCOMPARE(console->parentWidget(), m_game->window.data());
    // A fresh console is not connected, whatever an earlier one did.
    type(console, QStringLiteral("DIR"));
    QVERIFY(console->output().endsWith(QStringLiteral("\r\nDIR\r\nСначала соединитесь с сервером")));
}

void tst_ConsoleWindow::inputLineTakesAThousandCharacters()
{
    ConsoleWindow* console = open();
    auto* send = consoleInput(console);
    // Of the 1005 characters typed, the last five are refused.
    QTest::keyClicks(send, QString(1005, QLatin1Char('a')));
    QCOMPARE(send->text().size(), 1000);
}

// Only the end of the output is compared, so each row names the echo of its last line and the
// answer to it.
void tst_ConsoleWindow::typedLinesGetTheReplies_data()
{
    // clang-format off
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QString>("ending");
    QTest::newRow("lower-case dir") << QStringList{QStringLiteral("dir")} << QStringLiteral("\r\ndir\r\nСначала соединитесь с сервером");
    // The name is matched without regard to letter case, and the greeting shows the server's own
    // spelling.
    QTest::newRow("connect") << QStringList{QStringLiteral("connect mail.server")} << QStringLiteral( "\r\nconnect mail.server\r\nСоединение установлено\r\nMail.Server>> HELLO");
    QTest::newRow("listing after access") << QStringList{QStringLiteral("CONNECT Mail.Server"), QStringLiteral("GETREAD Read42"), QStringLiteral("DIR")} << QStringLiteral("\r\nDIR\r\nЛистинг файлов на сервере:\r\nServer.cfg\r\nold.log");
    // The stored backslash-n comes out as a line break here, while the heading repeats the file
    // name as it was typed.
    QTest::newRow("view shows the lines") << QStringList{QStringLiteral("CONNECT Mail.Server"), QStringLiteral("GETREAD Read42"), QStringLiteral("view server.cfg")} << QStringLiteral("\r\nСодержимое файла 'server.cfg':\r\nport=25\r\nhost=mail\r\n------------------------");
    QTest::newRow("password not connected") << QStringList{QStringLiteral("PASSWORD")} << QStringLiteral("\r\nPASSWORD\r\nСначала соединитесь с сервером");
    QTest::newRow("unknown word") << QStringList{QStringLiteral("hack it")} << QStringLiteral("\r\nhack it\r\nДанная комманда не поддерживаеться");
    // The line is not trimmed, so a leading space makes a known command unknown.
    QTest::newRow("leading space") << QStringList{QStringLiteral(" DIR")} << QStringLiteral("\r\n DIR\r\nДанная комманда не поддерживаеться");
    // clang-format on
}

void tst_ConsoleWindow::typedLinesGetTheReplies()
{
    QFETCH(QStringList, typed);
    QFETCH(QString, ending);
    ConsoleWindow* console = open();
    for (const QString& line : typed)
        type(console, line);
    QVERIFY2(console->output().endsWith(ending), qPrintable(console->output()));
    // Sending empties the input line, also when the command was refused.
    QVERIFY(consoleInput(console)->text().isEmpty());
    QVERIFY(console->isVisible());
}

// A screen reader, whose focus stays in the input line, hears each line written in answer
// once, the lines of one answer together; the echo of the typed line it has heard typed.
void tst_ConsoleWindow::repliesAreSpokenOnce_data()
{
    // clang-format off
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QStringList>("spoken");
    // One string stands for one announcement. Lines of the same answer are joined with a plain
    // line feed, not with CR LF as in the output.
    QTest::newRow("not connected") << QStringList{QStringLiteral("DIR")} << QStringList{QStringLiteral("Сначала соединитесь с сервером")};
    QTest::newRow("connect: both lines in one") << QStringList{QStringLiteral("connect mail.server")} << QStringList{QStringLiteral("Соединение установлено\nMail.Server>> HELLO")};
    QTest::newRow("refusal with its hint") << QStringList{QStringLiteral("CONNECT Mail.Server"), QStringLiteral("DIR")} << QStringList{QStringLiteral("Соединение установлено\nMail.Server>> HELLO"), QStringLiteral("В доступе отказано!\nВведите GETREAD [пароль] для получения доступа")};
    QTest::newRow("unknown word") << QStringList{QStringLiteral("hack it")} << QStringList{QStringLiteral("Данная комманда не поддерживаеться")};
    QTest::newRow("help") << QStringList{QStringLiteral("help")} << QStringList{ QStringLiteral("Соберите пароли.\nНичего не трогайте.\nExit - выход из консоли\nDIR - листинг файлов\n" "HELP - справка\nEDIT - редактировать файл\nPASSWORD - подбор паролей\n" "READ - прочитать файл\nGETREAD/GETWRITE - получить доступ для чтения/записи\n" "CLEAR, CLS - очистить экран консоли\n" "CONNECT/DISCONNECT - соединиться с сервером/отсоединиться от сервера")};
    QTest::newRow("clear says nothing") << QStringList{QStringLiteral("cls")} << QStringList{};
    // clang-format on
}

void tst_ConsoleWindow::repliesAreSpokenOnce()
{
    QFETCH(QStringList, typed);
    QFETCH(QStringList, spoken);
    ConsoleWindow* console = open();
    // Attached after the console has opened, so the briefing is not among the recorded
    // announcements.
    HeardAnnouncements heard(console);
    for (const QString& line : typed)
        type(console, line);
    QCOMPARE(heard.said, spoken);
}

void tst_ConsoleWindow::enterOnAnEmptyLineDoesNothing()
{
    ConsoleWindow* console = open();
    QTest::keyClick(consoleInput(console), Qt::Key_Return);
    // Not even an empty echo is added.
    QCOMPARE(console->output(), kOpening);
}

void tst_ConsoleWindow::logKeepsTheLastTextInView()
{
    ConsoleWindow* console = open();
    const QString filler(100, QLatin1Char('x'));
    // Each line has at least 107 characters, so 300 of them come to over 32000 and pass the limit
    // of 25000.
    for (int i = 0; i < 300; ++i)
        console->Log(QStringLiteral("line %1 ").arg(i) + filler);
    type(console, QStringLiteral("DISCONNECT"));

    // The oldest text is dropped to the exact length, while the newest lines stay whole.
    QCOMPARE(console->output().size(), 25000);
    QVERIFY(console->output().endsWith(QStringLiteral("\r\nDISCONNECT\r\nВы не подключены к серверу")));
    QPlainTextEdit* view = outputOf(console);
    QCOMPARE(view->textCursor().position(), view->document()->characterCount() - 1);
    QVERIFY(view->verticalScrollBar()->value() > 0);
    // The caret is at the end of the text, so its rectangle inside the viewport means that the
    // last line can really be seen.
    QVERIFY(view->viewport()->rect().contains(view->cursorRect()));
}

void tst_ConsoleWindow::helpAndClearShowTheBeginning()
{
    ConsoleWindow* console = open();
    const QString filler(100, QLatin1Char('x'));
    // Fills the output to its limit, so that anything HELP adds must take it above 25000.
    for (int i = 0; i < 300; ++i)
        console->Log(filler);
    QPlainTextEdit* view = outputOf(console);

    type(console, QStringLiteral("HELP"));
    QVERIFY2(console->output().size() > 25000, "HELP applies no limit");
    QVERIFY(console->output().endsWith(
        QStringLiteral("\r\nHELP\r\nСоберите пароли.\r\nНичего не трогайте.\r\nExit - выход из консоли")
        + QStringLiteral("\r\nDIR - листинг файлов\r\nHELP - справка\r\nEDIT - редактировать файл")
        + QStringLiteral("\r\nPASSWORD - подбор паролей\r\nREAD - прочитать файл")
        + QStringLiteral("\r\nGETREAD/GETWRITE - получить доступ для чтения/записи")
        + QStringLiteral("\r\nCLEAR, CLS - очистить экран консоли")
        + QStringLiteral("\r\nCONNECT/DISCONNECT - соединиться с сервером/отсоединиться от сервера")));
    // Unlike other answers, HELP moves the view to the top, so caret and scroll bar are both at
    // zero.
    QCOMPARE(view->textCursor().position(), 0);
    QCOMPARE(view->verticalScrollBar()->value(), 0);

    // Logging moves the view back to the end. Without this the zeros checked after CLS could be
    // left over from HELP.
    for (int i = 0; i < 50; ++i)
        console->Log(filler);
    type(console, QStringLiteral("cls"));
    QCOMPARE(console->output(), kOpening);
    QCOMPARE(view->textCursor().position(), 0);
    QCOMPARE(view->verticalScrollBar()->value(), 0);
}

namespace {

// The box holds the output with CR LF shown as a line feed.
QString shownIn(const QString& output)
{
    // Works on a copy, because replace() changes the string in place. A lone line feed, left when
    // the limit splits a pair, stays as it is.
    return QString(output).replace(kCrLf, QStringLiteral("\n"));
}

// Fills the output up to the limit, then logs a line of the length that makes the limit
// cut between the CR and the LF of the first line break kept.
void cutInsideALineBreak(ConsoleWindow* console)
{
    for (int i = 0; i < 300; ++i)
        console->Log(QString(100, QLatin1Char('x')));
    const QString output = console->output();
    // The search starts at 1 to pass over a break at the very beginning, which would give a
    // negative length below. With lines of 102 characters, break included, 25000 leaves a
    // remainder of 10, so the first pair stands at index 10.
    const qsizetype pair = output.indexOf(kCrLf, 1);
    // Logging adds the line and its CR LF, pair + 1 characters in all, and as many fall off the
    // front. With the pair at 10, nine letters add 11 characters, indexes 0 to 10 go, and the LF
    // at 11 comes first.
    console->Log(QString(pair - 1, QLatin1Char('y')));
    // A failure here leaves only this helper, not the test that called it, though the test is
    // still marked as failed.
    QVERIFY(console->output().startsWith(QLatin1Char('\n')));
}

}  // namespace

void tst_ConsoleWindow::boxShowsTheOutput_data()
{
    // clang-format off
    QTest::addColumn<QStringList>("typed");  // "<cut>": the limit cuts inside a line break
    QTest::newRow("opening") << QStringList{};
    QTest::newRow("replies") << QStringList{"CONNECT Mail.Server", "GETREAD Read42", "DIR", "VIEW Server.cfg"};
    QTest::newRow("help") << QStringList{"DIR", "HELP"};
    QTest::newRow("lines after help") << QStringList{"HELP", "DIR", "hack"};
    QTest::newRow("clear") << QStringList{"DIR", "CLEAR", "DIR"};
    QTest::newRow("cut inside a line break") << QStringList{"<cut>"};
    QTest::newRow("lines after the cut") << QStringList{"<cut>", "DIR", "CONNECT x"};
    QTest::newRow("help after the cut") << QStringList{"<cut>", "HELP", "DIR"};
    // Logs answers of several lines after the cut, so that text keeps dropping off the front while
    // whole blocks are added at the end.
    QTest::newRow("multi-line reply across the cut") << QStringList{"<cut>", "CONNECT Mail.Server", "GETREAD Read42", "VIEW Server.cfg", "VIEW Server.cfg"};
    // clang-format on
}

// The box is laid out line by line; whatever was logged, cleared or cut, it shows
// exactly the output that the console keeps.
void tst_ConsoleWindow::boxShowsTheOutput()
{
    QFETCH(QStringList, typed);
    ConsoleWindow* console = open();
    QPlainTextEdit* view = outputOf(console);
    for (const QString& line : typed) {
        if (line == QLatin1String("<cut>"))
            cutInsideALineBreak(console);
        else
            type(console, line);
        // Compared after every step, so a mismatch is reported at the line that caused it and
        // cannot be covered up by a later clear.
        QCOMPARE(view->toPlainText(), shownIn(console->output()));
    }
    // Covers the "opening" row, whose list is empty and never enters the loop.
    QCOMPARE(view->toPlainText(), shownIn(console->output()));
    // A read-only box keeps no undo history: it would hold every line ever logged.
    QVERIFY(!view->document()->isUndoAvailable());
}

// The output is white on black; its scroll bar keeps the system's colours so that it
// stays visible.
void tst_ConsoleWindow::scrollBarKeepsItsColours()
{
    ConsoleWindow* console = open();
    QPlainTextEdit* view = outputOf(console);
    QCOMPARE(view->palette().color(QPalette::Base), QColor(Qt::black));
    QCOMPARE(view->palette().color(QPalette::Text), QColor(Qt::white));
    QScrollBar* bar = view->verticalScrollBar();
    QVERIFY(bar->isVisible());
    // The reference is the application's palette for this kind of widget, so the test holds under
    // any system theme colours the palette carries.
    const QPalette system = QApplication::palette(bar);
    for (const QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button, QPalette::Text,
                                           QPalette::WindowText, QPalette::ButtonText})
        QCOMPARE(bar->palette().color(role), system.color(role));
    // The palette alone does not prove what is painted, so the drawn bar is sampled at its centre
    // and at its left edge. Lightness runs from 0 to 255, and a bar that took on the black of the
    // output would fall below 128.
    const QImage drawn = console->grab().toImage();
    const QPoint middle = bar->mapTo(console, bar->rect().center());
    QVERIFY(drawn.pixelColor(middle).lightness() > 128);
    QVERIFY(drawn.pixelColor(bar->mapTo(console, QPoint(0, bar->height() / 2))).lightness() > 128);
}

// The game's timers keep running while the bar grows: a timer standing in for the
// clock sees the wait window up with the bar half grown.
void tst_ConsoleWindow::passwordGuessWhileTheGameRuns()
{
    ConsoleWindow* console = open();
    type(console, QStringLiteral("CONNECT Mail.Server"));

    // Declared before the timer whose handler writes to it, so the list is still there when the
    // timer is destroyed.
    QList<int> barsSeen;
    QTimer clock(m_game->window);
    // With an interval of zero the timer fires whenever the event loop is free, which includes the
    // loop that runs while the bar grows.
    clock.setInterval(0);
    connect(&clock, &QTimer::timeout, this, [&barsSeen, this] {
        m_game->window->timTimeTick();
        // The width is noted only while the wait window is the active modal one, so ticks before
        // and after the guess add nothing.
        if (auto* wait = qobject_cast<ProgressWindow*>(QApplication::activeModalWidget()))
            barsSeen << wait->barTwips();
    });
    clock.start();

    // What one wait window showed. The two visibility flags start at the opposite of the expected
    // values, so an entry that was not filled in cannot pass.
    struct Seen {
        QString label2;
        bool label2Shown = false;
        bool label1Shown = true;
        QWidget* owner = nullptr;
    };
    QList<Seen> waits;
    ModalPlayer player;
    // One step for each of the two commands below, as both PASSWORD and passfind show the bar.
    for (int guess = 0; guess < 2; ++guess) {
        player.then(QStringLiteral("frmProgress"), [&waits](QWidget* window) {
            auto* wait = qobject_cast<ProgressWindow*>(window);
            waits << Seen{wait->ownTextLabel()->text(), wait->ownTextLabel()->isVisible(),
                          wait->pleaseWaitLabel()->isVisible(), wait->parentWidget()};
        });
    }

    type(console, QStringLiteral("PASSWORD"));
    const QString lines = QStringLiteral("\r\nПароль для чтения: Read42\r\nПароль для записи: Write7");
    QVERIFY2(console->output().endsWith(QStringLiteral("\r\nPASSWORD") + lines), qPrintable(console->output()));
    // Marks where the widths of the first guess end, before the second guess adds its own.
    const qsizetype firstBars = barsSeen.size();
    type(console, QStringLiteral("passfind anything"));
    QVERIFY(console->output().endsWith(QStringLiteral("\r\npassfind anything") + lines));

    QVERIFY(player.unexpected.isEmpty());
    QVERIFY(player.allPlayed());
    QCOMPARE(waits.size(), 2);
    QCOMPARE(waits.at(0).label2, QStringLiteral("Подбор пароля... Подождите..."));
    QVERIFY(waits.at(0).label2Shown);
    QVERIFY(!waits.at(0).label1Shown);
    QCOMPARE(waits.at(0).owner, console);

    const QList<int> first = barsSeen.first(firstBars);
    // A width strictly between the first and the full one shows that the game's timer ran while
    // the bar was still growing.
    QVERIFY(std::any_of(first.cbegin(), first.cend(), [](int w) { return w > 1 && w < 2451; }));
    QCOMPARE(*std::max_element(first.cbegin(), first.cend()), 2451);
    // The widths move in tens from 1, as in 1, 11 and so on up to 2451. The only other value
    // accepted is 60.
    QVERIFY(std::all_of(first.cbegin(), first.cend(), [](int w) { return w == 60 || w % 10 == 1; }));
    // The wait windows may be deleted a little after the command has ended, so the check retries.
    QTRY_VERIFY(console->findChildren<ProgressWindow*>().isEmpty());
}

// Nothing is printed while the bar grows; the two lines come after its last step.
void tst_ConsoleWindow::passwordLinesComeOnceTheBarIsFull()
{
    MidwayTicks ticks(0, {});
    QList<int> widths;
    bool printedDuringTheWait = false;
    // Called while the console waits. It looks at the output and the bar at that moment, which a
    // check made after the command could not do.
    ticks.watch = [&] {
        // The ticks are installed before the console is opened, so there may be no console yet
        // when this is called.
        const ConsoleWindow* const console = m_console.data();
        if (!console || console->findChildren<ProgressWindow*>().isEmpty())
            return;
        if (console->output().contains(QStringLiteral("Пароль для")))
            printedDuringTheWait = true;
        noteBarWidth(widths, console->findChildren<ProgressWindow*>());
    };
    // Installed before open(), so the console works with these ticks from its start.
    m_game->context.ticks = &ticks;
    ConsoleWindow* console = open();
    type(console, QStringLiteral("CONNECT Mail.Server"));
    ModalPlayer player;
    // The bar is expected and needs no action. The empty step keeps it from being counted as an
    // unexpected window.
    player.whenever(QStringLiteral("frmProgress"), [](QWidget*) {});

    HeardAnnouncements heard(console);
    type(console, QStringLiteral("PASSWORD"));
    // Put back before the checks, because a failing check leaves the test at once. The game lives
    // until cleanup() and would be left pointing to a local object that is gone.
    m_game->context.ticks = &m_game->ticks;

    QVERIFY2(console->output().endsWith(
                 QStringLiteral("\r\nPASSWORD\r\nПароль для чтения: Read42\r\nПароль для записи: Write7")),
             qPrintable(console->output()));
    QVERIFY(!printedDuringTheWait);
    // Anything noted before the bar first reaches width 1 is skipped, and from there the whole
    // series of steps must match.
    QCOMPARE(widths.mid(widths.indexOf(1)), barWidths(10));
    QCOMPARE(widths.last(), 2451);
    QVERIFY(player.unexpected.isEmpty());
}

// Both rows make the same edit, and only the answer to the question about saving differs. The new
// line is stored with backslash-n like the others.
void tst_ConsoleWindow::editOpensTheFileAsTyped_data()
{
    // clang-format off
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::addColumn<QString>("content");
    QTest::newRow("Yes") << QMessageBox::Yes << QStringLiteral("port=25\\nhost=mail\\ndebug=1");
    QTest::newRow("No") << QMessageBox::No << QStringLiteral("port=25\\nhost=mail");
    // clang-format on
}

void tst_ConsoleWindow::editOpensTheFileAsTyped()
{
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(QString, content);
    ConsoleWindow* console = open();
    type(console, QStringLiteral("CONNECT Mail.Server"));
    type(console, QStringLiteral("GETWRITE Write7"));

    QString caption;
    QString shown;
    QWidget* owner = nullptr;
    ModalPlayer player;
    // Everything is captured by reference, which is fine because the step runs inside the type()
    // call below, while these variables are alive.
    player.then(QStringLiteral("frmEdit1File"), [&](QWidget* window) {
        caption = window->windowTitle();
        owner = window->parentWidget();
        auto* editor = control<QPlainTextEdit>(window, QStringLiteral("txtEdit"));
        shown = editor->toPlainText();
        // Ctrl+End moves to the end of the text, so the new line is added there and not at the
        // top.
        QTest::keyClick(editor, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClick(editor, Qt::Key_Return);
        QTest::keyClicks(editor, QStringLiteral("debug=1"));
        closeBox(window);
    });
    // Closing the changed editor asks about saving, so this step is queued behind the editor's
    // own.
    player.then(QStringLiteral("questionSaveEdits"), [answer](QWidget* window) {
        QTest::mouseClick(qobject_cast<QMessageBox*>(window)->button(answer), Qt::LeftButton);
    });
    const QString before = console->output();
    type(console, QStringLiteral("EDIT server.cfg"));

    QVERIFY(player.unexpected.isEmpty());
    QVERIFY(player.allPlayed());
    // The caption carries the name as typed, not the server's spelling with a capital letter.
    QCOMPARE(caption, QStringLiteral("server.cfg"));
    // The editor shows a real line feed where the stored content has a backslash and an n.
    QCOMPARE(shown, QStringLiteral("port=25\nhost=mail"));
    QCOMPARE(owner, console);
    QCOMPARE(m_game->context.mission->ServerFiles.at(0).Content, content);
    // The file is marked as edited only when the change was saved.
    QCOMPARE(m_game->context.mission->ServerFiles.at(0).Edited, answer == QMessageBox::Yes);
    // EDIT adds nothing but its own echo, whichever answer was given.
    QCOMPARE(console->output(), before + QStringLiteral("\r\nEDIT server.cfg"));
    QVERIFY(console->isVisible());
}

// Letter case is ignored in the answers, but a trailing space is not. A wrong first answer or a
// file left undeleted fails the contract without cutting the questions short.
void tst_ConsoleWindow::endCheck_data()
{
    // clang-format off
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<Dismiss>("how");
    QTest::addColumn<bool>("deleteWanted");
    QTest::addColumn<bool>("passes");
    const QStringList right{QStringLiteral("Read42"), QStringLiteral("Write7")};
    QTest::newRow("right answers, Enter") << right << Dismiss::Enter << false << true;
    QTest::newRow("other letter case, OK") << QStringList{QStringLiteral("read42"), QStringLiteral("WRITE7")} << Dismiss::ClickOK << false << true;
    QTest::newRow("Escape submits the text") << right << Dismiss::Escape << false << true;
    QTest::newRow("trailing space is wrong") << QStringList{QStringLiteral("Read42 "), QStringLiteral("Write7")} << Dismiss::Enter << false << false;
    QTest::newRow("first wrong, second still asked") << QStringList{QString(), QStringLiteral("Write7")} << Dismiss::Escape << false << false;
    QTest::newRow("file not deleted, both still asked") << right << Dismiss::Enter << true << false;
    // clang-format on
}

void tst_ConsoleWindow::endCheck()
{
    QFETCH(QStringList, answers);
    QFETCH(Dismiss, how);
    QFETCH(bool, deleteWanted);
    QFETCH(bool, passes);
    // Marks old.log as a file to be deleted. The row never deletes it, so right answers alone must
    // not be enough.
    if (deleteWanted)
        m_game->context.mission->ServerFiles[1].NeedToDelete = 1;
    ConsoleWindow* console = open();

    QStringList prompts;
    QList<QWidget*> inputs;
    QList<QWidget*> owners;
    QString message;
    QString messageOwner;
    ModalPlayer player;
    for (const QString& typed : answers)
        answerWith(player, typed, how, prompts, inputs, &owners);
    // The message is expected only on failure. If it appeared after right answers, it would count
    // as an unexpected window.
    if (!passes)
        closeMessage(player, message, messageOwner);
    type(console, QStringLiteral("EXIT"));

    QVERIFY2(player.unexpected.isEmpty(), qPrintable(player.unexpected.join(QLatin1Char(' '))));
    QVERIFY(player.allPlayed());
    // Both questions are asked in order, whatever the first answer was.
    QCOMPARE(prompts, QStringList({QStringLiteral("Пароль для чтения?"), QStringLiteral("Пароль для записи?")}));
    QCOMPARE(inputs.size(), 2);
    // The same input window serves both questions.
    QCOMPARE(inputs.at(0), inputs.at(1));
    QCOMPARE(owners, QList<QWidget*>(2, console));
    if (passes) {
        QCOMPARE(m_game->state.lastMission(), 102);
        // The starting 100$ plus the contract's cost of 30.
        QCOMPARE(m_game->state.money(), QStringLiteral("130$"));
    } else {
        QCOMPARE(message, kFailure);
        // The console still exists while the message is shown and is its owner.
        QCOMPARE(messageOwner, QStringLiteral("frmConsole"));
        QCOMPARE(m_game->state.lastMission(), 0);
        QCOMPARE(m_game->state.money(), QStringLiteral("100$"));
    }
    QVERIFY(!console->isVisible());
    // The console is hidden at once but may be destroyed a little later, so its end is waited for.
    QTRY_VERIFY(m_console.isNull());
}

// The window's close box leads to the same questions and the same failure message as EXIT. One
// right and one wrong answer make the outcome plain.
void tst_ConsoleWindow::closeBoxRunsTheEndCheck()
{
    ConsoleWindow* console = open();
    QStringList prompts;
    QList<QWidget*> inputs;
    QString message;
    QString messageOwner;
    ModalPlayer player;
    answerWith(player, QStringLiteral("Read42"), Dismiss::Enter, prompts, inputs);
    answerWith(player, QStringLiteral("no idea"), Dismiss::Enter, prompts, inputs);
    closeMessage(player, message, messageOwner);

    closeBox(console);
    QTRY_VERIFY(m_console.isNull());
    QVERIFY(player.unexpected.isEmpty());
    QVERIFY(player.allPlayed());
    QCOMPARE(prompts.size(), 2);
    QCOMPARE(message, kFailure);
    QCOMPARE(m_game->state.lastMission(), 0);
}

void tst_ConsoleWindow::closeByTheProgramRunsNothing()
{
    ConsoleWindow* console = open();
    // No steps are queued, so a question or a message brought up by this close would be recorded
    // as unexpected.
    ModalPlayer player;
    DialogTag::closeByProgram(console);
    QTRY_VERIFY(m_console.isNull());
    // Leaves time for a window that opens only after the console has gone.
    QTest::qWait(20);
    QVERIFY2(player.unexpected.isEmpty(), qPrintable(player.unexpected.join(QLatin1Char(' '))));
    QCOMPARE(m_game->state.lastMission(), 0);
}

// The console, the editor and the quiz's input window open in the middle of the screen,
// wherever the window that owns them stands.
void tst_ConsoleWindow::dialogsOpenInTheMiddleOfTheScreen()
{
    // The owner is moved to the corner, so a console centred on its owner would not happen to be
    // in the middle of the screen.
    m_game->window->move(0, 0);
    ConsoleWindow* console = open();
    const QPoint middle = console->screen()->availableGeometry().center();
    // Collects each window's distance from the middle, and the checks wait until all windows have
    // been played.
    QList<QPoint> offsets{console->geometry().center() - middle};
    // The player drags the console aside; its own windows still open in the middle.
    console->move(0, 0);
    type(console, QStringLiteral("CONNECT Mail.Server"));
    type(console, QStringLiteral("GETWRITE Write7"));
    ModalPlayer player;
    player.then(QStringLiteral("frmEdit1File"), [&](QWidget* window) {
        offsets << window->geometry().center() - middle;
        closeBox(window);
    });
    player.then(QStringLiteral("questionSaveEdits"), [](QWidget* window) {
        QTest::mouseClick(qobject_cast<QMessageBox*>(window)->button(QMessageBox::No), Qt::LeftButton);
    });
    type(console, QStringLiteral("EDIT server.cfg"));
    for (const QString& answer : {QStringLiteral("Read42"), QStringLiteral("Write7")}) {
        // The answer is captured by value, since the loop variable is gone when the step runs. The
        // list and the middle point outlive the steps and are captured by reference.
        player.then(QStringLiteral("frmInput"), [&, answer](QWidget* window) {
            offsets << window->geometry().center() - middle;
            auto* field = answerBox(window);
            QTest::keyClicks(field, answer);
            QTest::keyClick(field, Qt::Key_Return);
        });
    }
    type(console, QStringLiteral("EXIT"));

    QVERIFY(player.unexpected.isEmpty());
    QVERIFY(player.allPlayed());
    // The console, the editor and the input window once for each of the two questions.
    QCOMPARE(offsets.size(), 4);
    // A small difference is allowed, because centres fall on whole pixels. An offset of (1, 1)
    // passes and one of (2, 1) does not.
    for (const QPoint& offset : std::as_const(offsets))
        QVERIFY2(offset.manhattanLength() <= 2, qPrintable(QStringLiteral("%1, %2").arg(offset.x()).arg(offset.y())));
}

// The input window made for the first quiz is hidden after it and serves the next
// contract's quiz too; only the game window closing takes it away.
void tst_ConsoleWindow::inputWindowLivesWithTheGameWindow()
{
    QPointer<QWidget> first;
    QList<QWidget*> inputs;
    for (int visit = 0; visit < 2; ++visit) {
        ConsoleWindow* console = open();
        ModalPlayer player;
        for (const QString& answer : {QStringLiteral("Read42"), QStringLiteral("Write7")}) {
            player.then(QStringLiteral("frmInput"), [&, answer](QWidget* window) {
                inputs << window;
                // Keeps the window of the very first question, against which the later ones are
                // compared.
                if (!first)
                    first = window;
                auto* field = answerBox(window);
                QTest::keyClicks(field, answer);
                QTest::keyClick(field, Qt::Key_Return);
            });
        }
        type(console, QStringLiteral("EXIT"));
        QVERIFY(player.allPlayed());
        QTRY_VERIFY(m_console.isNull());
        // The console is gone by now, yet the input window is still there and only hidden, so it
        // does not belong to the console's lifetime.
        QVERIFY(first);
        QVERIFY(!first->isVisible());
        *m_game->context.mission = contract();
    }
    // Two visits with two questions each give four entries, and each must be the window seen
    // first.
    QCOMPARE(inputs, QList<QWidget*>(4, first.data()));
    QVERIFY(DialogTag::isMarked(first));

    // Leaving the game closes the game window, and the input window must be destroyed with it.
    m_game->window->leaveGame();
    QTRY_VERIFY(first.isNull());
}

// Supplies main() with a QApplication. The moc output is included after it because the test class
// is declared in a source file and not in a header.
QTEST_MAIN(tst_ConsoleWindow)
#include "tst_console_window.moc"
