#pragma once

#include <QString>

// What the game tells the player, written out once for every test that checks it: the
// Russian the game shows, not the game's own constants, so a changed text shows up as a
// failing test instead of passing with the change.
namespace GameTexts {

inline const QString saved = QStringLiteral("Игра успешно сохранена.");
inline const QString noGameFolder = QStringLiteral("Папка игры не найдена.");
inline const QString folderNotWritable = QStringLiteral("Нет прав на запись в папку игры.");
inline const QString folderInThePlace = QStringLiteral("На месте файла игры лежит папка.");
inline const QString fileBusy = QStringLiteral("Файл игры занят другой программой. Попробуйте ещё раз.");
inline const QString becameComputerist = QStringLiteral("Вы стали компьютерщиком!");
inline const QString weakLevel = QStringLiteral("Слишком слабый уровень!");
inline const QString missionNotFound = QStringLiteral("Задание не найдено.");
inline const QString notConnected = QStringLiteral("Сначала соединитесь с сервером");
inline const QString contractFailed = QStringLiteral("Задание выполнено неверно. Пройдите задание с начала.");

}  // namespace GameTexts
