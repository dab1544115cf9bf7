"""A blind player plays a new game with the real screen reader, as tst_orca does (Orca on
the session's own display and buses, keys pressed with xdotool, Orca's speech log read),
from an empty game folder: the start window's empty list, a new game, every navigation
button, the empty desktop and its hint, the bank's balance and refusal, the pause, the
guessing game, the money word, purchases, the browser and a page, the jobs and levels up
to programmer, and contract 101 won with its quiz. The clock of day is fixed
(faketime), so the draws the game seeds from it repeat. Each step is a row of a table: the keys, what
the screen then shows (read over the bus) and what Orca must say; the counts of what
was spoken are printed at the end.

Usage: tst_orca_game.py KERNOVA_BINARY. Set KERNOVA_DESKTOP_SHOTS to a folder to keep
screenshots, what Orca said (orca-game-spoken.txt) and its debug log (orca-game-debug.txt).
"""

import os
import re
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import desktop_session as ds  # noqa: E402
from desktop_session import Failure, check  # noqa: E402
from tst_orca import Player, frozen_clock  # noqa: E402

NEW_GAME = "Orcagame"
HINT = ("Если рабочий стол пуст, установите программы из магазина и они появяться здесь. "
        "(Не все программы появляються на рабочем столе.)")
MONEY_WORD = "zOrKa"
CONSOLE = "Узнать пароль - HACK CONSOLE"


def money_in(said):
    found = re.search(r"Денег в кармане: (\d+)\$", said)
    return int(found.group(1)) if found else None


def shows(role, name):
    """What the screen shows, as the bus has it: a showing node of `role` named `name`."""
    def look(session):
        import pyatspi
        session.wait_node(role=getattr(pyatspi, role), name=name, showing=True)
    return look


def label_starting(prefix):
    def look(session):
        import pyatspi
        session.wait_node(role=pyatspi.ROLE_LABEL, name_prefix=prefix, showing=True)
    return look


class Game:
    def __init__(self, session):
        self.session = session
        self.player = Player(session)
        self.keys = self.player.keys
        # Every control the focus reached, and those Orca then read by name.
        self.reached = set()
        self.heard = set()

    def tab_to(self, name, limit=40):
        """Presses Tab, control by control, as a player who listens to each before the
        next: Orca has to read the control the focus reached."""
        import pyatspi

        def moved(event):
            return (event.type == ds.Keyboard.FOCUSED and event.detail1 == 1
                    and ds.has_state(event.source, pyatspi.STATE_FOCUSED))
        for _ in range(limit):
            self.session.pump()
            since_events = len(self.session.events)
            since = len(self.session.spoken())
            self.keys.press("Tab")
            # Where the bus last said the focus went.
            before = next((event.source_name for event in reversed(self.session.events[:since_events])
                           if event.type == ds.Keyboard.FOCUSED and event.detail1 == 1), None)
            reached = self.session.wait_event(moved, "the focus to move on Tab", since_events).source_name
            if reached == before:
                # The first Tab in a window only shows where the focus already was.
                continue
            self.reached.add(reached)
            # A drop-down list is named on the bus by its entry, and read with its label first.
            self.session.wait_spoken(lambda said: reached in said, f"Orca to read {reached!r}", since)
            self.heard.add(reached)
            if reached == name:
                return
        raise Failure(f"{limit} presses of Tab never reached {name!r}")

    # Keys.
    def focus(self, name):
        return lambda: self.tab_to(name)

    def press_on(self, name, key="space"):
        def act():
            self.tab_to(name)
            self.keys.press(key)
        return act

    def note_passwords(self, session):
        """Reads the two passwords the console printed, and the money before the reward."""
        import pyatspi
        console = session.wait_node(role=pyatspi.ROLE_TEXT, name="Консоль", showing=True)
        session.wait(lambda: "Пароль для записи: " in ds.text_of(console), "the console to print the passwords")
        self.passwords = dict(re.findall(r"Пароль для (чтения|записи): (\S+)", ds.text_of(console)))
        money = session.wait_node(role=pyatspi.ROLE_LABEL, name_prefix="Денег в кармане: ", showing=True)
        self.money = money_in(ds.name_of(money))

    def next_contract(self, session):
        """The console has closed and the contract panel shows the next contract."""
        import pyatspi
        session.wait_gone(role=pyatspi.ROLE_DIALOG, name=CONSOLE)
        contract = session.wait_node(role=pyatspi.ROLE_TEXT, name="Контракт", showing=True)
        session.wait(lambda: "zaprosto.ru" not in ds.text_of(contract), "the contract panel to show the next contract")

    def command(self, line):
        """Types a line into the box that has the focus and sends it with Enter."""
        def act():
            self.keys.type(line)
            self.keys.press("Return")
        return act

    def type_into(self, name, text):
        def act():
            self.tab_to(name)
            self.keys.type(text)
        return act

    def window(self, title):
        return lambda: self.keys.window(title)


def steps(game):
    """(what the player does, keys, what the screen shows, what Orca must say, kind); a
    row without keys is more of what the row before made Orca say."""
    desktop = f"Рабочий стол: запуск программ. {HINT}"
    said = lambda text: (lambda line: text in line)  # noqa: E731

    def selected(text):
        # Orca speaks its own words in the language of the session.
        return lambda line: re.fullmatch(re.escape(text) + r" (selected|выделен)\.?", line) is not None
    return [
        ("start window, empty folder", game.window("Kernova"), shows("ROLE_LIST", "Существующие игры"),
         said("Список пуст."), "change"),
        ("the name box", game.focus("Имя новой игры"), shows("ROLE_TEXT", "Имя новой игры"),
         said("Имя новой игры"), "control"),
        ("its name, selected", None, shows("ROLE_TEXT", "Имя новой игры"), selected("Mazafaka"),
         "reading"),
        ("a new game", lambda: (game.keys.type(NEW_GAME), game.press_on("Создать")()),
         shows("ROLE_LABEL", f"Имя: {NEW_GAME}"), said("KERNOVA"), "control"),
        ("the bank opens", game.press_on("В банк"), shows("ROLE_PANEL", "Банк"), said("Банк"), "change"),
        ("the shop opens", game.press_on("В магазин софта и железа"),
         shows("ROLE_PANEL", "Магазин софта и железа"), said("Магазин софта и железа"), "change"),
        ("the empty desktop opens", game.press_on("Рабочий стол"),
         shows("ROLE_PANEL", "Рабочий стол: запуск программ"), said(desktop), "change"),
        ("Tab reaches the hint", game.focus(HINT), shows("ROLE_LABEL", HINT), said(HINT), "control"),
        ("training opens", game.press_on("Обучиться"), shows("ROLE_PANEL", "Обучение"), said("Обучение"), "change"),
        ("entertainment opens", game.press_on("Развлечения"), shows("ROLE_PANEL", "Развлечения"),
         said("Развлечения"), "change"),
        ("a number tile", game.focus("2"), shows("ROLE_PUSH_BUTTON", "2"), said("2"), "control"),
        ("a guess", lambda: game.keys.press("space"), label_starting("Вы "), said("угадали"), "change"),
        ("the main menu opens", game.press_on("Главное меню KERNOVA"), shows("ROLE_PANEL", "Главное меню"),
         said("Главное меню"), "change"),
        ("pause", game.press_on("Пауза"), shows("ROLE_PUSH_BUTTON", "Снять с паузы"), said("Снять с паузы"),
         "change"),
        ("and back", lambda: game.keys.press("space"), shows("ROLE_PUSH_BUTTON", "Пауза"),
         lambda line: line.startswith("Пауза"), "change"),
        ("the bank again", game.press_on("В банк"), shows("ROLE_PANEL", "Банк"), said("Банк"), "change"),
        ("the amount box", game.focus("Сумма"), shows("ROLE_TEXT", "Сумма"), said("Сумма"), "control"),
        ("its 0, selected", None, shows("ROLE_TEXT", "Сумма"), selected("0"), "reading"),
        ("a deposit of 40", lambda: (game.type_into("Сумма", "40")(), game.press_on("Положить деньги")()),
         shows("ROLE_LABEL", "Счет: 40"), said("Счет: 40"), "change"),
        ("a withdrawal of 20", lambda: (game.type_into("Сумма", "20")(), game.press_on("Забрать деньги")()),
         shows("ROLE_LABEL", "Счет: 20"), said("Счет: 20"), "change"),
        ("a refused withdrawal", lambda: (game.type_into("Сумма", "30")(), game.press_on("Забрать деньги")()),
         shows("ROLE_LABEL", "Сумма должна быть на вашем счету!"), said("Сумма должна быть на вашем счету!"),
         "change"),
        ("the money word", lambda: game.keys.type(MONEY_WORD), label_starting("Денег в кармане: "),
         lambda line: (money_in(line) or 0) > 100, "change"),
        ("a purchase", lambda: (game.press_on("В магазин софта и железа")(),
                                game.press_on("Modem 50Kбит/сек (40$)")()),
         shows("ROLE_DIALOG", "Внимание"), lambda line: money_in(line) is not None, "change"),
        ("its message closes", lambda: game.keys.press("Return"), shows("ROLE_PUSH_BUTTON", "Dialer(5$)"),
         said("Modem 50Kбит/сек (40$)"), "control"),
        ("the dialer", game.press_on("Dialer(5$)"), shows("ROLE_DIALOG", "Внимание"),
         lambda line: money_in(line) is not None, "change"),
        ("its message closes", lambda: game.keys.press("Return"), shows("ROLE_PUSH_BUTTON", "Dialer(5$)"),
         said("Dialer(5$)"), "control"),
        ("the browser", game.press_on("Internet Explorer(50$)"), shows("ROLE_DIALOG", "Внимание"),
         lambda line: money_in(line) is not None, "change"),
        ("its message closes", lambda: game.keys.press("Return"), shows("ROLE_PUSH_BUTTON", "Internet Explorer(50$)"),
         said("Internet Explorer(50$)"), "control"),
        ("the desktop with the browser", game.press_on("Рабочий стол"), shows("ROLE_PUSH_BUTTON", "Internet Explorer"),
         lambda line: line.rstrip(".") == "Рабочий стол: запуск программ", "change"),
        ("the browser opens", game.press_on("Internet Explorer"), shows("ROLE_DIALOG", "Inernet Explorer"),
         said("Inernet Explorer"), "control"),
        ("its address list", game.focus("http://www.anekdoty-dnya.ru/"), shows("ROLE_COMBO_BOX", "http://www.anekdoty-dnya.ru/"),
         lambda line: line.startswith("Адрес: http://www.anekdoty-dnya.ru/"), "reading"),
        ("a page loads", game.press_on("Открыть"), shows("ROLE_TEXT", "Анекдот дня"),
         said("Страница загружена: Анекдот дня"), "change"),
        ("the browser closes", lambda: (game.keys.press("alt+F4"), game.keys.window("KERNOVA")),
         shows("ROLE_PUSH_BUTTON", "Internet Explorer"), said("KERNOVA"), "control"),
        ("a computer specialist", lambda: (game.press_on("Обучиться")(),
                                           game.press_on("Стать компьютерщиком(15$), треб. 10$")()),
         shows("ROLE_DIALOG", "Внимание"), said("Работа: 15$ в день, компьют."), "change"),
        ("its level", None, label_starting("Уровень: Advanced User - 2"), said("Уровень: Advanced User - 2"),
         "change"),
        ("its message closes", lambda: game.keys.press("Return"),
         shows("ROLE_PUSH_BUTTON", "Стать компьютерщиком(15$), треб. 10$"), said("Стать компьютерщиком"), "control"),
        # Each further last letter pays ten more days: forty days of 15$ in one change.
        ("the money word four times", lambda: game.keys.type(MONEY_WORD + "aaa"), label_starting("Денег в кармане: "),
         lambda line: (money_in(line) or 0) > 600 and line.count("Денег") == 1, "change"),
        ("level 3 bought", lambda: (game.press_on("В магазин софта и железа")(), game.press_on("Анти АОН (500$)")()),
         shows("ROLE_DIALOG", "Внимание"), said("Уровень: Advanced User - 3"), "change"),
        ("its message closes", lambda: game.keys.press("Return"), shows("ROLE_PUSH_BUTTON", "Анти АОН (500$)"),
         said("Анти АОН (500$)"), "control"),
        ("a programmer", lambda: (game.press_on("Обучиться")(),
                                  game.press_on("Стать программистом (30$), треб. 50$")()),
         shows("ROLE_DIALOG", "Внимание"), said("Уровень: Programmer - 4"), "change"),
        ("its message closes", lambda: game.keys.press("Return"),
         shows("ROLE_PUSH_BUTTON", "Стать программистом (30$), треб. 50$"), said("Стать программистом"), "control"),
        ("the contracts open", game.press_on("Хакинг"), shows("ROLE_PANEL", "Хакинг"), said("Хакинг"), "change"),
        ("contract 101", game.press_on("Заключить контракт"), shows("ROLE_DIALOG", CONSOLE),
         said("HACK CONSOLE"), "control"),
        ("the server", game.command("CONNECT zaprosto.ru"), shows("ROLE_TEXT", "Консоль"),
         said("Соединение установлено"), "change"),
        ("the passwords", game.command("PASSWORD"), game.note_passwords,
         said("Пароль для записи: Sekret"), "change"),
        ("the quiz", game.command("EXIT"), shows("ROLE_LABEL", "Какой пароль используется для чтения?"),
         said("Какой пароль используется для чтения?"), "control"),
        ("the read password", lambda: game.command(game.passwords["чтения"])(),
         shows("ROLE_LABEL", "Какой пароль используется для записи?"), said("Какой пароль используется для записи?"),
         "control"),
        ("the contract won", lambda: game.command(game.passwords["записи"])(), game.next_contract,
         lambda line: money_in(line) == game.money + 20, "change"),
    ]


def play(session):
    game = Game(session)
    counts = {"control": [0, 0], "change": [0, 0], "reading": [0, 0]}
    since = 0
    for what, act, screen, must_say, kind in steps(game):
        counts[kind][1] += 1
        # A step without keys is looked for among what the step before made Orca say.
        if act is not None:
            since = len(session.spoken())
            act()
        screen(session)
        session.wait_spoken(must_say, f"Orca to speak at {what!r}", since)
        counts[kind][0] += 1
        game.keys.shot(what.replace(" ", "-"))
    counts["reached"] = [len(game.heard), len(game.reached)]
    return counts


def main():
    if len(sys.argv) != 2:
        raise Failure("usage: tst_orca_game.py KERNOVA_BINARY")
    started = time.monotonic()
    with ds.DesktopSession(sys.argv[1], screen_reader=True, game_env=frozen_clock()) as session:
        try:
            counts = play(session)
        except BaseException:
            sys.stderr.write("--- Orca said\n" + "\n".join(session.spoken()[-60:]) + "\n--- end of what Orca said\n")
            raise
        finally:
            session.keep_speech("orca-game")
    print(f"controls spoken when the focus reached them: {counts['reached'][0]} of {counts['reached'][1]}; "
          f"controls looked for: {counts['control'][0]} of {counts['control'][1]}; "
          f"changes announced: {counts['change'][0]} of {counts['change'][1]}; "
          f"readings right: {counts['reading'][0]} of {counts['reading'][1]}; "
          f"{time.monotonic() - started:.0f} s")


if __name__ == "__main__":
    ds.run_skippable(main)
