#pragma once

#include "missions/mission_state.h"

#include <QString>
#include <QStringList>

// The console's connection and access flags. They belong to one console visit:
// all false when the window opens, and nothing else keeps them.
struct ConsoleState {
    bool Connected = false;
    bool CanRead = false;
    bool CanWrite = false;
};

// A typed line split into its command word, in capitals, and the rest.
struct ConsoleLine {
    QString Expression;
    QString Args;
};

// What one command did. The window writes every entry of lines with one Log call,
// in order, then carries out the request.
struct [[nodiscard]] ConsoleOutcome {
    enum class Request {
        None,
        Edit,      // open the edit window on ServerFiles[fileIndex] with caption and editorText
        FindPass,  // run the password guess, then Log each of passwordLines()
        Exit,      // run the end check, which closes the console
        Clear,     // replace the whole output with openingText()
        Help,      // append helpText() to the output directly, not through Log
    };

    bool known = true;  // false only for a command word the console does not have
    QStringList lines;
    Request request = Request::None;
    qsizetype fileIndex = -1;  // index into MissionState::ServerFiles, for Edit
    QString caption;           // the file name as the player typed it, for Edit
    QString editorText;        // the file's content with real CR LF breaks, for Edit
};

// The rules behind the console window: it parses and answers typed lines against
// the loaded mission and leaves the showing to the window.
namespace ConsoleInterpreter {

// Splits at the first space; the word before it is upper-cased (Cyrillic too), the
// rest is kept exactly, leading and trailing spaces included.
ConsoleLine parseLine(const QString& line);

// Runs one command word against the flags and the mission. Only DELETE changes the
// mission (its file's Deleted); the flags change for CONNECT, DISCONNECT, GETREAD and
// GETWRITE. An unknown word gives known = false and no lines.
ConsoleOutcome RunCmd(const QString& Expression, const QString& Args, ConsoleState& state, MissionState& mission);

// A whole typed line: RunCmd on its parts, with the "command not supported" line added
// for an unknown word. The window echoes the line through Log before calling this, and
// calls it only for a non-empty line (Enter on an empty line does nothing).
ConsoleOutcome runLine(const QString& line, ConsoleState& state, MissionState& mission);

// Every command word RunCmd answers to, in alphabetical order.
QStringList commandWords();

// The indexes into ServerFiles of the files DIR lists, in its order: neither deleted
// nor hidden (VisibleAtStart other than 1).
QList<qsizetype> listedFiles(const MissionState& mission);

// The reply for an unknown command word.
QString unsupportedText();

// The output at opening and after CLEAR or CLS.
QString openingText(const MissionState& mission);
// What HELP appends to the output.
QString helpText(const MissionState& mission);
// The two lines printed after a password guess.
QStringList passwordLines(const MissionState& mission);
// The console window's caption for a loaded mission.
QString caption(const MissionState& mission);

// A stored text (line breaks as backslash and n) with real CR LF breaks, for the editor.
QString toEditorText(const QString& stored);
// The editor's text back in stored form. CR LF and a lone LF both count as a line
// break, since a Qt text box hands its breaks back as LF.
QString fromEditorText(const QString& editorText);
// Saving in the edit window: the file takes the editor's text and counts as edited,
// changed or not.
void saveEdit(MissionFile& file, const QString& editorText);

// The output after Log(text): CR LF and text appended, then only the last limit
// characters kept.
QString appendLog(const QString& output, const QString& text, qsizetype limit = 25000);

}  // namespace ConsoleInterpreter
