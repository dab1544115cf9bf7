#pragma once

#include "shell/player_state.h"

// The two games the crash harness saves in turn. They differ in every text, flag and
// the contract counter, so a record made of parts of both matches neither.
namespace CrashStates {

inline void fill(PlayerState& state, bool second)
{
    state.setMoney(second ? QStringLiteral("987654$") : QStringLiteral("100$"));
    state.setBank(second ? QStringLiteral("123456789") : QStringLiteral("0"));
    state.setLevel(second ? QStringLiteral("Хакер - 7") : QStringLiteral("Лузер - 1"));
    state.setMood(second ? QStringLiteral("Отличное") : QStringLiteral("Хорошее"));
    state.setJob(second ? QStringLiteral("~300$ в день, хакер по найму") : QStringLiteral("3$ в день, слесарь"));
    state.setDateTime(second ? QStringLiteral("23:59:59 29.11.12") : QStringLiteral("09:30:30 1.07.07"));
    PlayerState::OwnedFlags flags{};
    flags.fill(second ? qint16(-1) : qint16(0));
    state.setSoftFlags(flags);
    state.setCompFlags(flags);
    state.setLastMission(second ? 107 : 0);
}

}  // namespace CrashStates
