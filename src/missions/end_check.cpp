/*
 * Judges a finished visit in two stages that share one failure flag. The constructor tests the
 * file records at once and copies the questions; each answer then moves the cursor on and can set
 * the flag but never clear it. Rewarding is a separate static step that checks no verdict, so the
 * caller must ask passed() first.
 */
#include "missions/end_check.h"

#include "economy/wallet.h"
#include "shell/player_state.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

// Only the space character is stripped; tabs and the stored line breaks stay part of
// the text.
QString trimSpaces(const QString& text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text.at(begin) == QLatin1Char(' '))
        ++begin;
    // For text of nothing but spaces begin has already reached end, so this loop does not run and
    // the result is empty.
    while (end > begin && text.at(end - 1) == QLatin1Char(' '))
        --end;
    return text.mid(begin, end - begin);
}

bool filePasses(const MissionFile& file)
{
    if (file.NeedToEdit == 1) {
        if (trimSpaces(file.Content).compare(trimSpaces(file.NeedToEditTo), Qt::CaseInsensitive) != 0)
            return false;
    } else if (file.Edited) {
        return false;
    }
    // A NeedToDelete of 2 counts like 0: the file must still be there.
    return file.NeedToDelete == 1 ? file.Deleted : !file.Deleted;
}

}  // namespace

EndCheck::EndCheck(const MissionState& mission)
    // The loader keeps EndMsg and Questions in step; should they differ, only the
    // questions that exist are asked.
    : m_questions(mission.Questions.first(std::clamp<qsizetype>(mission.EndMsg, 0, mission.Questions.size()))),
      m_failed(!filesPass(mission))
{
}

bool EndCheck::hasQuestion() const
{
    return m_next < m_questions.size();
}

QString EndCheck::question() const
{
    return hasQuestion() ? m_questions.at(m_next).Text : QString();
}

void EndCheck::answer(const QString& text)
{
    if (!hasQuestion())
        return;
    if (!answerRight(text, m_questions.at(m_next).Right))
        m_failed = true;
    ++m_next;
}

bool EndCheck::passed() const
{
    return !hasQuestion() && !m_failed;
}

bool EndCheck::filesPass(const MissionState& mission)
{
    // A FileCount of 5 over 3 records checks 3; a count of 0 or less checks none, and all_of over
    // nothing is true.
    const qsizetype count = std::clamp<qsizetype>(mission.FileCount, 0, mission.ServerFiles.size());
    const auto files = mission.ServerFiles.first(count);
    return std::all_of(files.cbegin(), files.cend(), filePasses);
}

bool EndCheck::answerRight(const QString& answer, const QString& right)
{
    return answer.compare(right, Qt::CaseInsensitive) == 0;
}

QString EndCheck::failureMessage()
{
    return QCoreApplication::translate("EndCheck", "Задание выполнено неверно. Пройдите задание с начала.");
}

void EndCheck::applyPass(PlayerState& player, const MissionState& mission)
{
    player.setLastMission(mission.CurMission);
    Wallet::add(player, mission.Cost, MoneyCause::Reward);
}
