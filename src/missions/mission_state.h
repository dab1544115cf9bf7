#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

// One file of the simulated server. Content and NeedToEditTo keep their stored form:
// line breaks as the two characters backslash and n.
struct MissionFile {
    QString Name;
    QString Content;
    qint32 NeedToEdit = 0;
    qint32 NeedToCopy = 0;
    QString NeedToEditTo;
    qint32 NeedToDelete = 0;
    qint32 NeedToSpoil = 0;
    qint32 NeedToUpload = 0;
    qint32 VisibleAtStart = 0;
    qint32 Size = 0;
    bool Deleted = false;
    bool Edited = false;
};

struct MissionQuestion {
    QString Text;
    QString Right;
};

// The loaded contract. Questions and ServerFiles are indexed from 0 here; question i
// and file i of the texts sit at index i - 1.
struct MissionState {
    qint32 NoConn = 0;
    qint32 CurMission = 0;
    QString Title;
    QString Text;  // line breaks as CR LF
    qint32 Cost = 0;
    qint32 EndMsg = 0;
    QList<MissionQuestion> Questions;
    QString Server;
    QString PasswordRead;
    QString PasswordWrite;
    qint32 FileCount = 0;
    QList<MissionFile> ServerFiles;
};
