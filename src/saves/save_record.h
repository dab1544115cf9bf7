#pragma once

#include "shell/player_state.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// The fixed-length record of a save file: two flag blocks, six texts of 1000
// Windows-1251 bytes each (padded with spaces, longer ones cut) and the last contract
// passed, all numbers little-endian. No header and no checksum.
struct SaveRecord {
    static constexpr qsizetype kSize = 6040;
    static constexpr qsizetype kTextSize = 1000;

    PlayerState::OwnedFlags SoftOwned{};
    PlayerState::OwnedFlags CompOwned{};
    // The texts as held; toBytes pads and cuts, fromBytes keeps the padding.
    QString Money;
    QString Bank;
    QString Level;
    QString Mood;
    QString Job;
    QString DateTime;
    qint32 LastMission = 0;

    // Exactly kSize bytes.
    QByteArray toBytes() const;
    // Reads the first kSize bytes; missing bytes count as zeros.
    static SaveRecord fromBytes(const QByteArray& bytes);

    // Everything a save keeps: the flags, the six texts and the contract counter. During
    // a hire's wait the job is the one held before, as the rest of the state still is.
    static SaveRecord fromState(const PlayerState& state);
    // Whether some game could have written this record: every flag 0 or -1, every text
    // made only of characters the game's texts hold (printable ASCII and Russian
    // letters, so no control byte and no byte of the code page's other signs), and the
    // money, bank and level texts converting as the game reads them ("<number>$", a
    // number, a level ending in its digit). A record deciphered under another key, or a
    // damaged one, fails here; the contract counter and the date-time are not judged,
    // the game copes with any of them.
    bool isWrittenByGame() const;

    // Flags and contract counter first, then money, bank, job, date-time, mood and level.
    // Money and bank lose every space and NUL; the other texts lose leading and trailing
    // spaces only.
    void applyTo(PlayerState& state) const;
};
