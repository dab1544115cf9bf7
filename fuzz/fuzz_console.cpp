// Types any lines into the console of a compiled-in contract, as the console window
// does: echo, run, log the answer, carry out the request. The first byte of the input
// picks the contract; the rest, read as UTF-8, is one typed line per text line, where a
// tab character stands for the Tab key pressed at that point. The line after an EDIT
// that opens the editor is what the player saves there ("|" stands for a line break),
// and the lines after EXIT answer the quiz.
#include "missions/console_completion.h"
#include "missions/console_interpreter.h"
#include "missions/end_check.h"
#include "missions/mission_loader.h"
#include "missions/mission_texts.h"
#include "shell/player_state.h"
#include "shell/random_source.h"

#include <QList>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>
#include <iterator>

namespace {

constexpr int kFirstMission = 101;
constexpr int kMissionCount = 8;

QList<MissionState> missions;

using Request = ConsoleOutcome::Request;

void endVisit(const MissionState& mission, QStringList::const_iterator answer, QStringList::const_iterator end)
{
    EndCheck check(mission);
    while (check.hasQuestion()) {
        check.question();
        check.answer(answer != end ? *answer++ : QString());
    }
    if (check.passed()) {
        PlayerState player;
        player.resetTexts();
        EndCheck::applyPass(player, mission);
    }
}

// The line as typed with Tab doing part of the typing. Tab at the end of the line only
// ever adds to it.
QString typeWithTabs(const QString& keys, const ConsoleState& state, const MissionState& mission)
{
    const QStringList parts = keys.split(QLatin1Char('\t'));
    QString typed = parts.constFirst();
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const Completion completion = ConsoleCompletion::complete(typed, typed.size(), state, mission);
        if (!completion.line.startsWith(typed) || completion.caret != completion.line.size())
            std::abort();
        typed = completion.line + parts.at(i);
    }
    return typed;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    QTemporaryDir folder;
    if (!folder.isValid())
        std::abort();
    ScriptedRandom random({0.3, 0.7});
    for (int number = kFirstMission; number < kFirstMission + kMissionCount; ++number) {
        const std::optional<QString> text = missionText(number);
        if (!text)
            std::abort();
        missions << loadMission(number, text, folder.path(), random, MissionState{}).mission;
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    MissionState mission = missions.at(data[0] % kMissionCount);
    const QStringList lines =
        QString::fromUtf8(reinterpret_cast<const char*>(data) + 1, qsizetype(size) - 1).split(QLatin1Char('\n'));
    ConsoleState state;
    QString output = ConsoleInterpreter::openingText(mission);
    ConsoleInterpreter::caption(mission);

    for (auto line = lines.cbegin(); line != lines.cend(); ++line) {
        const QString typed = typeWithTabs(*line, state, mission);
        if (typed.isEmpty())
            continue;
        output = ConsoleInterpreter::appendLog(output, typed);
        const ConsoleOutcome outcome = ConsoleInterpreter::runLine(typed, state, mission);
        for (const QString& answer : outcome.lines)
            output = ConsoleInterpreter::appendLog(output, answer);
        // Read and write access belong to a connection.
        if ((state.CanRead || state.CanWrite) && !state.Connected)
            std::abort();
        switch (outcome.request) {
        case Request::Edit:
            if (outcome.fileIndex < 0 || outcome.fileIndex >= mission.ServerFiles.size())
                std::abort();
            if (std::next(line) != lines.cend()) {
                ++line;
                QString saved = *line;
                ConsoleInterpreter::saveEdit(mission.ServerFiles[outcome.fileIndex],
                                             saved.replace(QLatin1Char('|'), QLatin1Char('\n')));
            }
            break;
        case Request::FindPass:
            for (const QString& password : ConsoleInterpreter::passwordLines(mission))
                output = ConsoleInterpreter::appendLog(output, password);
            break;
        case Request::Exit:
            endVisit(mission, std::next(line), lines.cend());
            return 0;
        case Request::Clear:
            output = ConsoleInterpreter::openingText(mission);
            break;
        case Request::Help:
            output += ConsoleInterpreter::helpText(mission);
            break;
        case Request::None:
            break;
        }
    }
    return 0;
}
