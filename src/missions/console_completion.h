#pragma once

#include "missions/console_interpreter.h"

#include <QString>
#include <QStringList>

// What Tab in the console's input line does to the line.
struct Completion {
    QString line;            // the input line after the Tab, unchanged when nothing was added
    qsizetype caret = 0;     // where the caret goes in it
    QStringList candidates;  // every name the typed part could stand for, in listing order
};

// Tab completion for the console's input line. It completes the part of the word
// before the caret and keeps whatever follows the caret. The first word is completed
// from the command words; after READ, VIEW, EDIT or DELETE and one space the rest is
// completed from the file names DIR would list now, and only while DIR would list them.
// Nothing else is ever completed: server names, passwords and hidden files are the
// player's to find. Letter case does not matter; the letters typed keep their case and
// the added ones are the candidate's own. A single command word gets a space after it;
// a file name gets none, since a trailing space is part of the name the commands look
// up.
namespace ConsoleCompletion {

Completion complete(const QString& line, qsizetype caret, const ConsoleState& state, const MissionState& mission);

}  // namespace ConsoleCompletion
