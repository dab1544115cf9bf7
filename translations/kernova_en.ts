<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="ru_RU">
<context>
    <name>AwardPicture</name>
    <message>
        <source>Лучший комп</source>
        <translation>Best rig</translation>
    </message>
    <message>
        <source>Лучшие проги</source>
        <translation>Best software</translation>
    </message>
</context>
<context>
    <name>Bank</name>
    <message>
        <source>Введите число!</source>
        <translation>Enter a number!</translation>
    </message>
    <message>
        <source>Возможно переводть только &quot;целые&quot; деньги!</source>
        <translation>Only &quot;whole&quot; money can be moved!</translation>
    </message>
    <message>
        <source>Сумма должна быть больше нуля!</source>
        <translation>The amount must be more than zero!</translation>
    </message>
    <message>
        <source>У Вас нет такой суммы в кармане!</source>
        <translation>You don&apos;t have that much in your pocket!</translation>
    </message>
    <message>
        <source>Сумма должна быть на вашем счету!</source>
        <translation>The amount must be in your account!</translation>
    </message>
</context>
<context>
    <name>BankPanel</name>
    <message>
        <source>Банк</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>Счет:</source>
        <translation>Account:</translation>
    </message>
    <message>
        <source>Сумма:</source>
        <translation>Amount:</translation>
    </message>
    <message>
        <source>Сумма</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Забрать деньги</source>
        <translation>Withdraw money</translation>
    </message>
    <message>
        <source>Положить деньги</source>
        <translation>Deposit money</translation>
    </message>
    <message>
        <source>За день Вы получаете + 1% на Ваш счет. (Только, если на Вашем счету больше 100$ и меньше миллиона.)</source>
        <translation>Every day you get + 1% on your account. (Only while your account holds more than 100$ and less than a million.)</translation>
    </message>
    <message>
        <source>Запросов не поступало.</source>
        <translation>No requests yet.</translation>
    </message>
</context>
<context>
    <name>BrowserWindow</name>
    <message>
        <source>АНЕКДОТ ДНЯ

Программист ставит на ночь у кровати два стакана: один с водой — на случай, если захочется пить, другой пустой — на случай, если не захочется.

— Папа, почему солнце встаёт на востоке, а садится на западе?
— Работает? Вот и не трогай!

— Как называется программа, которая заработала с первого раза?
— Подозрительная.

Жена спрашивает системного администратора:
— Как прошёл день?
— Отлично: никто не звонил, значит, всё работает.

Кот прошёлся по клавиатуре, и программа наконец-то скомпилировалась. Теперь кот ведущий разработчик.

— Алло, служба поддержки? У меня компьютер не включается.
— А в розетку он включён?
— Включён, только у нас во всём доме свет отключили.
— Тогда попейте чаю при свечах. Компьютер подождёт.

Бабушка впервые села за компьютер:
— Внучек, а где тут у него кнопка «Сделать хорошо»?

Хакер — это человек, который уверен, что пароль «12345» придумали специально для него.

Учитель информатики:
— Петров, сколько будет дважды два?
— Вам быстро или правильно?

Оптимист думает, что стакан наполовину полон. Пессимист — что наполовину пуст. Программист — что стакан в два раза больше, чем нужно.
</source>
        <translation>JOKE OF THE DAY

A programmer puts two glasses by his bed for the night: one full of water, in case he gets thirsty, and one empty, in case he doesn&apos;t.

— Dad, why does the sun rise in the east and set in the west?
— Does it work? Then don&apos;t touch it!

— What do you call a program that works the first time?
— Suspicious.

A wife asks a sysadmin:
— How was your day?
— Great: nobody called, so everything works.

The cat walked across the keyboard, and the program finally compiled. The cat is now the lead developer.

— Hello, tech support? My computer won&apos;t turn on.
— Is it plugged in?
— It is, but the power&apos;s out in the whole building.
— Then have some tea by candlelight. The computer can wait.

Grandma sits down at a computer for the first time:
— Sweetie, where&apos;s the “Make it all better” button on this thing?

A hacker is someone who is sure the password “12345” was made up just for him.

Computer science teacher:
— Petrov, what&apos;s two times two?
— Do you want it fast or right?

An optimist thinks the glass is half full. A pessimist, that it&apos;s half empty. A programmer, that the glass is twice as big as it needs to be.
</translation>
    </message>
    <message>
        <source>Адрес</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Открыть</source>
        <translation>Go</translation>
    </message>
    <message>
        <source>Анекдот дня</source>
        <translation>Joke of the day</translation>
    </message>
    <message>
        <source>Поиск обновлений... 100%</source>
        <translation>Checking for updates... 100%</translation>
    </message>
    <message>
        <source>Panda Antivirus: найдено обновление, скачать?</source>
        <translation>Panda Antivirus: update found, download it?</translation>
    </message>
    <message>
        <source>Panda Antirirus надежно защитит от угрозы со стороны компьютерных вирусов.</source>
        <translation>Panda Antirirus keeps you safe from the threat of computer viruses.</translation>
    </message>
    <message>
        <source>Невозможно отобразить страницу. Сервер не найден.</source>
        <translation>The page cannot be displayed. Server not found.</translation>
    </message>
    <message>
        <source>Идет загрузка страницы...</source>
        <translation>Loading page...</translation>
    </message>
    <message>
        <source>IE - программа завершила недопустимую операцию и будет закрыта.</source>
        <translation>IE - this program has performed an illegal operation and will be shut down.</translation>
    </message>
    <message>
        <source>Обновление успешно установлено.</source>
        <translation>Update installed.</translation>
    </message>
    <message>
        <source>Адрес: %1</source>
        <translation>Address: %1</translation>
    </message>
    <message>
        <source>Страница загружена: %1</source>
        <translation>Page loaded: %1</translation>
    </message>
    <message>
        <source>Закрыть браузер: Alt+F4.</source>
        <translation>Close the browser: Alt+F4.</translation>
    </message>
</context>
<context>
    <name>Console</name>
    <message>
        <source>Сначала соединитесь с сервером</source>
        <translation>Connect to a server first</translation>
    </message>
    <message>
        <source>В доступе отказано!</source>
        <translation>Access denied!</translation>
    </message>
    <message>
        <source>Введите GETREAD [пароль] для получения доступа</source>
        <translation>Type GETREAD [password] to get access</translation>
    </message>
    <message>
        <source>Введите GETWRITE [пароль] для получения доступа</source>
        <translation>Type GETWRITE [password] to get access</translation>
    </message>
    <message>
        <source>Введите GETWRITE [пароль] и GETREAD [пароль] для получения доступа</source>
        <translation>Type GETWRITE [password] and GETREAD [password] to get access</translation>
    </message>
    <message>
        <source>Файл не найден</source>
        <translation>File not found</translation>
    </message>
    <message>
        <source>Доступ разрешен</source>
        <translation>Access granted</translation>
    </message>
    <message>
        <source>Неверный пароль</source>
        <translation>Wrong password</translation>
    </message>
    <message>
        <source>Используйте &apos;Exit&apos; для выхода из консоли</source>
        <translation>Use &apos;Exit&apos; to leave the console</translation>
    </message>
    <message>
        <source>Листинг файлов на сервере:</source>
        <translation>Files on the server:</translation>
    </message>
    <message>
        <source>    [надо отредактировать]</source>
        <translation>    [must edit]</translation>
    </message>
    <message>
        <source>     [надо удалить]</source>
        <translation>     [must delete]</translation>
    </message>
    <message>
        <source>Содержимое файла &apos;%1&apos;:</source>
        <translation>Contents of file &apos;%1&apos;:</translation>
    </message>
    <message>
        <source>Файл успешно удален</source>
        <translation>File deleted</translation>
    </message>
    <message>
        <source>Вы уже подключены к серверу</source>
        <translation>Already connected to the server</translation>
    </message>
    <message>
        <source>Соединение установлено</source>
        <translation>Connection established</translation>
    </message>
    <message>
        <source>Вам необходиимо подключиться к %1, а не к %2</source>
        <translation>You must connect to %1, not to %2</translation>
    </message>
    <message>
        <source>Вам необходимо подключиться к другому серверу</source>
        <translation>You must connect to another server</translation>
    </message>
    <message>
        <source>Вы не подключены к серверу</source>
        <translation>Not connected to a server</translation>
    </message>
    <message>
        <source>Соединение с сервером закрыто</source>
        <translation>Connection to the server closed</translation>
    </message>
    <message>
        <source>Данная комманда не поддерживаеться</source>
        <translation>Command not supported</translation>
    </message>
    <message>
        <source>Exit - выход из консоли</source>
        <translation>Exit - leave the console</translation>
    </message>
    <message>
        <source>DIR - листинг файлов</source>
        <translation>DIR - list the files</translation>
    </message>
    <message>
        <source>HELP - справка</source>
        <translation>HELP - this help</translation>
    </message>
    <message>
        <source>EDIT - редактировать файл</source>
        <translation>EDIT - edit a file</translation>
    </message>
    <message>
        <source>PASSWORD - подбор паролей</source>
        <translation>PASSWORD - crack the passwords</translation>
    </message>
    <message>
        <source>READ - прочитать файл</source>
        <translation>READ - read a file</translation>
    </message>
    <message>
        <source>GETREAD/GETWRITE - получить доступ для чтения/записи</source>
        <translation>GETREAD/GETWRITE - get read/write access</translation>
    </message>
    <message>
        <source>CLEAR, CLS - очистить экран консоли</source>
        <translation>CLEAR, CLS - clear the console screen</translation>
    </message>
    <message>
        <source>CONNECT/DISCONNECT - соединиться с сервером/отсоединиться от сервера</source>
        <translation>CONNECT/DISCONNECT - connect to/disconnect from a server</translation>
    </message>
    <message>
        <source>Пароль для чтения: %1</source>
        <translation>Read password: %1</translation>
    </message>
    <message>
        <source>Пароль для записи: %1</source>
        <translation>Write password: %1</translation>
    </message>
</context>
<context>
    <name>ConsoleWindow</name>
    <message>
        <source>Консоль</source>
        <translation>Console</translation>
    </message>
    <message>
        <source>Команда</source>
        <translation>Command</translation>
    </message>
    <message>
        <source>Подбор пароля... Подождите...</source>
        <translation>Cracking password... Wait...</translation>
    </message>
</context>
<context>
    <name>DesktopPanel</name>
    <message>
        <source>Рабочий стол: запуск программ</source>
        <translation>Desktop: run a program</translation>
    </message>
    <message>
        <source>Если рабочий стол пуст, установите программы из магазина и они появяться здесь. (Не все программы появляються на рабочем столе.)</source>
        <translation>If the desktop is empty, install programs from the shop and they will show up here. (Not every program shows up on the desktop.)</translation>
    </message>
    <message>
        <source>Проверить почту в Outlook</source>
        <translation>Check mail in Outlook</translation>
    </message>
    <message>
        <source>Ненайдена библиотека msoshared.dll</source>
        <translation>Library msoshared.dll not found</translation>
    </message>
</context>
<context>
    <name>EditWindow</name>
    <message>
        <source>Редактирование файла</source>
        <translation>Editing file</translation>
    </message>
    <message>
        <source>Сохранить изменения?</source>
        <translation>Save changes?</translation>
    </message>
    <message>
        <source>Да: файл получит новый текст. Нет: изменения пропадут.</source>
        <translation>Yes: the file gets the new text. No: the changes are lost.</translation>
    </message>
    <message>
        <source>Tab и Enter пишутся в текст. Закрыть файл: Alt+F4.</source>
        <translation>Tab and Enter go into the text. Close the file: Alt+F4.</translation>
    </message>
</context>
<context>
    <name>EndCheck</name>
    <message>
        <source>Задание выполнено неверно. Пройдите задание с начала.</source>
        <translation>The job was done wrong. Start it over from the beginning.</translation>
    </message>
</context>
<context>
    <name>GameWindow</name>
    <message>
        <source>Имя:</source>
        <translation>Nick:</translation>
    </message>
    <message>
        <source>Работа:</source>
        <translation>Job:</translation>
    </message>
    <message>
        <source>Настроение:</source>
        <translation>Mood:</translation>
    </message>
    <message>
        <source>Награды и грамоты:</source>
        <translation>Awards and honours:</translation>
    </message>
    <message>
        <source>Уровень:</source>
        <translation>Level:</translation>
    </message>
    <message>
        <source>Денег в кармане:</source>
        <translation>Cash in pocket:</translation>
    </message>
    <message>
        <source>Сегодня:</source>
        <translation>Today:</translation>
    </message>
    <message>
        <source>Лучший комп</source>
        <translation>Best rig</translation>
    </message>
    <message>
        <source>Лучшие проги</source>
        <translation>Best software</translation>
    </message>
    <message>
        <source>В банк</source>
        <translation>To the bank</translation>
    </message>
    <message>
        <source>В магазин софта и железа</source>
        <translation>To the software &amp; hardware shop</translation>
    </message>
    <message>
        <source>Большой выбор железа и софта за сравниетельно небольшие цены</source>
        <translation>A big choice of hardware and software at fairly low prices</translation>
    </message>
    <message>
        <source>Рабочий стол</source>
        <translation>Desktop</translation>
    </message>
    <message>
        <source>Обучиться</source>
        <translation>Training</translation>
    </message>
    <message>
        <source>Развлечения</source>
        <translation>Fun</translation>
    </message>
    <message>
        <source>Хакинг</source>
        <translation>Hacking</translation>
    </message>
    <message>
        <source>Главное меню KERNOVA</source>
        <translation>KERNOVA menu</translation>
    </message>
    <message>
        <source>Игра успешно сохранена.</source>
        <translation>Game saved.</translation>
    </message>
    <message>
        <source>Папка программы закрыта для записи, поэтому игры сохраняются в папке
%1</source>
        <translation>The program&apos;s folder cannot be written to, so your games are saved in the folder
%1</translation>
    </message>
</context>
<context>
    <name>GuessGame</name>
    <message>
        <source>Вы угадали!</source>
        <translation>You guessed it!</translation>
    </message>
    <message>
        <source>Вы НЕ угадали. Правельно: %1.</source>
        <translation>You did NOT guess it. It was %1.</translation>
    </message>
</context>
<context>
    <name>GuessPanel</name>
    <message>
        <source>Развлечения</source>
        <translation>Fun</translation>
    </message>
    <message>
        <source>Угадай число:</source>
        <translation>Guess the number:</translation>
    </message>
</context>
<context>
    <name>HackPanel</name>
    <message>
        <source>Хакинг</source>
        <translation>Hacking</translation>
    </message>
    <message>
        <source>Контракт</source>
        <translation>Contract</translation>
    </message>
    <message>
        <source>Заключить контракт</source>
        <translation>Take the contract</translation>
    </message>
</context>
<context>
    <name>InputWindow</name>
    <message>
        <source>Ввод</source>
        <translation>Input</translation>
    </message>
    <message>
        <source>Ответ</source>
        <translation>Answer</translation>
    </message>
</context>
<context>
    <name>Jobs</name>
    <message>
        <source>Стать слесарем(3$), бесплатно</source>
        <translation>Become a locksmith (3$), free</translation>
    </message>
    <message>
        <source>Стать компьютерщиком(15$), треб. 10$</source>
        <translation>Become a PC tech (15$), fee 10$</translation>
    </message>
    <message>
        <source>Вы стали компьютерщиком!</source>
        <translation>You&apos;re a PC tech now!</translation>
    </message>
    <message>
        <source>Стать программистом (30$), треб. 50$</source>
        <translation>Become a coder (30$), fee 50$</translation>
    </message>
    <message>
        <source>Вы стали программистом!</source>
        <translation>You&apos;re a coder now!</translation>
    </message>
    <message>
        <source>Сначала станьте компьютерщиком!</source>
        <translation>Become a PC tech first!</translation>
    </message>
    <message>
        <source>Стать сисадмином(70$), треб. 100$</source>
        <translation>Become a sysadmin (70$), fee 100$</translation>
    </message>
    <message>
        <source>Вы стали сисадмином!</source>
        <translation>You&apos;re a sysadmin now!</translation>
    </message>
    <message>
        <source>Сначала станьте программистом!</source>
        <translation>Become a coder first!</translation>
    </message>
    <message>
        <source>Стать хакером по найму(~200$), треб. 300$</source>
        <translation>Become a hacker for hire (~200$), fee 300$</translation>
    </message>
    <message>
        <source>Вы стали хакером по найму!</source>
        <translation>You&apos;re a hacker for hire now!</translation>
    </message>
    <message>
        <source>Сначала станьте сисадмином!</source>
        <translation>Become a sysadmin first!</translation>
    </message>
    <message>
        <source>У вас нет необходимости заново там работать!</source>
        <translation>No need to work there again!</translation>
    </message>
    <message>
        <source>Вы и так здесь работаете!</source>
        <translation>You already work here!</translation>
    </message>
    <message>
        <source>треб. </source>
        <translation>fee </translation>
    </message>
    <message>
        <source>У Вас нет необходимости заново здесь работать!</source>
        <translation>No need to work here again!</translation>
    </message>
    <message>
        <source>Нехватает денег, у вас %1, а надо %2$!</source>
        <translation>Not enough money: you have %1, you need %2$!</translation>
    </message>
</context>
<context>
    <name>JournalWindow</name>
    <message>
        <source>Журнал</source>
        <translation>Message log</translation>
    </message>
    <message>
        <source>Закрыть: Escape.</source>
        <translation>Close: Escape.</translation>
    </message>
</context>
<context>
    <name>Ladder</name>
    <message>
        <source>Слишком слабый уровень!</source>
        <translation>Your level is too low!</translation>
    </message>
</context>
<context>
    <name>LessonsPanel</name>
    <message>
        <source>Обучение</source>
        <translation>Training</translation>
    </message>
</context>
<context>
    <name>ListBox</name>
    <message>
        <source>Список пуст.</source>
        <translation>The list is empty.</translation>
    </message>
    <message>
        <source>Выбрано: %1</source>
        <translation>Selected: %1</translation>
    </message>
</context>
<context>
    <name>MainMenuPanel</name>
    <message>
        <source>Главное меню</source>
        <translation>Main Menu</translation>
    </message>
    <message>
        <source>Сохранить игру</source>
        <translation>Save game</translation>
    </message>
    <message>
        <source>Выйти из игры</source>
        <translation>Quit game</translation>
    </message>
    <message>
        <source>Удалить игру</source>
        <translation>Delete game</translation>
    </message>
</context>
<context>
    <name>MessageWindow</name>
    <message>
        <source>Внимание</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>MissionLoader</name>
    <message>
        <source>Вы прошли все задания!</source>
        <translation>You&apos;ve done every contract!</translation>
    </message>
    <message>
        <source>Задание не найдено.</source>
        <translation>Contract not found.</translation>
    </message>
</context>
<context>
    <name>MissionTexts</name>
    <message>
        <source>Узнать пароль</source>
        <translation>Get the Passwords</translation>
    </message>
    <message>
        <source>Нам срочно нужны пароли сервера &quot;zaprosto.ru&quot;: один для чтения, другой для записи. Добудьте оба и сообщите их нам.\n\nP.S.: Используйте оператор CONNECT для подключения к серверу, PASSFIND или PASSWORD для взлома пароля и DISCONNECT для отключения от сервера.</source>
        <translation>We need the passwords of the server &quot;zaprosto.ru&quot;, and fast: one for reading, one for writing. Get both and report them to us.\n\nP.S.: Use the CONNECT command to connect to the server, PASSFIND or PASSWORD to crack the password and DISCONNECT to log off the server.</translation>
    </message>
    <message>
        <source>Какой пароль используется для чтения?</source>
        <translation>What is the password for reading?</translation>
    </message>
    <message>
        <source>Какой пароль используется для записи?</source>
        <translation>What is the password for writing?</translation>
    </message>
    <message>
        <source>Смотрим содержимое</source>
        <translation>What&apos;s Inside</translation>
    </message>
    <message>
        <source>Поработайте с сервером &quot;smalldrugs.org&quot;: узнайте пароли для чтения и для записи, сколько на нём файлов и как называется файл с расширением .CFG. Говорят, эти ребята торгуют не только витаминками.\n\nP.S.: Посмотреть содержимое сервера можно оператором DIR.</source>
        <translation>Go to work on the server &quot;smalldrugs.org&quot;: find out the passwords for reading and for writing, how many files it holds and the name of the file with the .CFG extension. Word is these guys sell more than vitamins.\n\nP.S.: The DIR command lists what is on the server.</translation>
    </message>
    <message>
        <source>Сколько файлов на сервере (например, &quot;5&quot;)?</source>
        <translation>How many files are on the server (e.g. &quot;5&quot;)?</translation>
    </message>
    <message>
        <source>Как называется файл, имеющий расширение &quot;.CFG&quot; (например, &quot;ABC.CFG&quot;)?</source>
        <translation>What is the name of the file with the extension &quot;.CFG&quot; (e.g. &quot;ABC.CFG&quot;)?</translation>
    </message>
    <message>
        <source>СПЕЦВАЖНОЕ ЗАДАНИЕ!\n\nВ эту среду наш человек должен без шума пройти на охраняемый склад. Расписание охраны лежит на сервере &quot;guard007.com&quot;. Выясните, с какого и до какого времени охранники дежурят в среду, и не перепутайте дни!\n\nP.S.: Для просмотра файла используйте оператор VIEW.</source>
        <translation>TOP PRIORITY JOB!\n\nThis Wednesday our man has to slip into a guarded warehouse without a sound. The guards&apos; rota sits on the server &quot;guard007.com&quot;. Find out from what time until what time the guards are on duty on Wednesday, and don&apos;t mix up the days!\n\nP.S.: Use the VIEW command to view a file.</translation>
    </message>
    <message>
        <source>С какого времени начинают дежурить охранники в среду (например, &quot;05:15&quot;)?</source>
        <translation>From what time are the guards on duty on Wednesday (e.g. &quot;05:15&quot;)?</translation>
    </message>
    <message>
        <source>До какого времени будут дежурить охранники в среду (например, &quot;07:45&quot;)?</source>
        <translation>Until what time are the guards on duty on Wednesday (e.g. &quot;07:45&quot;)?</translation>
    </message>
    <message>
        <source>Будет и успеваемость</source>
        <translation>Report Card Payback</translation>
    </message>
    <message>
        <source>Родители ученика 8 класса школы №6 решили проучить сына: зазнался, уроки прогуливает, а учителя всё равно ставят ему одни пятёрки. Исправьте на школьном сервере &quot;school6.net/d8&quot; все его оценки на двойки, пусть узнает, почём фунт лиха.\nБОЛЬШЕ НИЧЕГО ИЗМЕНЯТЬ НЕ НАДО!\n\nP.S.: Файлы изменяются оператором EDIT.</source>
        <translation>The parents of an 8th-form pupil at School No. 6 want to teach their son a lesson: he has got too big for his boots and skips classes, yet the teachers still give him nothing but 5s, the top mark. On the school server &quot;school6.net/d8&quot;, change every one of his marks to a 2, the mark for a fail. Let him learn the hard way.\nDON&apos;T CHANGE ANYTHING ELSE!\n\nP.S.: Files are changed with the EDIT command.</translation>
    </message>
    <message>
        <source>Имя: Арина Васильева\nКласс: 6\n\nМатематика: 5\nРусский язык: 5\nЛитература: 4\nИстория: 5\nБиология: 4\nАнглийский язык: 5</source>
        <translation>Name: Arina Vasilyeva\nForm: 6\n\nMaths: 5\nRussian: 5\nLiterature: 4\nHistory: 5\nBiology: 4\nEnglish: 5</translation>
    </message>
    <message>
        <source>Имя: Кристина Отморозова\nКласс: 1\n\nЧтение: 5\nПисьмо: 4\nМатематика: 5\nОкружающий мир: 5\nРисование: 4\nПение: 5</source>
        <translation>Name: Kristina Otmorozova\nForm: 1\n\nReading: 5\nWriting: 4\nMaths: 5\nThe World Around Us: 5\nDrawing: 4\nSinging: 5</translation>
    </message>
    <message>
        <source>Имя: Василий Сидоров\nКласс: 8\n\nАлгебра: 5\nГеометрия: 5\nРусский язык: 5\nФизика: 5\nХимия: 5\nТруд: 5\nФизкультура: 5</source>
        <translation>Name: Vasiliy Sidorov\nForm: 8\n\nAlgebra: 5\nGeometry: 5\nRussian: 5\nPhysics: 5\nChemistry: 5\nCrafts: 5\nPE: 5</translation>
    </message>
    <message>
        <source>Имя: Василий Сидоров\nКласс: 8\n\nАлгебра: 2\nГеометрия: 2\nРусский язык: 2\nФизика: 2\nХимия: 2\nТруд: 2\nФизкультура: 2</source>
        <translation>Name: Vasiliy Sidorov\nForm: 8\n\nAlgebra: 2\nGeometry: 2\nRussian: 2\nPhysics: 2\nChemistry: 2\nCrafts: 2\nPE: 2</translation>
    </message>
    <message>
        <source>Имя: Василий Петров\nКласс: 7\n\nАлгебра: 3\nГеометрия: 2\nРусский язык: 3\nФизика: 5\nИстория: 2\nФизкультура: 5</source>
        <translation>Name: Vasiliy Petrov\nForm: 7\n\nAlgebra: 3\nGeometry: 2\nRussian: 3\nPhysics: 5\nHistory: 2\nPE: 5</translation>
    </message>
    <message>
        <source>Скрываем улики</source>
        <translation>Hiding the Evidence</translation>
    </message>
    <message>
        <source>Опасного преступника по кличке &quot;Ушастый&quot; взяли за кражу военной техники. Сотрите с сервера &quot;delo-arhiv.ru&quot; собранные против него улики, и пусть следствие начинает с нуля. Это простое задание.\n\nP.S.: Оператор DELETE удаляет файл.</source>
        <translation>A dangerous crook who goes by &quot;Big Ears&quot; has been nicked for stealing military hardware. Wipe the evidence gathered against him off the server &quot;delo-arhiv.ru&quot; and let the investigators start from scratch. This is an easy job.\n\nP.S.: The DELETE command deletes a file.</translation>
    </message>
    <message>
        <source>Улики:\n1. Отпечатки пальцев Ушастого на люке угнанного танка.\n2. Запись камеры наблюдения у ворот воинской части.\n3. Накладные на продажу двух БТР за рубеж.\n4. Показания прапорщика Сидорчука.</source>
        <translation>Evidence:\n1. Big Ears&apos; fingerprints on the hatch of the stolen tank.\n2. Security camera footage from the gates of the army base.\n3. Invoices for the sale of two armoured personnel carriers abroad.\n4. Statement of Warrant Officer Sidorchuk.</translation>
    </message>
    <message>
        <source>Улики:\n1. Сумка с продуктами, брошенная у подъезда.\n2. Обескровленные тела животных в подвале.\n3. Торговля наркотиками в магазине игрушек.</source>
        <translation>Evidence:\n1. A bag of groceries dumped at a block of flats&apos; front door.\n2. Animal carcasses drained of blood in the basement.\n3. Drug dealing in a toy shop.</translation>
    </message>
    <message>
        <source>Товарищ следователь!\nСообщаю, что Ушастый прячет украденную военную технику в гаражах за старым вокзалом. Видел своими глазами, как ночью туда загоняли броневик.\nДоброжелатель</source>
        <translation>Comrade Investigator!\nI hereby report that Big Ears is hiding the stolen military hardware in the garages behind the old railway station. I saw them drive an armoured car in there at night with my own eyes.\nA Well-Wisher</translation>
    </message>
    <message>
        <source>Помогаем звезде</source>
        <translation>Helping a Star</translation>
    </message>
    <message>
        <source>Телезвезда по прозвищу &quot;TeleStar100%&quot; в панике: кто-то выкладывает на сервер &quot;starphoto.net&quot; её личные фотографии, и каждый день их становится больше. Удалите все эти фотографии и прекратите дальнейшие закачки: для этого удалите нужный файл настроек. Остальное не трогайте, у других звёзд свои заботы.</source>
        <translation>A TV star known as &quot;TeleStar100%&quot; is in a panic: someone keeps posting her private photos on the server &quot;starphoto.net&quot;, and there are more of them every day. Delete all those photos and stop any further uploads: to do that, delete the right settings file. Leave everything else alone, the other stars have troubles of their own.</translation>
    </message>
    <message>
        <source>&lt;Донельзя неприличная фотография TeleStar100%&gt;</source>
        <translation>&lt;An outrageously indecent photo of TeleStar100%&gt;</translation>
    </message>
    <message>
        <source>Помогаем мусорам</source>
        <translation>Helping the Fuzz</translation>
    </message>
    <message>
        <source>Менты просят помощи: их сервер &quot;gorotdel.ru&quot; кишит вирусами, а свой админ третий день на больничном. Помогите милиции и удалите с сервера все файлы вирусов.\n\nПеред работой советуем установить свежий антивирус (не старше недели).</source>
        <translation>The cops are begging for help: their server &quot;gorotdel.ru&quot; is crawling with viruses, and their own admin has been off sick for three days. Help the police out and delete every virus file from the server.\n\nBefore you start, we advise installing a fresh antivirus (no more than a week old).</translation>
    </message>
    <message>
        <source>&lt;файл кодирован неизвестным способом.&gt;</source>
        <translation>&lt;file encoded by an unknown method.&gt;</translation>
    </message>
    <message>
        <source>Вторая реальность</source>
        <translation>Second Reality</translation>
    </message>
    <message>
        <source>Админы онлайн-игры &quot;Вторая реальность&quot; сгоряча выгнали трёх честных игроков, а извиняться не хотят. Уберите из файлов настроек строки об исключённых игроках:\n1. Doomer$;\n2. TooFred;\n3. CoolHacker.\nНЕ УДАЛЯЙТЕ САМ ФАЙЛ исключений!\n\nТочного адреса сервера заказчик не помнит: то ли vtoraya-realnost, то ли realnost2, а в конце .com, .net или .ru.</source>
        <translation>In a fit of temper the admins of the online game &quot;Second Reality&quot; threw out three honest players, and they won&apos;t say sorry. Remove the lines about the banned players from the settings files:\n1. Doomer$;\n2. TooFred;\n3. CoolHacker.\nDO NOT DELETE THE BAN FILE ITSELF!\n\nThe client can&apos;t remember the server&apos;s exact address: either vtoraya-realnost or realnost2, with .com, .net or .ru at the end.</translation>
    </message>
</context>
<context>
    <name>Pause</name>
    <message>
        <source>Снять с паузы</source>
        <translation>Resume</translation>
    </message>
    <message>
        <source>Пауза</source>
        <translation>Pause</translation>
    </message>
</context>
<context>
    <name>PlayerState</name>
    <message>
        <source>3$ в день, слесарь</source>
        <translation>3$ a day, locksmith</translation>
    </message>
    <message>
        <source>15$ в день, компьют.</source>
        <translation>15$ a day, PC tech</translation>
    </message>
    <message>
        <source>30$ в день, програм.</source>
        <translation>30$ a day, coder</translation>
    </message>
    <message>
        <source>70$ в день, програм.</source>
        <translation>70$ a day, coder</translation>
    </message>
    <message>
        <source>~200$ в день, хакер</source>
        <translation>~200$ a day, hacker</translation>
    </message>
    <message>
        <source>Лузер - 1</source>
        <translation>Loser - 1</translation>
    </message>
    <message>
        <source>Ваще круто!</source>
        <translation>Totally rad!</translation>
    </message>
    <message>
        <source>Классное</source>
        <translation>Awesome</translation>
    </message>
    <message>
        <source>Отличное</source>
        <translation>Great</translation>
    </message>
    <message>
        <source>Хорошее</source>
        <translation>Good</translation>
    </message>
    <message>
        <source>Неплохое</source>
        <translation>Not bad</translation>
    </message>
    <message>
        <source>Плохое</source>
        <translation>Bad</translation>
    </message>
    <message>
        <source>Хуже некуда</source>
        <translation>Rock bottom</translation>
    </message>
</context>
<context>
    <name>ProgressWindow</name>
    <message>
        <source>Пожалуйста, подождите....</source>
        <translation>Please wait...</translation>
    </message>
    <message>
        <source>Подождите...</source>
        <translation>Wait...</translation>
    </message>
</context>
<context>
    <name>SaveFailureText</name>
    <message>
        <source>На диске нет места.</source>
        <translation>The disk is full.</translation>
    </message>
    <message>
        <source>Нет прав на запись в папку игры.</source>
        <translation>No permission to write to the game folder.</translation>
    </message>
    <message>
        <source>Диск доступен только для чтения.</source>
        <translation>The disk is read-only.</translation>
    </message>
    <message>
        <source>На месте файла игры лежит папка.</source>
        <translation>There is a folder where the game file should be.</translation>
    </message>
    <message>
        <source>Папка игры не найдена.</source>
        <translation>Game folder not found.</translation>
    </message>
    <message>
        <source>Превышена дисковая квота.</source>
        <translation>Disk quota exceeded.</translation>
    </message>
    <message>
        <source>Ошибка ввода-вывода.</source>
        <translation>Input/output error.</translation>
    </message>
    <message>
        <source>Файл игры занят другой программой. Попробуйте ещё раз.</source>
        <translation>Another program is holding the game file. Try again.</translation>
    </message>
</context>
<context>
    <name>SaveShelf</name>
    <message>
        <source>Такое имя для игры не подходит!</source>
        <translation>That name won&apos;t do for a game!</translation>
    </message>
    <message>
        <source>Эта игра уже открыта в другой копии KERNOVA!</source>
        <translation>This game is already open in another copy of KERNOVA!</translation>
    </message>
    <message>
        <source>Под этим именем в папке игры лежит папка, а не игра!</source>
        <translation>The game folder holds a folder by this name, not a game!</translation>
    </message>
    <message>
        <source>Эту игру не удаётся прочитать: файл повреждён или записан другой версией игры.</source>
        <translation>This game can&apos;t be read: the file is damaged or was written by another version of the game.</translation>
    </message>
</context>
<context>
    <name>Shop</name>
    <message>
        <source>Internet Explorer успешно установлен.</source>
        <translation>Internet Explorer installed.</translation>
    </message>
    <message>
        <source>Open Office.org успешно установлен.</source>
        <translation>Open Office.org installed.</translation>
    </message>
    <message>
        <source>Dialer успешно установлен.</source>
        <translation>Dialer installed.</translation>
    </message>
    <message>
        <source>Сначала установите модем.</source>
        <translation>Install a modem first.</translation>
    </message>
    <message>
        <source>Plus! Pack успешно установлен.</source>
        <translation>Plus! Pack installed.</translation>
    </message>
    <message>
        <source>Microsoft Office успешно установлен.</source>
        <translation>Microsoft Office installed.</translation>
    </message>
    <message>
        <source>Visual Basic успешно установлен.</source>
        <translation>Visual Basic installed.</translation>
    </message>
    <message>
        <source>Outlook Express успешно установлен.</source>
        <translation>Outlook Express installed.</translation>
    </message>
    <message>
        <source>Inet Access успешно установлен.</source>
        <translation>Inet Access installed.</translation>
    </message>
    <message>
        <source>Сначала установите сетевую карту.</source>
        <translation>Install a network card first.</translation>
    </message>
    <message>
        <source>Panda Antivirus успешно установлен.</source>
        <translation>Panda Antivirus installed.</translation>
    </message>
    <message>
        <source>Modem 50Kбит/сек (40$)</source>
        <translation>Modem 50 Kbit/s (40$)</translation>
    </message>
    <message>
        <source>Modem успешно установлен и настроен.</source>
        <translation>Modem installed and set up.</translation>
    </message>
    <message>
        <source>Сетевая карта (90$)</source>
        <translation>Network card (90$)</translation>
    </message>
    <message>
        <source>Сетевая карта успешно установлена и настроена.</source>
        <translation>Network card installed and set up.</translation>
    </message>
    <message>
        <source>Принтер + сканнер(100$)</source>
        <translation>Printer + scanner (100$)</translation>
    </message>
    <message>
        <source>Принтер и сканнер успешно установлены и настроены.</source>
        <translation>Printer and scanner installed and set up.</translation>
    </message>
    <message>
        <source>Анти АОН (500$)</source>
        <translation>Anti Caller ID (500$)</translation>
    </message>
    <message>
        <source>AntiAOH успешно установлен и настроен.</source>
        <translation>Anti Caller ID installed and set up.</translation>
    </message>
    <message>
        <source>Лазерная мышка (15$)</source>
        <translation>Laser mouse (15$)</translation>
    </message>
    <message>
        <source>Лазерная мышка успешно установлена.</source>
        <translation>Laser mouse installed.</translation>
    </message>
    <message>
        <source>Хаб для собственной LAN (150$)</source>
        <translation>Hub for your own LAN (150$)</translation>
    </message>
    <message>
        <source>Хаб успешно установлен и настроен.</source>
        <translation>Hub installed and set up.</translation>
    </message>
    <message>
        <source>DVD ROM успешно установлен и настроен.</source>
        <translation>DVD ROM installed and set up.</translation>
    </message>
    <message>
        <source>Новый винт на 1000 Гб (1500$)</source>
        <translation>New 1000 GB hard drive (1500$)</translation>
    </message>
    <message>
        <source>Винт успешно установлен и настроен.</source>
        <translation>Hard drive installed and set up.</translation>
    </message>
    <message>
        <source>Новая оперативка на 3 Гб(2000$)</source>
        <translation>New 3 GB of RAM (2000$)</translation>
    </message>
    <message>
        <source>Оперативка успешно установлен и настроен.</source>
        <translation>RAM installed and set up.</translation>
    </message>
    <message>
        <source>Эта программа уже установлена.</source>
        <translation>This program is already installed.</translation>
    </message>
    <message>
        <source>Это оборудование уже установлено.</source>
        <translation>This hardware is already installed.</translation>
    </message>
    <message>
        <source>Нехватает денег!</source>
        <translation>Not enough money!</translation>
    </message>
</context>
<context>
    <name>ShopPanel</name>
    <message>
        <source>Магазин софта и железа</source>
        <translation>Software and Hardware Shop</translation>
    </message>
    <message>
        <source>Софт</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>Железо</source>
        <translation>Hardware</translation>
    </message>
</context>
<context>
    <name>StartWindow</name>
    <message>
        <source>СИМУЛЯТОР ЖИЗНИ ХАКЕРА</source>
        <translation>HACKER LIFE SIMULATOR</translation>
    </message>
    <message>
        <source>Сохранённые игры</source>
        <translation>Saved games</translation>
    </message>
    <message>
        <source>Загрузить</source>
        <translation>Load</translation>
    </message>
    <message>
        <source>Существующие игры</source>
        <translation>Existing games</translation>
    </message>
    <message>
        <source>Имя новой игры</source>
        <translation>New game&apos;s name</translation>
    </message>
    <message>
        <source>Создать</source>
        <translation>Create</translation>
    </message>
    <message>
        <source>Новая игра</source>
        <translation>New game</translation>
    </message>
    <message>
        <source>Заменить существующею игру?</source>
        <translation>Replace the existing game?</translation>
    </message>
    <message>
        <source>Эта игра открыта в KERNOVA на другом компьютере: «%1».
Если там она уже закрыта, её можно открыть здесь.
Открыть игру здесь?</source>
        <translation>This game is open in KERNOVA on another computer: “%1”.
If it has been closed there, you can open it here.
Open the game here?</translation>
    </message>
</context>
<context>
    <name>Viruses</name>
    <message>
        <source>Вирус не был обезврежен, поскольку не установлен антивирус. Было украдено %1.</source>
        <translation>A virus got through: no antivirus installed. Stolen: %1.</translation>
    </message>
</context>
</TS>
