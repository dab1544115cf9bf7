#pragma once

#include "missions/mission_state.h"

#include <QString>

// A file on a contract's server, visible from the start unless told otherwise.
inline MissionFile serverFile(const QString& name, const QString& content, qint32 needToEdit = 0,
                              qint32 needToDelete = 0, qint32 visible = 1, bool deleted = false)
{
    MissionFile f;
    f.Name = name;
    f.Content = content;
    f.NeedToEdit = needToEdit;
    f.NeedToDelete = needToDelete;
    f.VisibleAtStart = visible;
    f.Deleted = deleted;
    return f;
}

// A bank's server with every kind of file the console's commands treat differently. The
// last file has the first one's name in capitals, to show that the lower number wins.
inline MissionState bankServer()
{
    MissionState m;
    m.CurMission = 103;
    m.Title = QStringLiteral("Взлом банка");
    m.Text = QStringLiteral("Проникните на сервер.\r\nУдалите логи.");
    m.Server = QStringLiteral("Bank.Server");
    m.PasswordRead = QStringLiteral("alpha17");
    m.PasswordWrite = QStringLiteral("Omega5");
    m.ServerFiles = {
        serverFile(QStringLiteral("Server.cfg"), QStringLiteral("port=80\\nhost=bank"), 1),
        serverFile(QStringLiteral("logs.txt"), QStringLiteral("вход\\nвыход"), 0, 1),
        serverFile(QStringLiteral("hidden.dat"), QStringLiteral("тайна"), 0, 0, 0),
        serverFile(QStringLiteral("both.bin"), QStringLiteral("x"), 2, -1),
        serverFile(QStringLiteral("Отчёт.doc"), QStringLiteral("Текст отчёта")),
        serverFile(QStringLiteral("gone.tmp"), QStringLiteral("old"), 0, 0, 1, true),
        serverFile(QStringLiteral("SERVER.CFG"), QStringLiteral("second"), 0, 0, 2),
    };
    m.FileCount = qint32(m.ServerFiles.size());
    return m;
}

// A one-question contract on a mail server with one file: the quiz asks for the read
// password, and the write password is there for the console to find.
inline MissionState mailContract()
{
    MissionState m;
    m.CurMission = 101;
    m.Title = QStringLiteral("Проба");
    m.Text = QStringLiteral("Соберите пароли.\r\nНичего не трогайте.");
    m.Cost = 10;
    m.EndMsg = 1;
    m.Questions = {{QStringLiteral("Пароль для чтения?"), QStringLiteral("Read42")}};
    m.Server = QStringLiteral("Mail.Server");
    m.PasswordRead = QStringLiteral("Read42");
    m.PasswordWrite = QStringLiteral("Write7");
    m.ServerFiles = {serverFile(QStringLiteral("Server.cfg"), QStringLiteral("port=25"))};
    m.FileCount = 1;
    return m;
}
