#pragma once

#include <QtGlobal>

class PlayerState;
class RandomSource;

// The daily settlement: the bank's interest, then the job's wage.
namespace Settlement {

// Runs once per game day, and ten times for the money cheat. Stops at its first step
// that fails: a bank text that does not convert means no interest and no wage that
// day; a money text that does not convert means no wage. The hacker for hire's wage
// takes one draw.
void Zarplata(PlayerState& state, RandomSource& random);

// The hacker for hire's wage for a draw from 0 to 300.
qint32 hackerWage(qint32 draw);

}  // namespace Settlement
