/*
 * Checks the hacking console's rules without a window: how a line is split, what each command
 * prints, which access it needs and what it asks its caller to do. Most cases go through runLine,
 * which changes the ConsoleState and the mission passed to it and returns a ConsoleOutcome; the
 * tests compare all three. Access lives in the ConsoleState and is lost on DISCONNECT, while
 * deletions live in the mission and stay. Further tests cover the window texts, the conversion
 * between stored and editor text, and the trimming of the output log.
 */
#include "missions/console_interpreter.h"
#include "support/console_flags.h"
#include "support/game_texts.h"
#include "support/mission_server.h"

#include <QTest>

using Request = ConsoleOutcome::Request;

Q_DECLARE_METATYPE(MissionState)
Q_DECLARE_METATYPE(ConsoleOutcome::Request)

namespace {

// The messages below are compared character by character, so spelling, brackets and blanks are all
// part of what the console has to print.
const QString kDenied = QStringLiteral("В доступе отказано!");
const QString kReadHint = QStringLiteral("Введите GETREAD [пароль] для получения доступа");
const QString kWriteHint = QStringLiteral("Введите GETWRITE [пароль] для получения доступа");
const QString kBothHint = QStringLiteral("Введите GETWRITE [пароль] и GETREAD [пароль] для получения доступа");
const QString kNotFound = QStringLiteral("Файл не найден");
const QString kGranted = QStringLiteral("Доступ разрешен");
const QString kWrong = QStringLiteral("Неверный пароль");
const QString kUnsupported = QStringLiteral("Данная комманда не поддерживаеться");
const QString kListing = QStringLiteral("Листинг файлов на сервере:");
const QString kRule = QStringLiteral("------------------------");
// The leading blanks belong to the marker, four for this one and five for the next. DIR joins the
// marker straight to the file name.
const QString kEditMark = QStringLiteral("    [надо отредактировать]");
const QString kDeleteMark = QStringLiteral("     [надо удалить]");

// Starts from a new bankServer each time, so the deletion stays in the one row. The index is a
// position in ServerFiles: 0 is the first Server.cfg and 1 is logs.txt.
MissionState withDeleted(qsizetype index)
{
    MissionState m = bankServer();
    m.ServerFiles[index].Deleted = true;
    return m;
}

// Changes the count but leaves ServerFiles at full length. The rows can then show that commands
// stop at FileCount and not at the end of the list.
MissionState withFileCount(qint32 count)
{
    MissionState m = bankServer();
    m.FileCount = count;
    return m;
}

MissionState withNoConn(qint32 noConn)
{
    MissionState m = bankServer();
    m.NoConn = noConn;
    return m;
}

// Writes the flags in the fixed order c, r, w, so one string compare checks all three. Gaining
// read access on top of "cw" therefore has to be expected as "crw", not "cwr".
QString letters(const ConsoleState& state)
{
    return QString(state.Connected ? QStringLiteral("c") : QString())
           + (state.CanRead ? QStringLiteral("r") : QString()) + (state.CanWrite ? QStringLiteral("w") : QString());
}

// Walks the whole list, whatever FileCount says, and returns the indexes in ascending order.
// Expected lists have to be written in that order too.
QList<int> deletedFiles(const MissionState& m)
{
    QList<int> deleted;
    for (qsizetype i = 0; i < m.ServerFiles.size(); ++i)
        if (m.ServerFiles.at(i).Deleted)
            deleted << int(i);
    return deleted;
}

// One file is deleted from the outset, so a row that deletes logs.txt expects 1 and 5, not 1
// alone.
const QList<int> kDeletedAtStart{5};

}  // namespace

class tst_ConsoleInterpreter : public QObject {
    Q_OBJECT

private slots:
    void parsing_data();
    void parsing();
    void commands_data();
    void commands();
    void editOpensTheFileAsTyped_data();
    void editOpensTheFileAsTyped();
    void serverChangesOutliveTheConnection();
    void windowTexts();
    void editorConversions_data();
    void editorConversions();
    void savingAnEditMarksTheFile();
    void logKeepsTheLastCharacters_data();
    void logKeepsTheLastCharacters();
    void longSessionDropsTheOldestOutput();
};

void tst_ConsoleInterpreter::parsing_data()
{
    // clang-format off
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QString>("args");
    QTest::newRow("word only") << "dir" << "DIR" << "";
    QTest::newRow("word and argument") << "view Server.cfg" << "VIEW" << "Server.cfg";
    // The first space ends the word and is dropped. What follows is kept as it is, so the second
    // space and the trailing one stay in the argument.
    QTest::newRow("further spaces stay in args") << "Getread  a b " << "GETREAD" << " a b ";
    // The split happens at the very first character, which leaves an empty word. The commands
    // table relies on this when it expects " DIR" to be unknown.
    QTest::newRow("leading space") << " DIR" << "" << "DIR";
    QTest::newRow("trailing space") << "DIR " << "DIR" << "";
    // Of three blanks the first is the separator, and the other two become the argument.
    QTest::newRow("blanks only") << "   " << "" << "  ";
    QTest::newRow("Cyrillic word") << "привет мир" << "ПРИВЕТ" << "мир";
    // The letter ё lies outside the unbroken а to я range in Unicode, so upper-casing by a fixed
    // offset over that range would miss it.
    QTest::newRow("Cyrillic yo") << "ёлка" << "ЁЛКА" << "";
    QTest::newRow("args keep their case") << "edit ОтЧёТ.doc" << "EDIT" << "ОтЧёТ.doc";
    // clang-format on
}

void tst_ConsoleInterpreter::parsing()
{
    QFETCH(QString, line);
    QFETCH(QString, expression);
    QFETCH(QString, args);
    const ConsoleLine parsed = ConsoleInterpreter::parseLine(line);
    QCOMPARE(parsed.Expression, expression);
    QCOMPARE(parsed.Args, args);
}

void tst_ConsoleInterpreter::commands_data()
{
    // clang-format off
    QTest::addColumn<MissionState>("mission");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("known");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("after");
    QTest::addColumn<Request>("request");
    QTest::addColumn<QList<int>>("deleted");

    // What DIR prints for the unaltered server. Entry 0 is the heading, so a file's place in this
    // list is not its index in ServerFiles. A file with both marks shows the edit mark first.
    const QStringList listing{kListing, QStringLiteral("Server.cfg") + kEditMark,
                              QStringLiteral("logs.txt") + kDeleteMark,
                              QStringLiteral("both.bin") + kEditMark + kDeleteMark, QStringLiteral("Отчёт.doc")};
    // The heading repeats the name as the player typed it, here in lower case, and not as the
    // server stores it.
    const QStringList serverCfg{QStringLiteral("Содержимое файла 'server.cfg':"),
                                QStringLiteral("port=80\r\nhost=bank"), kRule};
    const QStringList nc{GameTexts::notConnected};
    const QStringList readRefusal{kDenied, kReadHint};
    const QStringList writeRefusal{kDenied, kWriteHint};
    const QStringList bothRefusal{kDenied, kBothHint};
    const QStringList notFound{kNotFound};
    const QStringList none;
    const MissionState m = bankServer();
    const QList<int> d = kDeletedAtStart;

    // Builds a row for a known command that deletes nothing: the expected deletions are read from
    // the mission before the command runs. Rows that do delete a file are written out with newRow
    // instead.
    auto row = [&](const char* name, const MissionState& mission, const QString& before, const QString& line,
                   const QStringList& lines, const QString& after, Request request = Request::None) {
        QTest::newRow(name) << mission << before << line << true << lines << after << request << deletedFiles(mission);
    };

    // Every command that needs a connection, before CONNECT (or after DISCONNECT).
    for (const char* command : {"DIR", "READ Server.cfg", "VIEW Server.cfg", "EDIT Server.cfg", "DELETE logs.txt",
                                "GETREAD alpha17", "GETWRITE Omega5", "PASSWORD", "PASSFIND", "FINDPASS"})
        row(qPrintable(QStringLiteral("not connected: ") + QLatin1String(command)), m, "", command, nc, "");

    row("dir without read access", m, "c", "DIR", readRefusal, "c");
    // Write access does not include read access, so the listing is still refused.
    row("dir with write access only", m, "cw", "DIR", readRefusal, "cw");
    row("dir lists visible files with markers", m, "cr", "DIR", listing, "cr");
    row("dir in lower case", m, "cr", "dir", listing, "cr");
    row("dir ignores its argument", m, "cr", "Dir *.*", listing, "cr");
    // Entry 2 of the listing, logs.txt, is the one left out.
    row("dir leaves out a deleted file", withDeleted(1), "cr", "DIR", {kListing, listing.at(1), listing.at(3), listing.at(4)}, "cr");
    row("dir with no files", withFileCount(0), "cr", "DIR", {kListing}, "cr");
    // A count of 2 leaves the heading and the first two files, which are the first three entries
    // of the listing.
    row("dir stops at the file count", withFileCount(2), "cr", "DIR", listing.first(3), "cr");

    row("view without read access", m, "cw", "VIEW Server.cfg", readRefusal, "cw");
    row("read without read access", m, "c", "READ Server.cfg", readRefusal, "c");
    row("view in other letter case", m, "cr", "VIEW server.cfg", serverCfg, "cr");
    row("read like view", m, "cr", "read server.cfg", serverCfg, "cr");
    // The trailing space stays in the argument and so becomes part of the name, which then matches
    // no file.
    row("view with a trailing space", m, "cr", "VIEW server.cfg ", notFound, "cr");
    row("view with two spaces", m, "cr", "VIEW  server.cfg", notFound, "cr");
    row("view without a name", m, "cr", "VIEW", notFound, "cr");
    row("view Cyrillic name in other case", m, "cr", "VIEW отЧЁт.DOC", {QStringLiteral("Содержимое файла 'отЧЁт.DOC':"), QStringLiteral("Текст отчёта"), kRule}, "cr");
    // Being hidden affects the listing alone: a player who knows the name can still open the file.
    row("view a file dir does not list", m, "cr", "VIEW hidden.dat", {QStringLiteral("Содержимое файла 'hidden.dat':"), QStringLiteral("тайна"), kRule}, "cr");
    row("view a deleted file", m, "cr", "VIEW gone.tmp", notFound, "cr");
    // Two files answer to this name. The search has to skip the deleted one and go on, rather than
    // stop at the first name that matches.
    row("view finds the next match once the first is deleted", withDeleted(0), "cr", "VIEW server.cfg", {serverCfg.at(0), QStringLiteral("second"), kRule}, "cr");
    row("view with no files", withFileCount(0), "cr", "VIEW server.cfg", notFound, "cr");
    // This file has index 4, so a count of 2 puts it out of reach although it is still in the
    // list.
    row("view past the file count", withFileCount(2), "cr", "VIEW Отчёт.doc", notFound, "cr");
    // "VIEW " and 995 letters make a line of exactly 1000 characters.
    row("view with a 1000-character line", m, "cr", "VIEW " + QString(995, QLatin1Char('x')), notFound, "cr");

    row("edit without write access", m, "cr", "EDIT Server.cfg", writeRefusal, "cr");
    row("edit with no access", m, "c", "EDIT Server.cfg", writeRefusal, "c");
    // Editing needs write access alone. The command prints nothing and leaves the opening of the
    // editor to the caller through Request::Edit.
    row("edit with write access only", m, "cw", "EDIT server.cfg", none, "cw", Request::Edit);
    row("edit a deleted file", m, "crw", "EDIT gone.tmp", notFound, "crw");
    row("edit an unknown file", m, "crw", "EDIT nothing.txt", notFound, "crw");

    // Deleting needs both kinds of access. The refusal names both passwords even when one kind is
    // already held, as this row and the next two show.
    row("delete with read access only", m, "cr", "DELETE logs.txt", bothRefusal, "cr");
    row("delete with write access only", m, "cw", "DELETE logs.txt", bothRefusal, "cw");
    row("delete with no access", m, "c", "DELETE logs.txt", bothRefusal, "c");
    QTest::newRow("delete a file") << m << "crw" << "DELETE LOGS.TXT" << true << QStringList{QStringLiteral("Файл успешно удален")} << "crw" << Request::None << QList<int>{1, 5};
    // Both files of this name are still present, so the one with the lower index, 0, is deleted
    // and the other stays.
    QTest::newRow("delete takes the lower number") << m << "crw" << "delete server.cfg" << true << QStringList{QStringLiteral("Файл успешно удален")} << "crw" << Request::None << QList<int>{0, 5};
    row("delete a deleted file", m, "crw", "DELETE gone.tmp", notFound, "crw");
    row("delete with a trailing space", m, "crw", "DELETE logs.txt ", notFound, "crw");

    row("getread right", m, "c", "GETREAD alpha17", {kGranted}, "cr");
    row("getread keeps write access", m, "cw", "getread alpha17", {kGranted}, "crw");
    row("getread with a trailing space", m, "c", "GETREAD alpha17 ", {kWrong}, "c");
    // Passwords must match in letter case, unlike command words, file names and server names.
    row("getread in other letter case", m, "c", "GETREAD ALPHA17", {kWrong}, "c");
    row("getread with the write password", m, "c", "GETREAD Omega5", {kWrong}, "c");
    row("getread without a password", m, "c", "GETREAD", {kWrong}, "c");
    // A failed attempt takes nothing away: access gained earlier stays.
    row("wrong getread keeps read access", m, "cr", "GETREAD nope", {kWrong}, "cr");
    row("getwrite right", m, "c", "GETWRITE Omega5", {kGranted}, "cw");
    row("getwrite keeps read access", m, "cr", "GETWRITE Omega5", {kGranted}, "crw");
    row("getwrite in other letter case", m, "c", "GETWRITE omega5", {kWrong}, "c");
    row("getwrite with a trailing space", m, "c", "GETWRITE Omega5 ", {kWrong}, "c");
    row("getwrite with the read password", m, "c", "GETWRITE alpha17", {kWrong}, "c");

    // The three spellings PASSWORD, PASSFIND and FINDPASS lead to the same request. They need a
    // connection but neither read nor write access.
    row("password when connected", m, "c", "PASSWORD", none, "c", Request::FindPass);
    row("password ignores its argument", m, "c", "password please", none, "c", Request::FindPass);
    row("passfind", m, "cr", "PASSFIND", none, "cr", Request::FindPass);
    row("findpass", m, "crw", "findpass", none, "crw", Request::FindPass);

    const QStringList connected{QStringLiteral("Соединение установлено"), QStringLiteral("Bank.Server>> HELLO")};
    row("connect to the server", m, "", "CONNECT Bank.Server", connected, "c");
    row("connect in other letter case", m, "", "connect BANK.server", connected, "c");
    row("connect when connected", m, "crw", "CONNECT Bank.Server", {QStringLiteral("Вы уже подключены к серверу")}, "crw");
    // An existing connection is reported before the name is looked at, so even a wrong server name
    // gets this answer.
    row("connect when connected to any name", m, "c", "CONNECT elsewhere", {QStringLiteral("Вы уже подключены к серверу")}, "c");
    row("connect to a wrong name", m, "", "CONNECT evil.ru", {QStringLiteral("Вам необходиимо подключиться к Bank.Server, а не к evil.ru")}, "");
    row("connect without a name", m, "", "CONNECT", {QStringLiteral("Вам необходиимо подключиться к Bank.Server, а не к ")}, "");
    // The name is compared and echoed with its trailing space, so the message also ends in that
    // space.
    row("connect with a trailing space", m, "", "CONNECT Bank.Server ", {QStringLiteral("Вам необходиимо подключиться к Bank.Server, а не к Bank.Server ")}, "");
    const QStringList otherServer{QStringLiteral("Вам необходимо подключиться к другому серверу")};
    row("connect to a wrong name without the hint", withNoConn(1), "", "CONNECT evil.ru", otherServer, "");
    // NoConn is tested for being non-zero, so a negative value hides the server's name just as 1
    // does.
    row("any non-zero NoConn hides the name", withNoConn(-3), "", "CONNECT", otherServer, "");
    row("NoConn still connects the right name", withNoConn(1), "", "CONNECT bank.server", connected, "c");

    // Connection, read and write access all go at once, so the passwords have to be entered again
    // after the next CONNECT.
    row("disconnect drops every access", m, "crw", "DISCONNECT", {QStringLiteral("Соединение с сервером закрыто")}, "");
    row("disconnect when not connected", m, "", "disconnect", {QStringLiteral("Вы не подключены к серверу")}, "");

    // Works without a connection and prints nothing. Closing the window is left to the caller,
    // which sees Request::Exit.
    row("exit", m, "", "EXIT", none, "", Request::Exit);
    row("exit with an argument", m, "crw", "exit now", none, "crw", Request::Exit);
    row("clear", m, "c", "CLEAR", none, "c", Request::Clear);
    row("cls", m, "", "cls", none, "", Request::Clear);
    row("help", m, "cr", "Help me", none, "cr", Request::Help);

    // An unknown word sets known to false and still returns a line to print. The rows start with
    // full access so that a lost flag or a deleted file would show.
    auto unknown = [&](const char* name, const QString& line) {
        QTest::newRow(name) << m << "crw" << line << false << QStringList{kUnsupported} << "crw" << Request::None << d;
    };
    unknown("unknown word", "FORMAT C:");
    unknown("leading space", " DIR");
    unknown("blanks only", "   ");
    unknown("Cyrillic word", "выход");
    // The whole word has to match; beginning with a command is not enough.
    unknown("word with a suffix", "DIR2");
    unknown("1000-character word", QString(1000, QLatin1Char('D')));
    // clang-format on
}

void tst_ConsoleInterpreter::commands()
{
    QFETCH(MissionState, mission);
    QFETCH(QString, before);
    QFETCH(QString, line);
    QFETCH(bool, known);
    QFETCH(QStringList, lines);
    QFETCH(QString, after);
    QFETCH(Request, request);
    QFETCH(QList<int>, deleted);

    // state and mission are this test's own copies and runLine changes them in place, so the
    // checks below read them after the call.
    ConsoleState state = flags(before);
    const ConsoleOutcome outcome = ConsoleInterpreter::runLine(line, state, mission);
    QCOMPARE(outcome.known, known);
    QCOMPARE(outcome.lines, lines);
    QCOMPARE(letters(state), after);
    QCOMPARE(outcome.request, request);
    QCOMPARE(deletedFiles(mission), deleted);
}

void tst_ConsoleInterpreter::editOpensTheFileAsTyped_data()
{
    QTest::addColumn<QString>("args");
    QTest::addColumn<qsizetype>("index");
    QTest::addColumn<QString>("editorText");
    QTest::newRow("name in lower case") << "server.cfg" << qsizetype(0) << "port=80\r\nhost=bank";
    QTest::newRow("Cyrillic name") << "ОТЧЁТ.DOC" << qsizetype(4) << "Текст отчёта";
    QTest::newRow("file dir does not list") << "hidden.dat" << qsizetype(2) << "тайна";
}

void tst_ConsoleInterpreter::editOpensTheFileAsTyped()
{
    QFETCH(QString, args);
    QFETCH(qsizetype, index);
    QFETCH(QString, editorText);
    MissionState mission = bankServer();
    ConsoleState state = flags("cw");
    // RunCmd takes the word and the argument already split, with the word in capitals as parseLine
    // would return it.
    const ConsoleOutcome outcome = ConsoleInterpreter::RunCmd(QStringLiteral("EDIT"), args, state, mission);
    QCOMPARE(outcome.request, Request::Edit);
    QCOMPARE(outcome.fileIndex, index);
    // The caption is the name as typed, so "server.cfg" stays in lower case, while fileIndex
    // points to the stored file.
    QCOMPARE(outcome.caption, args);
    QCOMPARE(outcome.editorText, editorText);
    // Opening a file does not count as editing it; the mark is set when the text is saved.
    QVERIFY(!mission.ServerFiles.at(index).Edited);
}

void tst_ConsoleInterpreter::serverChangesOutliveTheConnection()
{
    MissionState mission = bankServer();
    ConsoleState state;
    // The lambda holds state and mission by reference, so each command works on what the earlier
    // ones left behind.
    auto run = [&](const QString& line) { return ConsoleInterpreter::runLine(line, state, mission).lines; };

    run(QStringLiteral("CONNECT Bank.Server"));
    run(QStringLiteral("GETREAD alpha17"));
    run(QStringLiteral("GETWRITE Omega5"));
    QCOMPARE(run(QStringLiteral("DELETE logs.txt")), QStringList{QStringLiteral("Файл успешно удален")});
    run(QStringLiteral("DISCONNECT"));
    // The right password is of no use once the connection is closed: the connection is checked
    // first.
    QCOMPARE(run(QStringLiteral("GETREAD alpha17")), QStringList{GameTexts::notConnected});

    run(QStringLiteral("CONNECT Bank.Server"));
    // A new connection starts without read or write access, although both were held before
    // DISCONNECT.
    QCOMPARE(letters(state), QStringLiteral("c"));
    QCOMPARE(run(QStringLiteral("DIR")), (QStringList{kDenied, kReadHint}));
    run(QStringLiteral("GETREAD alpha17"));
    // The deletion was made in the mission, so logs.txt is still gone after reconnecting and
    // regaining read access.
    QVERIFY(!run(QStringLiteral("DIR")).contains(QStringLiteral("logs.txt") + kDeleteMark));
    QCOMPARE(run(QStringLiteral("VIEW logs.txt")), QStringList{kNotFound});
}

void tst_ConsoleInterpreter::windowTexts()
{
    const MissionState mission = bankServer();
    // The briefing brings its own line breaks at both ends, so the text after it starts on a new
    // line with nothing added between.
    const QString briefing = QStringLiteral("\r\nПроникните на сервер.\r\nУдалите логи.\r\n");
    QCOMPARE(ConsoleInterpreter::openingText(mission),
             briefing + QStringLiteral("Используйте 'Exit' для выхода из консоли"));
    QCOMPARE(ConsoleInterpreter::helpText(mission),
             briefing
                 + QStringLiteral("Exit - выход из консоли\r\n"
                                  "DIR - листинг файлов\r\n"
                                  "HELP - справка\r\n"
                                  "EDIT - редактировать файл\r\n"
                                  "PASSWORD - подбор паролей\r\n"
                                  "READ - прочитать файл\r\n"
                                  "GETREAD/GETWRITE - получить доступ для чтения/записи\r\n"
                                  "CLEAR, CLS - очистить экран консоли\r\n"
                                  "CONNECT/DISCONNECT - соединиться с сервером/отсоединиться от сервера"));
    QCOMPARE(ConsoleInterpreter::passwordLines(mission),
             (QStringList{QStringLiteral("Пароль для чтения: alpha17"), QStringLiteral("Пароль для записи: Omega5")}));
    QCOMPARE(ConsoleInterpreter::caption(mission), QStringLiteral("Взлом банка - HACK CONSOLE"));
    QCOMPARE(ConsoleInterpreter::unsupportedText(), kUnsupported);
}

void tst_ConsoleInterpreter::editorConversions_data()
{
    // clang-format off
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("editor");
    QTest::addColumn<QString>("qtEditor");  // the same text as a Qt text box hands it back
    QTest::newRow("no break") << "abc" << "abc" << "abc";
    // Stored text marks a break with two characters, a backslash and an n, so "a\\nb" in this
    // source is four characters long. The editor gets CR LF, and a Qt text box returns LF alone.
    QTest::newRow("one break") << "a\\nb" << "a\r\nb" << "a\nb";
    QTest::newRow("empty lines") << "\\n\\na\\n" << "\r\n\r\na\r\n" << "\n\na\n";
    QTest::newRow("Cyrillic") << "Иванов: 5\\nПетров: 3" << "Иванов: 5\r\nПетров: 3" << "Иванов: 5\nПетров: 3";
    // clang-format on
}

void tst_ConsoleInterpreter::editorConversions()
{
    QFETCH(QString, stored);
    QFETCH(QString, editor);
    QFETCH(QString, qtEditor);
    QCOMPARE(ConsoleInterpreter::toEditorText(stored), editor);
    QCOMPARE(ConsoleInterpreter::fromEditorText(editor), stored);
    // Saving has to accept both kinds of break. If just CR LF were converted, text coming back
    // from a Qt text box would keep raw line feeds.
    QCOMPARE(ConsoleInterpreter::fromEditorText(qtEditor), stored);
}

void tst_ConsoleInterpreter::savingAnEditMarksTheFile()
{
    MissionFile f = serverFile(QStringLiteral("Server.cfg"), QStringLiteral("port=80\\nhost=bank"), 1);
    // The text is saved unchanged on purpose: the content must come out the same, yet the file
    // still counts as edited.
    ConsoleInterpreter::saveEdit(f, ConsoleInterpreter::toEditorText(f.Content));
    QCOMPARE(f.Content, QStringLiteral("port=80\\nhost=bank"));
    QVERIFY(f.Edited);

    ConsoleInterpreter::saveEdit(f, QStringLiteral("port=8080\nhost=bank\n"));
    // Loading and saving once more must neither add nor lose a break, including the one at the
    // very end.
    ConsoleInterpreter::saveEdit(f, ConsoleInterpreter::toEditorText(f.Content));
    QCOMPARE(f.Content, QStringLiteral("port=8080\\nhost=bank\\n"));
}

void tst_ConsoleInterpreter::logKeepsTheLastCharacters_data()
{
    // clang-format off
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("text");
    QTest::addColumn<qsizetype>("limit");
    QTest::addColumn<QString>("result");
    // The break goes in front of each text, even when the log is empty, so a log built by
    // appendLog begins with CR LF.
    QTest::newRow("first line") << "" << "DIR" << qsizetype(25000) << "\r\nDIR";
    QTest::newRow("appended") << "\r\nab" << "cd" << qsizetype(25000) << "\r\nab\r\ncd";
    QTest::newRow("exactly at the limit") << "abcd" << "ef" << qsizetype(8) << "abcd\r\nef";
    // 5 old characters, 2 for the break and 2 new ones make 9, so one is cut from the front. The
    // row above comes to exactly 8 and keeps everything.
    QTest::newRow("one past the limit") << "abcde" << "ef" << qsizetype(8) << "bcde\r\nef";
    // The cut applies to the joined text, so a long entry loses its own beginning too: of 15
    // characters the last 4 remain.
    QTest::newRow("text longer than the limit") << "abc" << "0123456789" << qsizetype(4) << "6789";
    const QString full(25000, QLatin1Char('a'));
    // 25000 + 2 + 1 is 3 over the limit, so 24997 of the old characters are kept.
    QTest::newRow("default limit") << full << "z" << qsizetype(25000) << full.right(24997) + "\r\nz";
    // clang-format on
}

void tst_ConsoleInterpreter::logKeepsTheLastCharacters()
{
    QFETCH(QString, output);
    QFETCH(QString, text);
    QFETCH(qsizetype, limit);
    QFETCH(QString, result);
    QCOMPARE(ConsoleInterpreter::appendLog(output, text, limit), result);
}

void tst_ConsoleInterpreter::longSessionDropsTheOldestOutput()
{
    const MissionState mission = bankServer();
    QString output = ConsoleInterpreter::openingText(mission);
    // Each pass adds at least 18 characters, so 3000 passes far exceed the limit and the log is
    // cut many times over.
    for (int i = 0; i < 3000; ++i)
        output = ConsoleInterpreter::appendLog(output, QStringLiteral("Файл не найден %1").arg(i));
    // No limit is passed above, so this also checks that the default is 25000.
    QCOMPARE(output.size(), qsizetype(25000));
    QVERIFY(output.endsWith(QStringLiteral("\r\nФайл не найден 2999")));
    // The opening text is the oldest output, so it has to be gone by the end while the newest line
    // is still whole.
    QVERIFY(!output.contains(QStringLiteral("Используйте 'Exit'")));
}

QTEST_APPLESS_MAIN(tst_ConsoleInterpreter)
#include "tst_console_interpreter.moc"
