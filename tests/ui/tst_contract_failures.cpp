#include "game_player.h"
#include "modal_player.h"
#include "support/game_texts.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPlainTextEdit>

#include <functional>

// Contracts played wrong through the windows: the verdict is the failure message over the
// console, nothing is paid, and the same contract is offered again.
namespace {

const QString kFailed = GameTexts::contractFailed;
const QString kGranted = QStringLiteral("Доступ разрешен");

// What the player does at the console before typing EXIT; the player answers the
// windows it opens through the modal player, and what went wrong goes to `problems`.
using Visit = std::function<void(ConsoleWindow*, ModalPlayer&, QStringList&)>;

// Only the first line of the reply is compared. value(0) gives an empty string for an empty reply,
// so silence from the console is recorded as a mismatch instead of being read out of range.
// Mismatches are collected, not asserted, because a QtTest macro would only return from this
// helper and let the visit run on.
void expect(QStringList& problems, const QStringList& reply, const QString& first, const QString& what)
{
    if (reply.value(0) != first)
        problems << what + QStringLiteral(": ") + reply.join(QStringLiteral(" | "));
}

void connectTo(ConsoleWindow* console, const QString& server, QStringList& problems)
{
    expect(problems, send(console, QStringLiteral("CONNECT ") + server), QStringLiteral("Соединение установлено"),
           server);
}

// PASSWORD, then both accesses with what it printed.
CrackedPasswords getAccess(ConsoleWindow* console, QStringList& problems)
{
    // The passwords are new after a reload, so they are taken from the console's own reply. If
    // they were not shown, both access commands are still sent and add their own entries to
    // `problems`.
    const CrackedPasswords cracked = crackPasswords(console);
    if (!cracked.shown())
        problems << QStringLiteral("PASSWORD: ") + cracked.reply.join(QStringLiteral(" | "));
    expect(problems, send(console, QStringLiteral("GETREAD ") + cracked.read), kGranted, QStringLiteral("GETREAD"));
    expect(problems, send(console, QStringLiteral("GETWRITE ") + cracked.write), kGranted, QStringLiteral("GETWRITE"));
    return cracked;
}

void deleteFile(ConsoleWindow* console, const QString& name, QStringList& problems)
{
    expect(problems, send(console, QStringLiteral("DELETE ") + name), QStringLiteral("Файл успешно удален"), name);
}

// EDIT on the file: the editor gets `text` typed in (or is left as it opened when
// `text` is empty), is closed with its close box and the changes are saved with Yes.
void editFile(ConsoleWindow* console, ModalPlayer& player, const QString& name, const QString& text)
{
    player.then(QStringLiteral("frmEdit1File"), [text](QWidget* editor) {
        if (!text.isEmpty())
            retypeLines(control<QPlainTextEdit>(editor, QStringLiteral("txtEdit")), text);
        closeBox(editor);
    });
    player.then(QStringLiteral("questionSaveEdits"), [](QWidget* window) {
        auto* box = qobject_cast<QMessageBox*>(window);
        if (box && box->text() == QStringLiteral("Сохранить изменения?"))
            box->button(QMessageBox::Yes)->click();
        else
            window->hide();
    });
    send(console, QStringLiteral("EDIT ") + name);
}

// The answers the player types into the quiz after EXIT, one per question.
void answerQuiz(ModalPlayer& player, const QStringList& answers)
{
    for (const QString& text : answers) {
        player.then(QStringLiteral("frmInput"), [text](QWidget* window) {
            auto* answer = answerBox(window);
            typeText(answer, text);
            QTest::keyClick(answer, Qt::Key_Return);
        });
    }
}

// The password contract with the quiz answered by `answers(read, write)`.
Visit passwordsThenQuiz(std::function<QStringList(const QString&, const QString&)> answers)
{
    // The answers are computed inside the visit because the passwords are not known when the data
    // row is built. `answers` is copied into the returned callable, which outlives this function.
    return [answers](ConsoleWindow* console, ModalPlayer& player, QStringList& problems) {
        connectTo(console, QStringLiteral("zaprosto.ru"), problems);
        const CrackedPasswords cracked = crackPasswords(console);
        if (!cracked.shown())
            problems << QStringLiteral("PASSWORD: ") + cracked.reply.join(QStringLiteral(" | "));
        answerQuiz(player, answers(cracked.read, cracked.write));
    };
}

// Each server file as one line: name, content and whether it was deleted or saved.
QStringList serverFiles(const MissionState& mission)
{
    // Flat strings let two server states be compared with one QCOMPARE, which points to the first
    // entry that differs.
    QStringList files;
    for (const MissionFile& file : mission.ServerFiles)
        files << QStringLiteral("%1 | %2 | deleted %3 | edited %4")
                     .arg(file.Name, file.Content)
                     .arg(file.Deleted)
                     .arg(file.Edited);
    return files;
}

const QString kSidorovInTwos = QStringLiteral(
    "Имя: Василий Сидоров\nКласс: 8\n\nАлгебра: 2\nГеометрия: 2\nРусский язык: 2\nФизика: 2\nХимия: 2\n"
    "Труд: 2\nФизкультура: 2");

// The quiz answers of the password contract played wrong: the read password with a digit
// too many, or the write password with a space after it.
QStringList readWithADigitMore(const QString& read, const QString& write)
{
    return {read + QStringLiteral("0"), write};
}

QStringList writeWithATrailingSpace(const QString& read, const QString& write)
{
    return {read, write + QLatin1Char(' ')};
}

// 105: the case file and the letter go, and another case's file with them.
void deleteOneFileTooMany(ConsoleWindow* console, ModalPlayer&, QStringList& problems)
{
    connectTo(console, QStringLiteral("delo-arhiv.ru"), problems);
    getAccess(console, problems);
    for (const char* name : {"Delo_34.521", "Letter.new", "Delo_14.1562"})
        deleteFile(console, QLatin1String(name), problems);
}

// 104: Sidorov's card gets its twos, but another pupil's card is saved as it was.
void saveAnotherPupilsCardUnchanged(ConsoleWindow* console, ModalPlayer& player, QStringList& problems)
{
    connectTo(console, QStringLiteral("school6.net/d8"), problems);
    getAccess(console, problems);
    editFile(console, player, QStringLiteral("Arina_Vasilyeva.data"), QString());
    editFile(console, player, QStringLiteral("Vasiliy_Sidorov.data"), kSidorovInTwos);
}

// 108: the ban list is written, but the users' file is saved as it was.
void saveTheUsersFileUnchanged(ConsoleWindow* console, ModalPlayer& player, QStringList& problems)
{
    connectTo(console, QStringLiteral("vtoraya-realnost.net"), problems);
    getAccess(console, problems);
    editFile(console, player, QStringLiteral("Banlist.lst"), QStringLiteral("xxxXAKEPxxx"));
    editFile(console, player, QStringLiteral("Users.cfg"), QString());
}

// 108: the player connects to a wrong one of the candidate servers and is sent away.
void connectToTheWrongServer(ConsoleWindow* console, ModalPlayer&, QStringList& problems)
{
    expect(problems, send(console, QStringLiteral("CONNECT vtoraya-realnost.com")),
           QStringLiteral("Вам необходимо подключиться к другому серверу"), QStringLiteral("vtoraya-realnost.com"));
}

}  // namespace

// Lets QtTest keep a Visit in a data column. The macro has to stand outside the namespace above.
Q_DECLARE_METATYPE(Visit)

class tst_ContractFailures : public QObject {
    Q_OBJECT

private slots:
    void failedContractIsOfferedAgain_data();
    void failedContractIsOfferedAgain();
};

void tst_ContractFailures::failedContractIsOfferedAgain_data()
{
    // clang-format off
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("title");
    QTest::addColumn<Visit>("visit");

    const Visit nothing = [](ConsoleWindow*, ModalPlayer&, QStringList&) {};
    QTest::newRow("104 left at once") << 104 << QStringLiteral("БУДЕТ И УСПЕВАЕМОСТЬ") << nothing;
    QTest::newRow("105 left at once") << 105 << QStringLiteral("СКРЫВАЕМ УЛИКИ") << nothing;
    QTest::newRow("106 left at once") << 106 << QStringLiteral("ПОМОГАЕМ ЗВЕЗДЕ") << nothing;
    QTest::newRow("107 left at once") << 107 << QStringLiteral("ПОМОГАЕМ МУСОРАМ") << nothing;
    QTest::newRow("108 left at once") << 108 << QStringLiteral("ВТОРАЯ РЕАЛЬНОСТЬ") << nothing;

    QTest::newRow("101 wrong read password in the quiz") << 101 << QStringLiteral("УЗНАТЬ ПАРОЛЬ") << passwordsThenQuiz(readWithADigitMore);
    QTest::newRow("101 right write password with a trailing space") << 101 << QStringLiteral("УЗНАТЬ ПАРОЛЬ") << passwordsThenQuiz(writeWithATrailingSpace);

    QTest::newRow("105 one file too many deleted") << 105 << QStringLiteral("СКРЫВАЕМ УЛИКИ") << Visit(deleteOneFileTooMany);
    QTest::newRow("104 another pupil's card saved unchanged") << 104 << QStringLiteral("БУДЕТ И УСПЕВАЕМОСТЬ") << Visit(saveAnotherPupilsCardUnchanged);
    QTest::newRow("108 the users' file saved unchanged") << 108 << QStringLiteral("ВТОРАЯ РЕАЛЬНОСТЬ") << Visit(saveTheUsersFileUnchanged);
    QTest::newRow("108 a wrong guess at the server") << 108 << QStringLiteral("ВТОРАЯ РЕАЛЬНОСТЬ") << Visit(connectToTheWrongServer);
    // clang-format on
}

void tst_ContractFailures::failedContractIsOfferedAgain()
{
    QFETCH(int, number);
    QFETCH(QString, title);
    QFETCH(Visit, visit);

    GameFixture fixture(GameFixture::WithWindow);
    // The reload takes two draws, as counted at the end; unequal values here let it produce
    // passwords that differ from the first ones.
    fixture.random.setValues({0.0, 0.5, 0.25});
    GameWindow* game = fixture.window;
    // A contract is offered when the number before it is the last one done: 103 is set for 104.
    // Contract 101 is the exception and follows 0, not 100.
    fixture.state.setLastMission(number == 101 ? 0 : number - 1);
    fixture.state.setLevel(QStringLiteral("Programmer - 4"));
    const qint32 lastMission = fixture.state.lastMission();
    const QString money = fixture.state.money();

    click(game, QStringLiteral("cmdHack"));
    const auto shownContract = [game] {
        return control<QPlainTextEdit>(game, QStringLiteral("txtHackContract"))->toPlainText();
    };
    QVERIFY2(shownContract().startsWith(title + QLatin1Char('\n')), qPrintable(shownContract()));
    // This has to be a copy: the visit can change the mission in the context, and the contract is
    // loaded again before the comparison.
    const MissionState loaded = *fixture.context.mission;
    const int draws = fixture.random.draws();

    ModalPlayer player;
    const auto nothing = [](QWidget*) {};
    player.whenever(QStringLiteral("frmConsole"), nothing);
    player.whenever(QStringLiteral("frmProgress"), nothing);
    QStringList problems;
    QStringList verdicts;
    player.then(QStringLiteral("frmConsole"), [&](QWidget* window) {
        auto* console = static_cast<ConsoleWindow*>(window);
        // The visit is posted to the console's event loop so that this handler returns first and
        // the player can answer the windows the visit opens. `console` is captured by value, since
        // it is a local of this handler.
        QMetaObject::invokeMethod(
            console,
            [&, console] {
                visit(console, player, problems);
                // Queued after the visit, so that its editor or quiz steps come before the
                // verdict, and ahead of leave(), which brings the verdict up.
                player.then(QStringLiteral("frmMsg"), [&, console](QWidget* message) {
                    if (message->parentWidget() != console || !console->isVisible())
                        problems << QStringLiteral("the verdict is not over the console");
                    verdicts << qobject_cast<MessageWindow*>(message)->text();
                    click(message, QStringLiteral("cmdOK"));
                });
                leave(console);
            },
            Qt::QueuedConnection);
    });
    click(game, QStringLiteral("cmdHackContract"));
    // A window released with deleteLater() lives until its deferred delete is handled; handling it
    // now keeps the search for frmConsole below from finding a console that has already closed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    QCOMPARE(problems, QStringList());
    QCOMPARE(player.unexpected, QStringList());
    QVERIFY2(player.allPlayed(), qPrintable(player.seen.join(QStringLiteral(", "))));
    QCOMPARE(verdicts, QStringList({kFailed}));
    QVERIFY(windowsNamed(QStringLiteral("frmConsole")).isEmpty());
    QCOMPARE(fixture.state.lastMission(), lastMission);
    QCOMPARE(fixture.state.money(), money);
    QVERIFY2(shownContract().startsWith(title + QLatin1Char('\n')), qPrintable(shownContract()));
    // Loaded afresh: the server as it was at the first load, with new passwords.
    const MissionState& again = *fixture.context.mission;
    QCOMPARE(again.CurMission, loaded.CurMission);
    QCOMPARE(serverFiles(again), serverFiles(loaded));
    QCOMPARE(fixture.random.draws(), draws + 2);
    QVERIFY(again.PasswordRead != loaded.PasswordRead);
    QVERIFY(again.PasswordWrite != loaded.PasswordWrite);
}

QTEST_MAIN(tst_ContractFailures)
#include "tst_contract_failures.moc"
