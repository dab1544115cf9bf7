#pragma once

#include <QString>

#include <optional>

// The compiled-in contract texts: 101 to 108 are the missions, played in that order, and
// 1005 holds "109", one past the last mission. A mission text is a profile text whose
// lines are joined by the two characters backslash and n; a line break inside a value is
// written "%VBCRLF%". Any other number has no text.
std::optional<QString> missionText(int number);
