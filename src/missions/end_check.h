#pragma once

#include "missions/mission_state.h"

#include <QList>
#include <QString>

class PlayerState;

// The judgement at the end of a console visit: the server's files first, then every
// quiz question in turn. Every question is asked whatever the files or the earlier
// answers showed, so the window asks while hasQuestion() holds and reads the verdict
// only at the end:
//
//     EndCheck check(mission);
//     while (check.hasQuestion()) { show check.question(); check.answer(typed); }
//     if (check.passed()) EndCheck::applyPass(player, mission); else show failureMessage();
//
// The check copies what it needs, so the mission may be reloaded while it lives.
class EndCheck {
public:
    explicit EndCheck(const MissionState& mission);

    bool hasQuestion() const;
    // The prompt of the question to ask now; empty when none is left.
    QString question() const;
    // The player's answer to question(); ignored when no question is left.
    void answer(const QString& text);
    // True only once every question is answered, the files were right and every
    // answer was right.
    bool passed() const;

    // Each file, in order, as the contract wants it: a file to edit holds the wanted
    // text, any other was never saved in the editor; a file to delete is deleted, any
    // other is not. Only the values exactly 1 ask for an edit or a deletion.
    static bool filesPass(const MissionState& mission);
    // Letter case aside (Cyrillic too) the answer equals the right one; spaces count.
    static bool answerRight(const QString& answer, const QString& right);
    static QString failureMessage();
    // A passed contract: it becomes the last one passed and its reward is added to the
    // pocket. A pocket text that does not read as money is left as it is.
    static void applyPass(PlayerState& player, const MissionState& mission);

private:
    QList<MissionQuestion> m_questions;
    qsizetype m_next = 0;
    bool m_failed = false;
};
