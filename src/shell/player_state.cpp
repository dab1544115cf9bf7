/*
 * Holds the player's texts, award marks and owned flags, and signals their changes. The text and
 * award setters go through assign(), which stays silent when the value is the same and otherwise
 * sends the field's own signal and then changed(). The flag setters have no signal of their own
 * and send changed() even when nothing differs. A hire is a bracket: beginHire() puts the old job
 * aside, and endHire() drops it or restores it.
 */
#include "shell/player_state.h"

#include <initializer_list>
#include <utility>

PlayerState::PlayerState(QObject* parent) : QObject(parent)
{
    resetTexts();
}

void PlayerState::resetTexts()
{
    // The fields are written directly, not through the setters, so a listener woken by the first
    // signal below already sees the whole new state. The signals go out even for fields that
    // already held these values.
    m_name = QStringLiteral("HACKER");
    m_money = QStringLiteral("100$");
    m_moneyTip.clear();
    m_bank = QStringLiteral("0");
    m_level = QStringLiteral(QT_TRANSLATE_NOOP("PlayerState", "Лузер - 1"));
    m_job = QStringLiteral(QT_TRANSLATE_NOOP("PlayerState", "3$ в день, слесарь"));
    m_mood = QStringLiteral(QT_TRANSLATE_NOOP("PlayerState", "Хорошее"));
    // A hire left open is forgotten here; otherwise a later endHire(false) would put the old
    // game's job into the new one.
    m_jobBeforeHire.reset();
    m_dateTime = QStringLiteral("09:30:30 1.07.07");
    m_dateShown = QStringLiteral("01.01.07");
    m_compAward = false;
    m_softAward = false;
    // Sent apart from the list below because it carries a cause and so does not fit FieldSignal.
    emit moneyChanged(MoneyCause::Opening);
    for (const FieldSignal fieldChanged :
         {&PlayerState::nameChanged, &PlayerState::moneyTipChanged, &PlayerState::bankChanged,
          &PlayerState::levelChanged, &PlayerState::jobChanged, &PlayerState::moodChanged, &PlayerState::dateChanged,
          &PlayerState::awardsChanged})
        emit(this->*fieldChanged)();
    emit changed();
}

void PlayerState::resetProgress()
{
    m_softOwned.fill(0);
    m_compOwned.fill(0);
    m_lastMission = 0;
    emit changed();
}

void PlayerState::beginHire(const QString& newJob)
{
    // Noted before setJob() sends its signals, so a listener that asks for savedJob() still gets
    // the old job.
    m_jobBeforeHire = m_job;
    setJob(newJob);
}

void PlayerState::endHire(bool taken)
{
    if (!m_jobBeforeHire)
        return;
    const QString before = *std::exchange(m_jobBeforeHire, std::nullopt);
    if (!taken)
        setJob(before);
}

void PlayerState::setSoftOwned(int position, bool owned)
{
    // Position 1 is index 0 and position 9 is index 8; at() throws for a position outside 1 to 9.
    m_softOwned.at(position - 1) = owned ? -1 : 0;
    emit changed();
}

void PlayerState::setCompOwned(int position, bool owned)
{
    m_compOwned.at(position - 1) = owned ? -1 : 0;
    emit changed();
}

void PlayerState::setSoftFlags(const OwnedFlags& flags)
{
    m_softOwned = flags;
    emit changed();
}

void PlayerState::setCompFlags(const OwnedFlags& flags)
{
    m_compOwned = flags;
    emit changed();
}

// The new value is stored before the signals go out, so listeners read it through the getters. For
// setMoney() an equal text means no signal at all, whatever the cause.
template <typename Field, typename... Told>
void PlayerState::assign(Field& field, const Field& value, void (PlayerState::*fieldChanged)(Told...), Told... told)
{
    if (field == value)
        return;
    field = value;
    emit(this->*fieldChanged)(told...);
    emit changed();
}

void PlayerState::setName(const QString& text)
{
    assign(m_name, text, &PlayerState::nameChanged);
}
void PlayerState::setMoney(const QString& text, MoneyCause cause)
{
    assign(m_money, text, &PlayerState::moneyChanged, cause);
}
void PlayerState::setMoneyTip(const QString& text)
{
    assign(m_moneyTip, text, &PlayerState::moneyTipChanged);
}
void PlayerState::setBank(const QString& text)
{
    assign(m_bank, text, &PlayerState::bankChanged);
}
void PlayerState::setLevel(const QString& text)
{
    assign(m_level, text, &PlayerState::levelChanged);
}
void PlayerState::setJob(const QString& text)
{
    assign(m_job, text, &PlayerState::jobChanged);
}
void PlayerState::setMood(const QString& text)
{
    assign(m_mood, text, &PlayerState::moodChanged);
}
void PlayerState::setDateTime(const QString& text)
{
    assign(m_dateTime, text, &PlayerState::dateChanged);
}
void PlayerState::setDateShown(const QString& text)
{
    assign(m_dateShown, text, &PlayerState::dateChanged);
}

void PlayerState::setCompAward(bool shown)
{
    assign(m_compAward, shown, &PlayerState::awardsChanged);
}

void PlayerState::setSoftAward(bool shown)
{
    assign(m_softAward, shown, &PlayerState::awardsChanged);
}
