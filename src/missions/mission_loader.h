#pragma once

#include "missions/mission_state.h"

#include <QString>

#include <functional>
#include <optional>

class RandomSource;

// The outcome of loading the contract that follows the last one passed.
struct HackLoad {
    bool allDone = false;  // every mission is passed; mission is the one loaded before
    MissionState mission;
    QString contractText;  // what the hacking panel shows
};

// Loads the mission after lastMission (0: none passed yet, so mission 101) by writing
// its text to the temporary profile file in folder (missionFilePath), reading every
// value back through ReadIni and deleting the file. The contract comes from the same
// text in memory instead when the file cannot be written, or when it no longer holds
// that text once read (another copy of the game in the folder wrote its own contract
// there, or deleted it). Two draws from random give the numbers of the two passwords.
// pumpEvents runs after the file is written and again before it is deleted, so the
// game's timers may tick in between. A Cost, EndMsg, Files or NoConn that does not
// convert keeps the value of previous, a file's number keeps 0; a count below 1 leaves
// its list empty. A missing text gives the defaults.
HackLoad loadNextMission(qint32 lastMission, const QString& folder, RandomSource& random, const MissionState& previous,
                         const std::function<void()>& pumpEvents = {});

// The same load for the given mission number and text; an empty text stands for a
// number that has none.
HackLoad loadMission(qint32 number, const std::optional<QString>& text, const QString& folder, RandomSource& random,
                     const MissionState& previous, const std::function<void()>& pumpEvents = {});

// The temporary profile file, "kn.cfg" in the game folder, alive only while a contract
// loads. Every copy of the game in that folder writes to the same one.
QString missionFilePath(const QString& folder);

// A mission text in the form written to the profile file: the backslash-n separators
// become CR LF and every "%VBCRLF%" becomes backslash-n, so each value stays on one line.
QString profileForm(const QString& missionText);
