#include "missions/mission_loader.h"

#include "economy/money.h"
#include "missions/mission_texts.h"
#include "missions/profile_reader.h"
#include "shell/random_source.h"
#include "shell/rounding.h"

#include <QDir>
#include <QFile>

#include <limits>

namespace {

const QString kStoredBreak = QStringLiteral("\\n");
const QString kCrLf = QStringLiteral("\r\n");

// Reads section/key of the profile file and converts it to a whole number; a value that
// does not convert leaves target as it was.
void readWhole(qint32& target, const QString& section, const QString& key, const QString& file,
               const QString& defaultValue)
{
    if (const auto value = Money::toWhole(ReadIni(section, key, file, defaultValue)))
        target = *value;
}

// 1 to 100, the two ends half as likely as the others.
QString passwordNumber(RandomSource& random)
{
    return QString::number(qint32(roundHalfEven(random.next() * 99)) + 1);
}

// The server a profile without one falls back to: that of the first mission.
QString defaultServer()
{
    return profileValue(profileForm(missionText(101).value_or(QString())), QStringLiteral("Do"),
                        QStringLiteral("Server"), QString());
}

void writeProfile(const QString& file, const std::optional<QString>& text)
{
    QFile profile(file);
    if (!profile.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    if (text)
        profile.write((profileForm(*text) + kCrLf).toUtf8());
}

MissionFile readFile(const QString& section, const QString& file)
{
    MissionFile server;
    server.Content = ReadIni(section, QStringLiteral("Content"), file, QString());
    server.Name = ReadIni(section, QStringLiteral("Name"), file, QString());
    readWhole(server.NeedToCopy, section, QStringLiteral("NeedToCopy"), file, QStringLiteral("0"));
    readWhole(server.NeedToDelete, section, QStringLiteral("NeedToDelete"), file, QStringLiteral("0"));
    readWhole(server.NeedToEdit, section, QStringLiteral("NeedToEdit"), file, QStringLiteral("0"));
    server.NeedToEditTo = ReadIni(section, QStringLiteral("NeedToEditTo"), file, QString());
    if (server.NeedToEditTo == QLatin1String("Nothing"))
        server.NeedToEditTo.clear();
    readWhole(server.NeedToSpoil, section, QStringLiteral("NeedToSpoil"), file, QStringLiteral("0"));
    readWhole(server.NeedToUpload, section, QStringLiteral("NeedToUpload"), file, QStringLiteral("0"));
    readWhole(server.VisibleAtStart, section, QStringLiteral("VisibleAtStart"), file, QStringLiteral("1"));
    readWhole(server.Size, section, QStringLiteral("Size"), file, QStringLiteral("0"));
    return server;
}

}  // namespace

QString profileForm(const QString& missionText)
{
    QString form = missionText;
    form.replace(kStoredBreak, kCrLf);
    form.replace(QLatin1String("%VBCRLF%"), kStoredBreak);
    return form;
}

HackLoad loadNextMission(qint32 lastMission, const QString& folder, RandomSource& random,
                         const MissionState& previous, const std::function<void()>& pumpEvents)
{
    const std::optional<qint32> end = Money::toWhole(missionText(1005).value_or(QString()));
    const qint64 next = qint64(lastMission == 0 ? 100 : lastMission) + 1;
    if (end && next == *end)
        return {true, previous, QStringLiteral("Вы прошли все задания!")};
    // A damaged save may hold any number; one past the 32-bit range has no text either.
    const qint32 number = next > std::numeric_limits<qint32>::max() ? 0 : qint32(next);
    return loadMission(number, missionText(number), folder, random, previous, pumpEvents);
}

HackLoad loadMission(qint32 number, const std::optional<QString>& text, const QString& folder,
                     RandomSource& random, const MissionState& previous,
                     const std::function<void()>& pumpEvents)
{
    const QString file = QDir(folder).filePath(QStringLiteral("kn.cfg"));
    writeProfile(file, text);
    if (pumpEvents)
        pumpEvents();

    const QString main = QStringLiteral("Main");
    const QString doSection = QStringLiteral("Do");
    MissionState mission;
    mission.CurMission = number;
    mission.Text = ReadIni(main, QStringLiteral("Text"), file, QStringLiteral("Задание не найдено."));
    mission.Text.replace(kStoredBreak, kCrLf);
    mission.Title = ReadIni(main, QStringLiteral("Title"), file, QString());
    mission.Cost = previous.Cost;
    readWhole(mission.Cost, main, QStringLiteral("Cost"), file, QStringLiteral("100"));
    mission.EndMsg = previous.EndMsg;
    readWhole(mission.EndMsg, main, QStringLiteral("EndMsg"), file, QStringLiteral("1"));
    mission.FileCount = previous.FileCount;
    readWhole(mission.FileCount, doSection, QStringLiteral("Files"), file, QStringLiteral("0"));

    mission.PasswordRead = ReadIni(doSection, QStringLiteral("PasswordRead"), file, QString())
        + passwordNumber(random);
    mission.PasswordWrite = ReadIni(doSection, QStringLiteral("PasswordWrite"), file, QString())
        + passwordNumber(random);
    mission.NoConn = previous.NoConn;
    readWhole(mission.NoConn, doSection, QStringLiteral("NoConn"), file, QStringLiteral("0"));
    mission.Server = ReadIni(doSection, QStringLiteral("Server"), file, defaultServer());

    for (qint32 i = 1; i <= mission.EndMsg; ++i) {
        const QString section = QStringLiteral("Msg_") + QString::number(i);
        MissionQuestion question;
        question.Text = ReadIni(section, QStringLiteral("Text"), file, QString());
        question.Right = ReadIni(section, QStringLiteral("Right"), file, QString());
        question.Right.replace(QLatin1String("%pr"), mission.PasswordRead);
        question.Right.replace(QLatin1String("%pw"), mission.PasswordWrite);
        mission.Questions.append(question);
    }
    for (qint32 i = 1; i <= mission.FileCount; ++i)
        mission.ServerFiles.append(readFile(QStringLiteral("File_") + QString::number(i), file));

    if (pumpEvents)
        pumpEvents();
    QFile::remove(file);

    HackLoad load;
    load.mission = mission;
    load.contractText = mission.Title.toUpper() + kCrLf + kCrLf + mission.Text;
    return load;
}
