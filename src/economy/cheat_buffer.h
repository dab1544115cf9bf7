#pragma once

#include <QChar>
#include <QString>

class PlayerState;
class RandomSource;

// The last five characters typed into the game window. The money word pays ten days'
// settlement; its first four letters followed by "-" take 1000 back while the pocket
// holds more than 1000. Both words are case-sensitive and show nothing.
class CheatBuffer {
public:
    void type(QChar c, PlayerState& state, RandomSource& random);

private:
    QString m_typed;
};
