/*
 * Turns an errno value into a sentence for the player, in the game's language where a case covers
 * it. Other codes fall back to the system's own description.
 */
#include "saves/save_failure_text.h"

#include <QCoreApplication>

#include <cerrno>
#include <cstring>

QString saveFailureText(int error)
{
    switch (error) {
    case ENOSPC:
        return QCoreApplication::translate("SaveFailureText", "На диске нет места.");
    // Both codes mean a refusal, so they share one text.
    case EACCES:
    case EPERM:
        return QCoreApplication::translate("SaveFailureText", "Нет прав на запись в папку игры.");
    case EBUSY:
        return QCoreApplication::translate("SaveFailureText", "Файл игры занят другой программой. Попробуйте ещё раз.");
    case EROFS:
        return QCoreApplication::translate("SaveFailureText", "Диск доступен только для чтения.");
    case EISDIR:
        return QCoreApplication::translate("SaveFailureText", "На месте файла игры лежит папка.");
    case ENOENT:
    case ENOTDIR:
        return QCoreApplication::translate("SaveFailureText", "Папка игры не найдена.");
#ifdef EDQUOT
    // Guarded because not every platform defines this code.
    case EDQUOT:
        return QCoreApplication::translate("SaveFailureText", "Превышена дисковая квота.");
#endif
    case EIO:
        return QCoreApplication::translate("SaveFailureText", "Ошибка ввода-вывода.");
    default:
        // strerror answers in the system's 8-bit encoding, hence the local conversion.
        return QString::fromLocal8Bit(std::strerror(error));
    }
}
