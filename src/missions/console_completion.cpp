/*
 * Works out what Tab does to the console's input line, changing neither the console nor the
 * mission. complete() splits the line at the caret, takes command words or file names as the
 * choices, filters them by the typed prefix and adds the characters all matches share. The words,
 * the split and the file list come from ConsoleInterpreter, so completion follows the rules by
 * which commands run.
 */
#include "missions/console_completion.h"

#include <algorithm>

namespace ConsoleCompletion {

namespace {

bool takesFileName(const QString& Expression)
{
    static const QStringList commands{QStringLiteral("READ"), QStringLiteral("VIEW"), QStringLiteral("EDIT"),
                                      QStringLiteral("DELETE")};
    // An exact comparison is enough because parseLine has already put the word in capitals.
    return commands.contains(Expression);
}

// The file names on offer: what DIR would list, and only while DIR would answer with a
// listing.
QStringList fileNames(const ConsoleState& state, const MissionState& mission)
{
    QStringList names;
    if (!state.Connected || !state.CanRead)
        return names;
    for (const qsizetype i : ConsoleInterpreter::listedFiles(mission))
        names << mission.ServerFiles.at(i).Name;
    return names;
}

// How many characters all candidates share from the start, letter case aside.
qsizetype commonLength(const QStringList& candidates)
{
    // Needs at least one candidate. The length can only shrink from here: GETREAD starts it at 7,
    // and GETWRITE cuts it to 3 for the shared GET.
    qsizetype length = candidates.constFirst().size();
    for (const QString& candidate : candidates) {
        qsizetype same = 0;
        const qsizetype most = std::min(length, candidate.size());
        while (same < most && candidate.at(same).toCaseFolded() == candidates.constFirst().at(same).toCaseFolded())
            ++same;
        length = same;
    }
    return length;
}

}  // namespace

Completion complete(const QString& line, qsizetype caret, const ConsoleState& state, const MissionState& mission)
{
    caret = std::clamp<qsizetype>(caret, 0, line.size());
    const QString before = line.left(caret);
    const QString after = line.mid(caret);
    Completion result{line, caret, {}};

    const bool commandWord = !before.contains(QLatin1Char(' '));
    QString typed = before;
    QStringList names;
    if (commandWord) {
        names = ConsoleInterpreter::commandWords();
    } else {
        const ConsoleLine parsed = ConsoleInterpreter::parseLine(before);
        if (!takesFileName(parsed.Expression))
            return result;
        typed = parsed.Args;
        names = fileNames(state, mission);
    }
    for (const QString& name : std::as_const(names))
        if (name.startsWith(typed, Qt::CaseInsensitive))
            result.candidates << name;
    if (result.candidates.isEmpty())
        return result;

    // Every candidate begins with the typed part, so the subtraction never goes below zero. "di"
    // matches DIR and DISCONNECT and gains nothing; "dis" matches only DISCONNECT and becomes
    // "disCONNECT".
    const QString added = result.candidates.constFirst().mid(typed.size(),
                                                             commonLength(result.candidates) - typed.size());
    result.line = before + added;
    result.caret = result.line.size();
    // A whole command word is followed by a space, which the caret passes.
    if (commandWord && result.candidates.size() == 1) {
        // A space already after the caret is reused, not doubled.
        if (!after.startsWith(QLatin1Char(' ')))
            result.line += QLatin1Char(' ');
        ++result.caret;
    }
    result.line += after;
    return result;
}

}  // namespace ConsoleCompletion
