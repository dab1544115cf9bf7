#pragma once

#include "shell/money_cause.h"

#include <QObject>
#include <QString>

#include <array>
#include <optional>

// Everything the game knows about the player, as the texts the status area shows.
// There is no numeric copy: an operation reads a text, computes and writes it back.
// The object outlives the game window; resetTexts() gives a freshly created window's
// built-in texts, while the owned flags and LastMission change only when a game opens.
class PlayerState : public QObject {
    Q_OBJECT

public:
    // Nine 16-bit flags per array, 0 or -1, positions 1 to 9 stored at index 0 to 8.
    using OwnedFlags = std::array<qint16, 9>;

    explicit PlayerState(QObject* parent = nullptr);

    // The texts of a game window as it is created (a new game's state).
    void resetTexts();
    // A new game: no owned item, no contract passed.
    void resetProgress();

    QString name() const { return m_name; }
    QString money() const { return m_money; }
    QString moneyTip() const { return m_moneyTip; }
    QString bank() const { return m_bank; }
    QString level() const { return m_level; }
    QString job() const { return m_job; }
    QString mood() const { return m_mood; }
    // The hidden date-time text behind the date label, and what the label shows.
    QString dateTime() const { return m_dateTime; }
    QString dateShown() const { return m_dateShown; }
    bool compAward() const { return m_compAward; }
    bool softAward() const { return m_softAward; }

    void setName(const QString& text);
    // The rules write the pocket through Wallet, which names the cause; without one the
    // money is put in place, as a game opening does (and a test its starting money).
    void setMoney(const QString& text, MoneyCause cause = MoneyCause::Opening);
    void setMoneyTip(const QString& text);
    void setBank(const QString& text);
    void setLevel(const QString& text);
    void setJob(const QString& text);
    void setMood(const QString& text);
    void setDateTime(const QString& text);
    void setDateShown(const QString& text);
    void setCompAward(bool shown);
    void setSoftAward(bool shown);

    // Positions 1 to 9.
    bool softOwned(int position) const { return m_softOwned.at(position - 1) != 0; }
    bool compOwned(int position) const { return m_compOwned.at(position - 1) != 0; }
    void setSoftOwned(int position, bool owned);
    void setCompOwned(int position, bool owned);
    const OwnedFlags& softFlags() const { return m_softOwned; }
    const OwnedFlags& compFlags() const { return m_compOwned; }
    void setSoftFlags(const OwnedFlags& flags);
    void setCompFlags(const OwnedFlags& flags);

    // A hire under way: the new job shows at once, so a wage paid during its wait is
    // already the new job's, but the player holds it only once the fee is paid. Until
    // endHire, savedJob() is the job held before, which is what a save keeps.
    void beginHire(const QString& newJob);
    // The new job is kept, or the one held before comes back.
    void endHire(bool taken);
    QString savedJob() const { return m_jobBeforeHire.value_or(m_job); }

    qint32 lastMission() const { return m_lastMission; }
    void setLastMission(qint32 number) { m_lastMission = number; }

signals:
    // Any text, mark or flag changed; the field's own signal, if it has one, came first.
    void changed();
    // One field each, for what shows or says only that field. The hidden date-time text
    // goes with the date.
    void nameChanged();
    void moneyChanged(MoneyCause cause);
    void moneyTipChanged();
    void bankChanged();
    void levelChanged();
    void jobChanged();
    void moodChanged();
    void dateChanged();
    void awardsChanged();

private:
    using FieldSignal = void (PlayerState::*)();

    // Sets the field; when it changed, sends `fieldChanged` with `told`, then changed().
    template <typename Field, typename... Told>
    void assign(Field& field, const Field& value, void (PlayerState::*fieldChanged)(Told...), Told... told);

    QString m_name;
    QString m_money;
    QString m_moneyTip;
    QString m_bank;
    QString m_level;
    QString m_job;
    QString m_mood;
    std::optional<QString> m_jobBeforeHire;
    QString m_dateTime;
    QString m_dateShown;
    bool m_compAward = false;
    bool m_softAward = false;
    OwnedFlags m_softOwned{};
    OwnedFlags m_compOwned{};
    qint32 m_lastMission = 0;
};
