#include "saves/save_failure_text.h"

#include <QCoreApplication>

#include <cerrno>
#include <cstring>

QString saveFailureText(int error)
{
    switch (error) {
    case ENOSPC:
        return QStringLiteral("На диске нет места.");
    case EACCES:
    case EPERM:
        return QStringLiteral("Нет прав на запись в папку игры.");
    case EBUSY:
        return QCoreApplication::translate("SaveFailureText", "Файл игры занят другой программой. Попробуйте ещё раз.");
    case EROFS:
        return QStringLiteral("Диск доступен только для чтения.");
    case EISDIR:
        return QStringLiteral("На месте файла игры лежит папка.");
    case ENOENT:
    case ENOTDIR:
        return QStringLiteral("Папка игры не найдена.");
#ifdef EDQUOT
    case EDQUOT:
        return QStringLiteral("Превышена дисковая квота.");
#endif
    case EIO:
        return QStringLiteral("Ошибка ввода-вывода.");
    default:
        return QString::fromLocal8Bit(std::strerror(error));
    }
}
