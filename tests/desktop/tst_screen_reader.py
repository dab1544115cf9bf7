"""A screen reader plays the real game: everything it reads and does goes over the
accessibility bus. It reads the start window and every status value of a new game,
hears the pause take the navigation buttons out of use and give them back, hears money
and the bank balance change after a deposit, hears the training panel's buttons out of
use while a training is paid for, reads a message, leaves the game, opens a saved one
far enough along for contracts, reads the contract, and in the console types a command
and reads the reply.

Usage: tst_screen_reader.py KERNOVA_BINARY (KERNOVA_DESKTOP_SAVE names the program
that writes the saved game).
"""

import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import desktop_session as ds  # noqa: E402
from desktop_session import Failure, check  # noqa: E402

SAVED_GAME = "Tester"
NEW_GAME = "Новичок"


def write_saved_game(folder):
    maker = os.environ.get("KERNOVA_DESKTOP_SAVE")
    if not maker:
        raise Failure("KERNOVA_DESKTOP_SAVE does not name the save writer")
    subprocess.run([maker, os.path.join(folder, SAVED_GAME + ".kns")], check=True, timeout=30)


def name_changed_to(name):
    return lambda event: event.type == "object:property-change:accessible-name" and event.source_name == name


def status_label(session, caption):
    """The value label of `caption`: its name is the caption, ": " and the value."""
    import pyatspi
    return session.wait_node(role=pyatspi.ROLE_LABEL, name_prefix=caption + ": ", showing=True)


def start_window(session):
    import pyatspi
    saved = session.wait_node(role=pyatspi.ROLE_LIST, name="Сохранённые игры")
    check(ds.find(saved, role=pyatspi.ROLE_LIST_ITEM, name=SAVED_GAME) is not None,
          "the list of saved games does not list the saved game")
    session.wait_node(role=pyatspi.ROLE_LIST, name="Существующие игры")
    check(session.find(role=pyatspi.ROLE_PUSH_BUTTON, name="Загрузить") is not None, "no button Загрузить")
    box = session.wait_node(role=pyatspi.ROLE_TEXT, name="Имя новой игры")
    ds.set_text(box, NEW_GAME)
    session.wait(lambda: ds.text_of(box) == NEW_GAME, "the name box to hold the new name")
    ds.press(session.wait_node(role=pyatspi.ROLE_PUSH_BUTTON, name="Создать"))


def status_of_a_new_game(session):
    import pyatspi
    session.wait_node(role=pyatspi.ROLE_LABEL, name=f"Имя: {NEW_GAME}")
    for name in ("Работа: 3$ в день, слесарь", "Настроение: Хорошее", "Уровень: Лузер - 1",
                 "Денег в кармане: 100$"):
        label = status_label(session, name.split(": ")[0])
        check(ds.name_of(label) == name, f"the status reads {ds.name_of(label)!r}, not {name!r}")
    # The date reads its default until the clock's first tick shows the game's day.
    date = status_label(session, "Сегодня")
    check(ds.name_of(date) in ("Сегодня: 01.01.07", "Сегодня: 01.07.07"), f"the date reads {ds.name_of(date)!r}")
    session.wait_event(name_changed_to("Сегодня: 01.07.07"), "the date to be announced")
    check(ds.name_of(date) == "Сегодня: 01.07.07", f"the date reads {ds.name_of(date)!r} after the tick")


NAVIGATION = ("В банк", "В магазин софта и железа", "Рабочий стол", "Обучиться", "Развлечения", "Хакинг",
              "Главное меню KERNOVA")
MAIN_MENU = ("Сохранить игру", "Выйти из игры", "Удалить игру")


def pause_and_resume(session):
    """The pause takes the navigation row out of use and gives it back; the main menu's own
    buttons stay usable throughout."""
    import pyatspi
    navigation = [session.wait_node(role=pyatspi.ROLE_PUSH_BUTTON, name=name, showing=True) for name in NAVIGATION]
    for button in navigation:
        check(ds.is_available(button), f"{ds.describe(button)} reads as not usable in a running game")

    since = len(session.events)
    ds.press(session.wait_node(role=pyatspi.ROLE_PUSH_BUTTON, name="Пауза", showing=True))
    resume = session.wait_node(role=pyatspi.ROLE_PUSH_BUTTON, name="Снять с паузы", showing=True)
    for button in navigation:
        session.wait_available(button, False, since)
    for button in [resume] + [session.find(role=pyatspi.ROLE_PUSH_BUTTON, name=name) for name in MAIN_MENU]:
        check(button is not None and ds.is_available(button),
              f"{ds.describe(button)} of the main menu reads as not usable during the pause")

    since = len(session.events)
    ds.press(resume)
    session.wait_node(role=pyatspi.ROLE_PUSH_BUTTON, name="Пауза", showing=True)
    for button in navigation:
        session.wait_available(button, True, since)


def training_keeps_the_panel_busy(session):
    """While a training is paid for, the training panel's buttons are out of use, and back
    once the new job is announced."""
    import pyatspi
    ds.press(session.wait_node(role=pyatspi.ROLE_PUSH_BUTTON, name="Обучиться"))
    job = session.wait_node(role=pyatspi.ROLE_PUSH_BUTTON, name="Стать компьютерщиком(15$), треб. 10$", showing=True)
    other = session.wait_node(role=pyatspi.ROLE_PUSH_BUTTON, name="Стать программистом (30$), треб. 50$",
                              showing=True)
    check(ds.is_available(other), f"{ds.describe(other)} reads as not usable before the training")
    since = len(session.events)
    ds.press(job)
    session.wait_available(other, False, since)
    message = session.wait_node(role=pyatspi.ROLE_DIALOG, name="Внимание")
    check(ds.find(message, role=pyatspi.ROLE_LABEL, name="Вы стали компьютерщиком!") is not None,
          "no message announces the new job")
    session.wait_available(other, True, since)
    ds.press(ds.find(message, role=pyatspi.ROLE_PUSH_BUTTON, name="Закрыть"))
    session.wait_gone(role=pyatspi.ROLE_DIALOG, name="Внимание")


def deposit(session):
    import pyatspi
    ds.press(session.wait_node(role=pyatspi.ROLE_PUSH_BUTTON, name="В банк"))
    balance = status_label(session, "Счет")
    check(ds.name_of(balance) == "Счет: 0", f"the bank reads {ds.name_of(balance)!r}")
    amount = session.wait_node(role=pyatspi.ROLE_TEXT, name="Сумма", showing=True)
    ds.set_text(amount, "40")
    session.wait(lambda: ds.text_of(amount) == "40", "the amount box to hold 40")
    since = len(session.events)
    ds.press(session.wait_node(role=pyatspi.ROLE_PUSH_BUTTON, name="Положить деньги"))
    session.wait_event(name_changed_to("Денег в кармане: 60$"), "the money to be announced", since)
    session.wait_event(name_changed_to("Счет: 40"), "the bank balance to be announced", since)
    check(ds.name_of(status_label(session, "Денег в кармане")) == "Денег в кармане: 60$", "money not 60$")
    check(ds.name_of(balance) == "Счет: 40", f"the bank reads {ds.name_of(balance)!r}")


def message_window(session):
    import pyatspi
    ds.press(session.wait_node(role=pyatspi.ROLE_PUSH_BUTTON, name="Хакинг"))
    message = session.wait_node(role=pyatspi.ROLE_DIALOG, name="Внимание")
    check(ds.find(message, role=pyatspi.ROLE_LABEL, name="Слишком слабый уровень!") is not None,
          "the message window does not read its message")
    ds.press(ds.find(message, role=pyatspi.ROLE_PUSH_BUTTON, name="Закрыть"))
    session.wait_gone(role=pyatspi.ROLE_DIALOG, name="Внимание")


def open_saved_game(session):
    import pyatspi
    ds.press(session.wait_node(role=pyatspi.ROLE_PUSH_BUTTON, name="Главное меню KERNOVA"))
    ds.press(session.wait_node(role=pyatspi.ROLE_PUSH_BUTTON, name="Выйти из игры", showing=True))
    saved = session.wait_node(role=pyatspi.ROLE_LIST, name="Сохранённые игры")
    item = session.wait(lambda: ds.find(saved, role=pyatspi.ROLE_LIST_ITEM, name=SAVED_GAME),
                        "the saved game in the new start window")
    if not ds.has_state(item, pyatspi.STATE_SELECTED):
        ds.press(item)  # a list item's action toggles its selection
        session.wait(lambda: ds.has_state(item, pyatspi.STATE_SELECTED), "the saved game to be selected")
    ds.press(session.wait_node(role=pyatspi.ROLE_PUSH_BUTTON, name="Загрузить"))
    session.wait_node(role=pyatspi.ROLE_LABEL, name=f"Имя: {SAVED_GAME}")
    level = status_label(session, "Уровень")
    check(ds.name_of(level) == "Уровень: Programmer - 4", f"the saved game's level reads {ds.name_of(level)!r}")


def contract_and_console(session):
    import pyatspi
    ds.press(session.wait_node(role=pyatspi.ROLE_PUSH_BUTTON, name="Хакинг"))
    contract = session.wait_node(role=pyatspi.ROLE_TEXT, name="Контракт", showing=True)
    text = session.wait(lambda: ds.text_of(contract), "the contract text")
    check(text.startswith("УЗНАТЬ ПАРОЛЬ"), f"the contract reads {text[:60]!r}")

    ds.press(session.wait_node(role=pyatspi.ROLE_PUSH_BUTTON, name="Заключить контракт", showing=True))
    session.wait_node(role=pyatspi.ROLE_DIALOG, name="Узнать пароль - HACK CONSOLE")
    output = session.wait_node(role=pyatspi.ROLE_TEXT, name="Консоль")
    briefing = session.wait(lambda: ds.text_of(output), "the console's briefing")
    check(briefing.rstrip().endswith("Используйте 'Exit' для выхода из консоли"),
          f"the console opens with {briefing[-80:]!r}")
    command = session.wait_node(role=pyatspi.ROLE_TEXT, name="Команда")
    session.focus(command)
    session.type_text("help")
    session.wait(lambda: ds.text_of(command) == "help", "the typed command in the input line")
    session.press_key("Return")
    reply = session.wait(lambda: "HELP - справка" in (ds.text_of(output) or "") and ds.text_of(output),
                         "the console's reply to HELP")
    for line in ("DIR - листинг файлов", "CONNECT/DISCONNECT - соединиться с сервером/отсоединиться от сервера"):
        check(line in reply, f"the reply lacks {line!r}")
    check(ds.text_of(command) == "", "the input line still holds the command")


def main():
    if len(sys.argv) != 2:
        raise Failure("usage: tst_screen_reader.py KERNOVA_BINARY")
    with ds.DesktopSession(sys.argv[1], before_game=write_saved_game) as session:
        start_window(session)
        status_of_a_new_game(session)
        pause_and_resume(session)
        deposit(session)
        training_keeps_the_panel_busy(session)
        message_window(session)
        open_saved_game(session)
        contract_and_console(session)


if __name__ == "__main__":
    ds.run_skippable(main)
