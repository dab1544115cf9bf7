/*
 * Turns a mission's text into a MissionState and the text the hacking panel shows. loadNextMission
 * picks the number and hands its text to loadMission, which writes the profile form to the shared
 * file, has readMission fetch the values through a Profile, then checks that the file still holds
 * its own bytes. If it does not, the same reading runs again on the text in memory, with the same
 * two password numbers. The file is removed at the end in either case.
 */
#include "missions/mission_loader.h"

#include "economy/money.h"
#include "missions/mission_field_texts.h"
#include "missions/mission_texts.h"
#include "missions/profile_reader.h"
#include "shell/random_source.h"
#include "shell/rounding.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <limits>

namespace {

const QString kStoredBreak = QStringLiteral("\\n");
const QString kCrLf = QStringLiteral("\r\n");

// Where the values come from: the temporary profile file, read back as the game has
// always done, or the same text in memory.
class Profile {
public:
    // Both sources are carried, but fromFile alone decides which one is read, so a caller can
    // switch to memory without touching the reading code.
    Profile(QString file, QString text, bool fromFile)
        : m_file(std::move(file)), m_text(std::move(text)), m_fromFile(fromFile)
    {
    }

    QString value(const QString& section, const QString& key, const QString& defaultValue) const
    {
        return m_fromFile ? ReadIni(section, key, m_file, defaultValue)
                          : profileValue(m_text, section, key, defaultValue);
    }

    // The value converted to a whole number; one that does not convert leaves target
    // as it was.
    void readWhole(qint32& target, const QString& section, const QString& key, const QString& defaultValue) const
    {
        // The default goes through the same conversion, so a missing key sets target to the
        // default; only a value that is present but does not convert leaves target alone.
        if (const auto number = Money::toWhole(value(section, key, defaultValue)))
            target = *number;
    }

private:
    QString m_file;
    QString m_text;
    bool m_fromFile;
};

// 1 to 100, the two ends half as likely as the others.
QString passwordNumber(RandomSource& random)
{
    // A draw of 0.25 gives 24.75, rounded to 25, so the number is 26. Only draws up to 0.5/99
    // round to 0 and give 1, half the width that the middle numbers get.
    return QString::number(qint32(roundHalfEven(random.next() * 99)) + 1);
}

// The server a profile without one falls back to: that of the first mission.
QString defaultServer()
{
    return profileValue(profileForm(missionText(101).value_or(QString())), QStringLiteral("Do"),
                        QStringLiteral("Server"), QString());
}

// False unless the whole text is in the file.
bool writeProfile(const QString& file, const QByteArray& bytes)
{
    QFile profile(file);
    if (!profile.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // write may only fill QFile's buffer, so a full disk can show up as late as flush; both must
    // succeed before the file counts as written.
    return profile.write(bytes) == bytes.size() && profile.flush();
}

// True while the file holds exactly what this load wrote: another copy of the game in
// the same folder writes its own contract under the same name, and deletes it.
bool stillHolds(const QString& file, const QByteArray& bytes)
{
    QFile profile(file);
    // A file that cannot be opened, for instance because it was deleted, counts as changed.
    // Neither this nor writeProfile opens in text mode, so CR LF compares byte for byte.
    return profile.open(QIODevice::ReadOnly) && profile.readAll() == bytes;
}

MissionFile readFile(const QString& section, const Profile& profile)
{
    MissionFile server;
    server.Content = missionField(profile.value(section, QStringLiteral("Content"), QString()));
    server.Name = profile.value(section, QStringLiteral("Name"), QString());
    profile.readWhole(server.NeedToCopy, section, QStringLiteral("NeedToCopy"), QStringLiteral("0"));
    profile.readWhole(server.NeedToDelete, section, QStringLiteral("NeedToDelete"), QStringLiteral("0"));
    profile.readWhole(server.NeedToEdit, section, QStringLiteral("NeedToEdit"), QStringLiteral("0"));
    server.NeedToEditTo = missionField(profile.value(section, QStringLiteral("NeedToEditTo"), QString()));
    // Compared after the lookup and with regard to case. The word ends up as an empty string, the
    // same as a missing key.
    if (server.NeedToEditTo == QLatin1String("Nothing"))
        server.NeedToEditTo.clear();
    profile.readWhole(server.NeedToSpoil, section, QStringLiteral("NeedToSpoil"), QStringLiteral("0"));
    profile.readWhole(server.NeedToUpload, section, QStringLiteral("NeedToUpload"), QStringLiteral("0"));
    // A missing key makes the file visible (1), while a value that does not convert leaves the
    // struct's 0.
    profile.readWhole(server.VisibleAtStart, section, QStringLiteral("VisibleAtStart"), QStringLiteral("1"));
    profile.readWhole(server.Size, section, QStringLiteral("Size"), QStringLiteral("0"));
    return server;
}

MissionState readMission(qint32 number, const Profile& profile, const MissionState& previous, const QString& readNumber,
                         const QString& writeNumber)
{
    const QString main = QStringLiteral("Main");
    const QString doSection = QStringLiteral("Do");
    MissionState mission;
    mission.CurMission = number;
    mission.Text = missionField(profile.value(main, QStringLiteral("Text"),
                                              QCoreApplication::translate("MissionLoader", "Задание не найдено.")));
    // Done after the lookup, which therefore sees the text with its breaks still stored as
    // backslash and n.
    mission.Text.replace(kStoredBreak, kCrLf);
    mission.Title = missionField(profile.value(main, QStringLiteral("Title"), QString()));
    // Seeded before the read because readWhole may leave it untouched: no Cost key gives 100, an
    // unreadable one keeps the previous mission's cost. EndMsg, FileCount and NoConn follow the
    // same pattern.
    mission.Cost = previous.Cost;
    profile.readWhole(mission.Cost, main, QStringLiteral("Cost"), QStringLiteral("100"));
    mission.EndMsg = previous.EndMsg;
    profile.readWhole(mission.EndMsg, main, QStringLiteral("EndMsg"), QStringLiteral("1"));
    mission.FileCount = previous.FileCount;
    profile.readWhole(mission.FileCount, doSection, QStringLiteral("Files"), QStringLiteral("0"));

    // The drawn number is appended to the stored word: "abc" with 42 becomes "abc42", and without
    // the key the password is the number alone.
    mission.PasswordRead = profile.value(doSection, QStringLiteral("PasswordRead"), QString()) + readNumber;
    mission.PasswordWrite = profile.value(doSection, QStringLiteral("PasswordWrite"), QString()) + writeNumber;
    mission.NoConn = previous.NoConn;
    profile.readWhole(mission.NoConn, doSection, QStringLiteral("NoConn"), QStringLiteral("0"));
    mission.Server = profile.value(doSection, QStringLiteral("Server"), defaultServer());

    // A count larger than the sections present still appends entries, with empty texts. The
    // passwords must be complete by now, since the answers below take them in.
    for (qint32 i = 1; i <= mission.EndMsg; ++i) {
        const QString section = QStringLiteral("Msg_") + QString::number(i);
        MissionQuestion question;
        question.Text = missionField(profile.value(section, QStringLiteral("Text"), QString()));
        question.Right = missionField(profile.value(section, QStringLiteral("Right"), QString()));
        // Filled in after the lookup, because the stored answer holds the placeholder and not the
        // drawn password.
        question.Right.replace(QLatin1String("%pr"), mission.PasswordRead);
        question.Right.replace(QLatin1String("%pw"), mission.PasswordWrite);
        mission.Questions.append(question);
    }
    for (qint32 i = 1; i <= mission.FileCount; ++i)
        mission.ServerFiles.append(readFile(QStringLiteral("File_") + QString::number(i), profile));

    return mission;
}

}  // namespace

QString missionFilePath(const QString& folder)
{
    return QDir(folder).filePath(QStringLiteral("kn.cfg"));
}

QString profileForm(const QString& missionText)
{
    QString form = missionText;
    // This replacement must come first. "Text=a%VBCRLF%b\nCost=5" becomes the lines "Text=a\nb"
    // and "Cost=5"; in the other order the break inside the value would also split the line.
    form.replace(kStoredBreak, kCrLf);
    form.replace(QLatin1String("%VBCRLF%"), kStoredBreak);
    return form;
}

HackLoad loadNextMission(qint32 lastMission, const QString& folder, RandomSource& random, const MissionState& previous,
                         const std::function<void()>& pumpEvents)
{
    const std::optional<qint32> end = Money::toWhole(missionText(1005).value_or(QString()));
    // Widened to 64 bits so that adding 1 to the largest 32-bit number cannot overflow. With 0 the
    // next is 101; after 108 it is 109, which equals the end mark.
    const qint64 next = qint64(lastMission == 0 ? 100 : lastMission) + 1;
    if (end && next == *end)
        return {true, previous, QCoreApplication::translate("MissionLoader", "Вы прошли все задания!")};
    // A damaged save may hold any number; one past the 32-bit range has no text either.
    const qint32 number = next > std::numeric_limits<qint32>::max() ? 0 : qint32(next);
    return loadMission(number, missionText(number), folder, random, previous, pumpEvents);
}

HackLoad loadMission(qint32 number, const std::optional<QString>& text, const QString& folder, RandomSource& random,
                     const MissionState& previous, const std::function<void()>& pumpEvents)
{
    const QString file = missionFilePath(folder);
    // Without a text the profile is empty and still gets written; reading it gives cost 100, one
    // empty question, no files and passwords made of the number alone.
    const QString profileText = text ? profileForm(*text) + kCrLf : QString();
    const QByteArray bytes = profileText.toUtf8();
    const bool written = writeProfile(file, bytes);
    if (pumpEvents)
        pumpEvents();
    // Drawn once, whichever reading counts.
    const QString readNumber = passwordNumber(random);
    // The order of the draws matters: the read password takes the first number, the write password
    // the second.
    const QString writeNumber = passwordNumber(random);
    MissionState mission = readMission(number, Profile(file, profileText, written), previous, readNumber, writeNumber);
    if (pumpEvents)
        pumpEvents();
    // Values read while another copy had its own contract in the file are that copy's.
    if (written && !stillHolds(file, bytes))
        mission = readMission(number, Profile(file, profileText, false), previous, readNumber, writeNumber);
    // Runs after a failed write too, which may have left part of a file. A copy whose contract is
    // removed here finds that out by its own check and reads from memory.
    QFile::remove(file);

    HackLoad load;
    load.mission = mission;
    load.contractText = mission.Title.toUpper() + kCrLf + kCrLf + mission.Text;
    return load;
}
