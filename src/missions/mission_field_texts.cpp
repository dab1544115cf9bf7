/*
 * Translates contract fields one at a time, using the whole Russian text of a field as the key in
 * the context "MissionTexts". The array is not read at run time: QT_TRANSLATE_NOOP leaves the bare
 * literal and marks it for lupdate, which collects it for the translation files, while
 * missionField asks the installed translators for the same text. The two sides meet only through
 * that text, so an entry must equal the loaded field character for character, spaces and
 * punctuation included. When a contract is reworded, its entry and translations have to follow, or
 * the player gets the new text untranslated.
 */
#include "missions/mission_field_texts.h"

#include <QCoreApplication>

namespace {

// Every field of the contract texts that is in Russian and that the player reads or has
// to type, as the loader reads it (line breaks as the two characters backslash and n),
// so that lupdate finds them; the program itself looks each field up by its text.
// Server names, file names and passwords are never among them: the console checks those
// as typed.
[[maybe_unused]] const char* const kFieldTexts[] = {
    // 101 Main Title
    QT_TRANSLATE_NOOP("MissionTexts", "Узнать пароль"),
    // 101 Main Text
    QT_TRANSLATE_NOOP("MissionTexts",
                      "Нам срочно нужны пароли сервера \"zaprosto.ru\": один для чтения, другой для записи. Добудьте "
                      "оба и сообщите их нам.\\n\\nP.S.: Используйте оператор CONNECT для подключения к серверу, "
                      "PASSFIND или PASSWORD для взлома пароля и DISCONNECT для отключения от сервера."),
    // 101 Msg_1 Text
    QT_TRANSLATE_NOOP("MissionTexts", "Какой пароль используется для чтения?"),
    // 101 Msg_2 Text
    QT_TRANSLATE_NOOP("MissionTexts", "Какой пароль используется для записи?"),
    // 102 Main Title
    QT_TRANSLATE_NOOP("MissionTexts", "Смотрим содержимое"),
    // 102 Main Text
    QT_TRANSLATE_NOOP("MissionTexts",
                      "Поработайте с сервером \"smalldrugs.org\": узнайте пароли для чтения и для записи, сколько на "
                      "нём файлов и как называется файл с расширением .CFG. Говорят, эти ребята торгуют не только "
                      "витаминками.\\n\\nP.S.: Посмотреть содержимое сервера можно оператором DIR."),
    // 102 Msg_3 Text
    QT_TRANSLATE_NOOP("MissionTexts", "Сколько файлов на сервере (например, \"5\")?"),
    // 102 Msg_4 Text
    QT_TRANSLATE_NOOP("MissionTexts", "Как называется файл, имеющий расширение \".CFG\" (например, \"ABC.CFG\")?"),
    // 103 Main Text
    QT_TRANSLATE_NOOP(
        "MissionTexts",
        "СПЕЦВАЖНОЕ ЗАДАНИЕ!\\n\\nВ эту среду наш человек должен без шума пройти на охраняемый склад. Расписание "
        "охраны лежит на сервере \"guard007.com\". Выясните, с какого и до какого времени охранники дежурят в среду, и "
        "не перепутайте дни!\\n\\nP.S.: Для просмотра файла используйте оператор VIEW."),
    // 103 Msg_1 Text
    QT_TRANSLATE_NOOP("MissionTexts", "С какого времени начинают дежурить охранники в среду (например, \"05:15\")?"),
    // 103 Msg_2 Text
    QT_TRANSLATE_NOOP("MissionTexts", "До какого времени будут дежурить охранники в среду (например, \"07:45\")?"),
    // 104 Main Title
    QT_TRANSLATE_NOOP("MissionTexts", "Будет и успеваемость"),
    // 104 Main Text
    QT_TRANSLATE_NOOP(
        "MissionTexts",
        "Родители ученика 8 класса школы №6 решили проучить сына: зазнался, уроки прогуливает, а учителя всё равно "
        "ставят ему одни пятёрки. Исправьте на школьном сервере \"school6.net/d8\" все его оценки на двойки, пусть "
        "узнает, почём фунт лиха.\\nБОЛЬШЕ НИЧЕГО ИЗМЕНЯТЬ НЕ НАДО!\\n\\nP.S.: Файлы изменяются оператором EDIT."),
    // 104 File_2 Content
    QT_TRANSLATE_NOOP("MissionTexts",
                      "Имя: Арина Васильева\\nКласс: 6\\n\\nМатематика: 5\\nРусский язык: 5\\nЛитература: 4\\nИстория: "
                      "5\\nБиология: 4\\nАнглийский язык: 5"),
    // 104 File_3 Content
    QT_TRANSLATE_NOOP("MissionTexts",
                      "Имя: Кристина Отморозова\\nКласс: 1\\n\\nЧтение: 5\\nПисьмо: 4\\nМатематика: 5\\nОкружающий "
                      "мир: 5\\nРисование: 4\\nПение: 5"),
    // 104 File_4 Content
    QT_TRANSLATE_NOOP("MissionTexts",
                      "Имя: Василий Сидоров\\nКласс: 8\\n\\nАлгебра: 5\\nГеометрия: 5\\nРусский язык: 5\\nФизика: "
                      "5\\nХимия: 5\\nТруд: 5\\nФизкультура: 5"),
    // 104 File_4 NeedToEditTo
    QT_TRANSLATE_NOOP("MissionTexts",
                      "Имя: Василий Сидоров\\nКласс: 8\\n\\nАлгебра: 2\\nГеометрия: 2\\nРусский язык: 2\\nФизика: "
                      "2\\nХимия: 2\\nТруд: 2\\nФизкультура: 2"),
    // 104 File_5 Content
    QT_TRANSLATE_NOOP("MissionTexts",
                      "Имя: Василий Петров\\nКласс: 7\\n\\nАлгебра: 3\\nГеометрия: 2\\nРусский язык: 3\\nФизика: "
                      "5\\nИстория: 2\\nФизкультура: 5"),
    // 105 Main Title
    QT_TRANSLATE_NOOP("MissionTexts", "Скрываем улики"),
    // 105 Main Text
    QT_TRANSLATE_NOOP("MissionTexts",
                      "Опасного преступника по кличке \"Ушастый\" взяли за кражу военной техники. Сотрите с сервера "
                      "\"delo-arhiv.ru\" собранные против него улики, и пусть следствие начинает с нуля. Это простое "
                      "задание.\\n\\nP.S.: Оператор DELETE удаляет файл."),
    // 105 File_3 Content
    QT_TRANSLATE_NOOP(
        "MissionTexts",
        "Улики:\\n1. Отпечатки пальцев Ушастого на люке угнанного танка.\\n2. Запись камеры наблюдения у ворот "
        "воинской части.\\n3. Накладные на продажу двух БТР за рубеж.\\n4. Показания прапорщика Сидорчука."),
    // 105 File_2 Content
    QT_TRANSLATE_NOOP("MissionTexts",
                      "Улики:\\n1. Сумка с продуктами, брошенная у подъезда.\\n2. Обескровленные тела животных в "
                      "подвале.\\n3. Торговля наркотиками в магазине игрушек."),
    // 105 File_4 Content
    QT_TRANSLATE_NOOP("MissionTexts",
                      "Товарищ следователь!\\nСообщаю, что Ушастый прячет украденную военную технику в гаражах за "
                      "старым вокзалом. Видел своими глазами, как ночью туда загоняли броневик.\\nДоброжелатель"),
    // 106 Main Title
    QT_TRANSLATE_NOOP("MissionTexts", "Помогаем звезде"),
    // 106 Main Text
    QT_TRANSLATE_NOOP(
        "MissionTexts",
        "Телезвезда по прозвищу \"TeleStar100%\" в панике: кто-то выкладывает на сервер \"starphoto.net\" её личные "
        "фотографии, и каждый день их становится больше. Удалите все эти фотографии и прекратите дальнейшие закачки: "
        "для этого удалите нужный файл настроек. Остальное не трогайте, у других звёзд свои заботы."),
    // 106 File_3 Content
    QT_TRANSLATE_NOOP("MissionTexts", "<Донельзя неприличная фотография TeleStar100%>"),
    // 107 Main Title
    QT_TRANSLATE_NOOP("MissionTexts", "Помогаем мусорам"),
    // 107 Main Text
    QT_TRANSLATE_NOOP("MissionTexts",
                      "Менты просят помощи: их сервер \"gorotdel.ru\" кишит вирусами, а свой админ третий день на "
                      "больничном. Помогите милиции и удалите с сервера все файлы вирусов.\\n\\nПеред работой советуем "
                      "установить свежий антивирус (не старше недели)."),
    // 107 File_1 Content
    QT_TRANSLATE_NOOP("MissionTexts", "<файл кодирован неизвестным способом.>"),
    // 108 Main Title
    QT_TRANSLATE_NOOP("MissionTexts", "Вторая реальность"),
    // 108 Main Text
    QT_TRANSLATE_NOOP("MissionTexts",
                      "Админы онлайн-игры \"Вторая реальность\" сгоряча выгнали трёх честных игроков, а извиняться не "
                      "хотят. Уберите из файлов настроек строки об исключённых игроках:\\n1. Doomer$;\\n2. "
                      "TooFred;\\n3. CoolHacker.\\nНЕ УДАЛЯЙТЕ САМ ФАЙЛ исключений!\\n\\nТочного адреса сервера "
                      "заказчик не помнит: то ли vtoraya-realnost, то ли realnost2, а в конце .com, .net или .ru."),
};

}  // namespace

// The value must come in with its line breaks still written as backslash and n. An entry that
// starts "Улики:\\n1." in the source compiles to those two characters; a field already holding a
// real line break there is a different key and finds nothing. Turning them into real breaks
// therefore belongs after this call. Content and NeedToEditTo are looked up as separate keys: for
// 104 File_4 the two translations may differ only in the seven grades, 5 against 2, because
// EndCheck compares the whole text, letter case and outer spaces aside, and any other difference
// would fail a player who changed just the grades.
QString missionField(const QString& value)
{
    // An empty value, null included, goes back exactly as it came and is never used as a key. A
    // null string also stays null this way, where the round trip through UTF-8 below would not
    // promise that.
    if (value.isEmpty())
        return value;
    // With no matching entry translate() gives the source text back, so an unlisted field, or a
    // game running without a translator, shows the contract's own words. The UTF-8 bytes are a
    // temporary that lives until the end of this full expression; keeping the constData() pointer
    // in a variable for a later statement would leave it dangling. No disambiguation is passed, so
    // two contracts with an identical field share one translation. No count is passed either, so a
    // percent sign, as in "TeleStar100%", stays as written. The language is the one installed at
    // the time of the call; strings returned earlier do not change with it.
    return QCoreApplication::translate("MissionTexts", value.toUtf8().constData());
}
