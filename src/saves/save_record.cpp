/*
 * Converts a save record between three forms: the fixed-size byte image, the struct, and the live
 * player state. Saving runs fromState and then toBytes; loading runs fromBytes, then the
 * isWrittenByGame check, then applyTo. Both byte directions share one table of offsets, so a field
 * moves in reading and writing together. Padding stays in the texts after fromBytes and is
 * stripped only where they are judged or applied.
 */
#include "saves/save_record.h"

#include "economy/ladder.h"
#include "economy/money.h"
#include "saves/cp1251.h"

#include <QtEndian>

#include <algorithm>

namespace {

constexpr qsizetype kFlagsSize = 18;
constexpr qsizetype kSoftAt = 0;
constexpr qsizetype kCompAt = kSoftAt + kFlagsSize;
constexpr qsizetype kMoneyAt = kCompAt + kFlagsSize;
constexpr qsizetype kBankAt = kMoneyAt + SaveRecord::kTextSize;
constexpr qsizetype kLevelAt = kBankAt + SaveRecord::kTextSize;
constexpr qsizetype kMoodAt = kLevelAt + SaveRecord::kTextSize;
constexpr qsizetype kJobAt = kMoodAt + SaveRecord::kTextSize;
constexpr qsizetype kDateTimeAt = kJobAt + SaveRecord::kTextSize;
constexpr qsizetype kLastMissionAt = kDateTimeAt + SaveRecord::kTextSize;
// Ties the offsets to the declared size: 2 * 18 flag bytes put Money at 36, six texts of 1000 put
// LastMission at 6036, and its 4 bytes end at 6040.
static_assert(kLastMissionAt + 4 == SaveRecord::kSize);

void putFlags(QByteArray& bytes, qsizetype at, const PlayerState::OwnedFlags& flags)
{
    // Each flag takes two bytes, so a block of 18 has room for nine; more would run into the field
    // behind it.
    for (std::size_t i = 0; i < flags.size(); ++i)
        qToLittleEndian<qint16>(flags[i], bytes.data() + at + 2 * i);
}

PlayerState::OwnedFlags takeFlags(const QByteArray& bytes, qsizetype at)
{
    PlayerState::OwnedFlags flags{};
    for (std::size_t i = 0; i < flags.size(); ++i)
        flags[i] = qFromLittleEndian<qint16>(bytes.constData() + at + 2 * i);
    return flags;
}

void putText(QByteArray& bytes, qsizetype at, const QString& text)
{
    const QByteArray encoded = Cp1251::fromUnicode(text.left(SaveRecord::kTextSize));
    // Overwrites as many bytes as the text encodes to, so the buffer keeps its length and the rest
    // of the field keeps the spaces toBytes put there.
    bytes.replace(at, encoded.size(), encoded);
}

QString takeText(const QByteArray& bytes, qsizetype at)
{
    return Cp1251::toUnicode(bytes.mid(at, SaveRecord::kTextSize));
}

QString withoutBlanksAndNuls(QString text)
{
    return text.remove(QChar(u' ')).remove(QChar(u'\0'));
}

// Only the padding character goes; a NUL or tab at the ends stays.
QString withoutOuterSpaces(const QString& text)
{
    // For "  ab " the bounds close in to 2 and 4, giving "ab"; a text of spaces alone ends with
    // both equal and gives an empty one.
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text.at(first) == u' ')
        ++first;
    while (last > first && text.at(last - 1) == u' ')
        --last;
    return text.mid(first, last - first);
}

bool holdsOnlyFlags(const PlayerState::OwnedFlags& flags)
{
    return std::all_of(flags.begin(), flags.end(), [](qint16 flag) { return flag == 0 || flag == -1; });
}

// Padding included: the game pads with blanks, which are printable.
bool holdsOnlyGameCharacters(const QString& text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) {
        const char16_t code = c.unicode();
        // Ё (0x401) and ё (0x451) lie outside the run from А to я, so they are named separately.
        // An empty text passes.
        return (code >= 0x20 && code <= 0x7e) || (code >= 0x410 && code <= 0x44f) || code == 0x401 || code == 0x451;
    });
}

}  // namespace

bool SaveRecord::isWrittenByGame() const
{
    if (!holdsOnlyFlags(SoftOwned) || !holdsOnlyFlags(CompOwned))
        return false;
    for (const QString* text : {&Money, &Bank, &Level, &Mood, &Job, &DateTime}) {
        if (!holdsOnlyGameCharacters(*text))
            return false;
    }
    const QString money = withoutBlanksAndNuls(Money);
    // The texts are stripped just as applyTo strips them, so what is judged here is what the state
    // would receive.
    return money.endsWith(QLatin1Char('$')) && Money::ReadMoney(money) && Money::ReadBank(withoutBlanksAndNuls(Bank))
           && Ladder::levelNumber(withoutOuterSpaces(Level));
}

QByteArray SaveRecord::toBytes() const
{
    QByteArray bytes(kSize, ' ');
    putFlags(bytes, kSoftAt, SoftOwned);
    putFlags(bytes, kCompAt, CompOwned);
    putText(bytes, kMoneyAt, Money);
    putText(bytes, kBankAt, Bank);
    putText(bytes, kLevelAt, Level);
    putText(bytes, kMoodAt, Mood);
    putText(bytes, kJobAt, Job);
    putText(bytes, kDateTimeAt, DateTime);
    qToLittleEndian<qint32>(LastMission, bytes.data() + kLastMissionAt);
    return bytes;
}

SaveRecord SaveRecord::fromBytes(const QByteArray& bytes)
{
    QByteArray whole = bytes.left(kSize);
    // Zero-fills short input so that the fixed offsets below stay inside the buffer.
    whole.resize(kSize, '\0');
    SaveRecord record;
    record.SoftOwned = takeFlags(whole, kSoftAt);
    record.CompOwned = takeFlags(whole, kCompAt);
    record.Money = takeText(whole, kMoneyAt);
    record.Bank = takeText(whole, kBankAt);
    record.Level = takeText(whole, kLevelAt);
    record.Mood = takeText(whole, kMoodAt);
    record.Job = takeText(whole, kJobAt);
    record.DateTime = takeText(whole, kDateTimeAt);
    record.LastMission = qFromLittleEndian<qint32>(whole.constData() + kLastMissionAt);
    return record;
}

SaveRecord SaveRecord::fromState(const PlayerState& state)
{
    SaveRecord record;
    record.SoftOwned = state.softFlags();
    record.CompOwned = state.compFlags();
    record.Money = state.money();
    record.Bank = state.bank();
    record.Level = state.level();
    record.Mood = state.mood();
    record.Job = state.savedJob();
    record.DateTime = state.dateTime();
    record.LastMission = state.lastMission();
    return record;
}

// Judges nothing itself: a record from a file should pass isWrittenByGame first.
void SaveRecord::applyTo(PlayerState& state) const
{
    state.setSoftFlags(SoftOwned);
    state.setCompFlags(CompOwned);
    state.setLastMission(LastMission);
    state.setMoney(withoutBlanksAndNuls(Money), MoneyCause::Opening);
    state.setBank(withoutBlanksAndNuls(Bank));
    state.setJob(withoutOuterSpaces(Job));
    state.setDateTime(withoutOuterSpaces(DateTime));
    state.setMood(withoutOuterSpaces(Mood));
    state.setLevel(withoutOuterSpaces(Level));
}
