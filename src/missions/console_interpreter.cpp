/*
 * Answers typed console lines against the loaded mission without touching a window. runLine()
 * splits the line, RunCmd() picks a handler by the upper-cased word, and the handler returns a
 * ConsoleOutcome with reply lines or a request for the window to carry out. The file commands
 * check the connection first, then the access flags, then the file name, so the earliest failure
 * decides the reply. The caller owns both the flags and the mission, and handlers change them in
 * place.
 */
#include "missions/console_interpreter.h"

#include <QCoreApplication>

#include <algorithm>
#include <optional>
#include <utility>

namespace ConsoleInterpreter {

namespace {

const QString kCrLf = QStringLiteral("\r\n");
// The escaped backslash makes this two characters, a backslash and an n, so replacing it does not
// touch real line feeds.
const QString kStoredBreak = QStringLiteral("\\n");

QString notConnected()
{
    // Qt looks a translation up by the context "Console" together with the source text. Changing
    // either one makes the reply fall back to the source text.
    return QCoreApplication::translate("Console", "Сначала соединитесь с сервером");
}

QString denied()
{
    return QCoreApplication::translate("Console", "В доступе отказано!");
}

QString readHint()
{
    return QCoreApplication::translate("Console", "Введите GETREAD [пароль] для получения доступа");
}

QString writeHint()
{
    return QCoreApplication::translate("Console", "Введите GETWRITE [пароль] для получения доступа");
}

QString bothHint()
{
    return QCoreApplication::translate("Console", "Введите GETWRITE [пароль] и GETREAD [пароль] для получения доступа");
}

QString notFound()
{
    return QCoreApplication::translate("Console", "Файл не найден");
}

QString granted()
{
    return QCoreApplication::translate("Console", "Доступ разрешен");
}

QString wrongPassword()
{
    return QCoreApplication::translate("Console", "Неверный пароль");
}

QString exitHint()
{
    return QCoreApplication::translate("Console", "Используйте 'Exit' для выхода из консоли");
}

using Request = ConsoleOutcome::Request;

ConsoleOutcome reply(QStringList lines)
{
    ConsoleOutcome outcome;
    outcome.lines = std::move(lines);
    return outcome;
}

ConsoleOutcome request(Request what)
{
    ConsoleOutcome outcome;
    outcome.request = what;
    return outcome;
}

ConsoleOutcome refusal(const QString& hint)
{
    return reply({denied(), hint});
}

// The loader keeps FileCount and ServerFiles in step; should they ever differ, only
// the records that exist are looked at.
qsizetype fileLimit(const MissionState& mission)
{
    // A FileCount of 5 with 3 records gives 3, and a negative count gives 0, so at(i) in the loops
    // over this limit stays in range.
    return std::clamp<qsizetype>(mission.FileCount, 0, mission.ServerFiles.size());
}

// The first file not deleted whose name matches, letter case aside; the lower number
// wins when two match.
std::optional<qsizetype> findFile(const MissionState& mission, const QString& name)
{
    for (qsizetype i = 0; i < fileLimit(mission); ++i) {
        const MissionFile& file = mission.ServerFiles.at(i);
        // VisibleAtStart is not asked for here, so READ, EDIT and DELETE reach a file that DIR
        // leaves out once its name is typed. Spaces count in the comparison.
        if (!file.Deleted && file.Name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return std::nullopt;
}

ConsoleOutcome dir(const ConsoleState& state, const MissionState& mission)
{
    if (!state.Connected)
        return reply({notConnected()});
    if (!state.CanRead)
        return refusal(readHint());
    // The heading goes in before the files, so a server with nothing to list still gets a reply of
    // one line.
    QStringList lines{QCoreApplication::translate("Console", "Листинг файлов на сервере:")};
    for (const qsizetype i : listedFiles(mission)) {
        const MissionFile& file = mission.ServerFiles.at(i);
        QString line = file.Name;
        // The two marks are independent: a file with both values non-zero gets both, the edit mark
        // first.
        if (file.NeedToEdit != 0)
            line += QCoreApplication::translate("Console", "    [надо отредактировать]");
        if (file.NeedToDelete != 0)
            line += QCoreApplication::translate("Console", "     [надо удалить]");
        lines << line;
    }
    return reply(lines);
}

ConsoleOutcome read(const QString& Args, const ConsoleState& state, const MissionState& mission)
{
    if (!state.Connected)
        return reply({notConnected()});
    if (!state.CanRead)
        return refusal(readHint());
    const std::optional<qsizetype> found = findFile(mission, Args);
    if (!found)
        return reply({notFound()});
    // The heading repeats the name as typed, whose letter case may differ from the stored one. The
    // content is a single entry with its line breaks inside, so one Log call writes it whole.
    return reply({QCoreApplication::translate("Console", "Содержимое файла '%1':").arg(Args),
                  toEditorText(mission.ServerFiles.at(*found).Content), QString(24, QLatin1Char('-'))});
}

ConsoleOutcome edit(const QString& Args, const ConsoleState& state, const MissionState& mission)
{
    if (!state.Connected)
        return reply({notConnected()});
    // Only CanWrite is asked for, so a file can be opened for editing without read access.
    if (!state.CanWrite)
        return refusal(writeHint());
    const std::optional<qsizetype> found = findFile(mission, Args);
    if (!found)
        return reply({notFound()});
    ConsoleOutcome outcome = request(Request::Edit);
    // This is the position in ServerFiles, not in the DIR listing; the two differ as soon as an
    // earlier file is hidden or deleted.
    outcome.fileIndex = *found;
    outcome.caption = Args;
    outcome.editorText = toEditorText(mission.ServerFiles.at(*found).Content);
    return outcome;
}

ConsoleOutcome remove(const QString& Args, const ConsoleState& state, MissionState& mission)
{
    if (!state.Connected)
        return reply({notConnected()});
    if (!state.CanRead || !state.CanWrite)
        return refusal(bothHint());
    const std::optional<qsizetype> found = findFile(mission, Args);
    if (!found)
        return reply({notFound()});
    // The record is flagged and not removed, so the indexes of the files after it stay the same.
    // The name is then free to match a later file, or none.
    mission.ServerFiles[*found].Deleted = true;
    return reply({QCoreApplication::translate("Console", "Файл успешно удален")});
}

// Passwords match exactly: letter case, spaces and the loader's random digits count.
ConsoleOutcome getAccess(const QString& Args, const QString& password, bool ConsoleState::*access, ConsoleState& state)
{
    if (!state.Connected)
        return reply({notConnected()});
    // A wrong password changes nothing: attempts are not counted, and access granted earlier
    // stays.
    if (Args != password)
        return reply({wrongPassword()});
    // The member pointer names the flag to set, which lets one body serve both GETREAD and
    // GETWRITE.
    state.*access = true;
    return reply({granted()});
}

ConsoleOutcome connect(const QString& Args, ConsoleState& state, const MissionState& mission)
{
    if (state.Connected)
        return reply({QCoreApplication::translate("Console", "Вы уже подключены к серверу")});
    if (Args.compare(mission.Server, Qt::CaseInsensitive) == 0) {
        state.Connected = true;
        return reply({QCoreApplication::translate("Console", "Соединение установлено"),
                      mission.Server + QStringLiteral(">> HELLO")});
    }
    // NoConn decides whether the reply gives the wanted server away: 0 names it, and other values
    // only say that it is a different one. The two-argument arg() fills both places in one pass,
    // so a "%2" inside the server name is not taken for a place marker.
    if (mission.NoConn == 0)
        return reply({QCoreApplication::translate("Console", "Вам необходиимо подключиться к %1, а не к %2")
                          .arg(mission.Server, Args)});
    return reply({QCoreApplication::translate("Console", "Вам необходимо подключиться к другому серверу")});
}

ConsoleOutcome disconnect(ConsoleState& state)
{
    if (!state.Connected)
        return reply({QCoreApplication::translate("Console", "Вы не подключены к серверу")});
    // The whole state is reset, not just Connected, so read and write access must be gained again
    // after the next CONNECT.
    state = ConsoleState{};
    return reply({QCoreApplication::translate("Console", "Соединение с сервером закрыто")});
}

}  // namespace

ConsoleLine parseLine(const QString& line)
{
    // A line that starts with a space gives an empty command word, which RunCmd() does not know.
    const qsizetype space = line.indexOf(QLatin1Char(' '));
    if (space < 0)
        return {line.toUpper(), QString()};
    // Only one space is dropped: "read  a.txt" with two spaces gives "READ" and " a.txt", and
    // findFile() then misses a file named "a.txt".
    return {line.left(space).toUpper(), line.mid(space + 1)};
}

// The word is compared exactly, so it must already be in capitals, as parseLine() leaves it; "dir"
// would come back as unknown. A word added here also has to go into commandWords().
ConsoleOutcome RunCmd(const QString& Expression, const QString& Args, ConsoleState& state, MissionState& mission)
{
    if (Expression == QLatin1String("DIR"))
        return dir(state, mission);
    if (Expression == QLatin1String("READ") || Expression == QLatin1String("VIEW"))
        return read(Args, state, mission);
    if (Expression == QLatin1String("EDIT"))
        return edit(Args, state, mission);
    if (Expression == QLatin1String("DELETE"))
        return remove(Args, state, mission);
    if (Expression == QLatin1String("GETREAD"))
        return getAccess(Args, mission.PasswordRead, &ConsoleState::CanRead, state);
    if (Expression == QLatin1String("GETWRITE"))
        return getAccess(Args, mission.PasswordWrite, &ConsoleState::CanWrite, state);
    // The guess needs a connection but neither access flag. Only the request is returned here; the
    // passwords themselves come from passwordLines().
    if (Expression == QLatin1String("PASSWORD") || Expression == QLatin1String("PASSFIND")
        || Expression == QLatin1String("FINDPASS"))
        return state.Connected ? request(Request::FindPass) : reply({notConnected()});
    if (Expression == QLatin1String("CONNECT"))
        return connect(Args, state, mission);
    if (Expression == QLatin1String("DISCONNECT"))
        return disconnect(state);
    if (Expression == QLatin1String("EXIT"))
        return request(Request::Exit);
    if (Expression == QLatin1String("CLEAR") || Expression == QLatin1String("CLS"))
        return request(Request::Clear);
    if (Expression == QLatin1String("HELP"))
        return request(Request::Help);
    ConsoleOutcome unknown;
    unknown.known = false;
    return unknown;
}

ConsoleOutcome runLine(const QString& line, ConsoleState& state, MissionState& mission)
{
    const ConsoleLine parsed = parseLine(line);
    ConsoleOutcome outcome = RunCmd(parsed.Expression, parsed.Args, state, mission);
    // known stays false after the line is added, so the caller can still tell an unknown word from
    // an answered one.
    if (!outcome.known)
        outcome.lines << unsupportedText();
    return outcome;
}

QStringList commandWords()
{
    return {QStringLiteral("CLEAR"),    QStringLiteral("CLS"),      QStringLiteral("CONNECT"),
            QStringLiteral("DELETE"),   QStringLiteral("DIR"),      QStringLiteral("DISCONNECT"),
            QStringLiteral("EDIT"),     QStringLiteral("EXIT"),     QStringLiteral("FINDPASS"),
            QStringLiteral("GETREAD"),  QStringLiteral("GETWRITE"), QStringLiteral("HELP"),
            QStringLiteral("PASSFIND"), QStringLiteral("PASSWORD"), QStringLiteral("READ"),
            QStringLiteral("VIEW")};
}

QList<qsizetype> listedFiles(const MissionState& mission)
{
    QList<qsizetype> listed;
    for (qsizetype i = 0; i < fileLimit(mission); ++i) {
        const MissionFile& file = mission.ServerFiles.at(i);
        // With files 0 and 2 visible and file 1 deleted, the result is 0 and 2: places in
        // ServerFiles, not a running count.
        if (!file.Deleted && file.VisibleAtStart == 1)
            listed << i;
    }
    return listed;
}

QString unsupportedText()
{
    return QCoreApplication::translate("Console", "Данная комманда не поддерживаеться");
}

QString openingText(const MissionState& mission)
{
    // The text begins with a break and ends without one, since appendLog() puts a break before
    // whatever it adds.
    return kCrLf + mission.Text + kCrLf + exitHint();
}

QString helpText(const MissionState& mission)
{
    // These lines are kept by hand apart from commandWords(), so a new command shows up in HELP
    // only when it gets a line here. The break in front lets the result be appended straight to
    // the output.
    const QStringList commands{
        QCoreApplication::translate("Console", "Exit - выход из консоли"),
        QCoreApplication::translate("Console", "DIR - листинг файлов"),
        QCoreApplication::translate("Console", "HELP - справка"),
        QCoreApplication::translate("Console", "EDIT - редактировать файл"),
        QCoreApplication::translate("Console", "PASSWORD - подбор паролей"),
        QCoreApplication::translate("Console", "READ - прочитать файл"),
        QCoreApplication::translate("Console", "GETREAD/GETWRITE - получить доступ для чтения/записи"),
        QCoreApplication::translate("Console", "CLEAR, CLS - очистить экран консоли"),
        QCoreApplication::translate("Console", "CONNECT/DISCONNECT - соединиться с сервером/отсоединиться от сервера"),
    };
    return kCrLf + mission.Text + kCrLf + commands.join(kCrLf);
}

QStringList passwordLines(const MissionState& mission)
{
    return {QCoreApplication::translate("Console", "Пароль для чтения: %1").arg(mission.PasswordRead),
            QCoreApplication::translate("Console", "Пароль для записи: %1").arg(mission.PasswordWrite)};
}

QString caption(const MissionState& mission)
{
    return mission.Title + QStringLiteral(" - HACK CONSOLE");
}

QString toEditorText(const QString& stored)
{
    QString text = stored;
    return text.replace(kStoredBreak, kCrLf);
}

QString fromEditorText(const QString& editorText)
{
    QString text = editorText;
    // CR LF has to go first. If lone line feeds were replaced before it, each pair would leave its
    // CR behind in the stored text.
    text.replace(kCrLf, kStoredBreak);
    return text.replace(QLatin1Char('\n'), kStoredBreak);
}

void saveEdit(MissionFile& file, const QString& editorText)
{
    file.Content = fromEditorText(editorText);
    file.Edited = true;
}

QString appendLog(const QString& output, const QString& text, qsizetype limit)
{
    const QString joined = output + kCrLf + text;
    // The limit counts characters, not lines, so the oldest line kept may lose its beginning. With
    // a limit of 10, "abcdefgh" plus the break and "xy" makes 12 characters, and "ab" is cut. A
    // text longer than the limit loses its own start.
    return joined.size() > limit ? joined.right(limit) : joined;
}

}  // namespace ConsoleInterpreter
