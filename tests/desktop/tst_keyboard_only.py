"""A player without a mouse plays the real game: every step is a key pressed on the X
display (xdotool, through the XTEST extension) into the game window that has the input
focus, and the mouse is never touched. From the start window it creates a new game, takes
the first job on the training panel, closes the message that announces it, and puts money
in the bank with the keypad's Enter. The accessibility bus only watches: it tells where
the focus went after each key and reads the outcome in the status area and on the bank
panel.

Usage: tst_keyboard_only.py KERNOVA_BINARY
Set KERNOVA_DESKTOP_SHOTS to a folder to keep a screenshot of each step (needs ImageMagick).
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import desktop_session as ds  # noqa: E402
from desktop_session import Failure, check  # noqa: E402

NEW_GAME = "Keyboard"
FIRST_JOB = "Стать компьютерщиком(15$), треб. 10$"


def status(session, caption):
    import pyatspi
    return session.wait_node(role=pyatspi.ROLE_LABEL, name_prefix=caption + ": ", showing=True)


def money(session):
    return int(ds.name_of(status(session, "Денег в кармане")).split(": ")[1].rstrip("$"))


def new_game(session, keys):
    import pyatspi
    session.wait_node(role=pyatspi.ROLE_PUSH_BUTTON, name="Создать")
    keys.window("Kernova")
    box = keys.move_to("Имя новой игры")
    # Tab selects the box's whole text, so the name replaces the one offered.
    keys.type(NEW_GAME)
    session.wait(lambda: ds.text_of(box) == NEW_GAME, "the name box to hold the typed name")
    keys.move_to("Создать")
    keys.shot("create")
    keys.press("space")
    session.wait_node(role=pyatspi.ROLE_LABEL, name=f"Имя: {NEW_GAME}")
    check(ds.name_of(status(session, "Работа")) == "Работа: 3$ в день, слесарь", "a new game is not a locksmith's")


def first_job(session, keys):
    import pyatspi
    keys.window("KERNOVA")
    keys.move_to("Обучиться")
    keys.press("space")
    session.wait_node(role=pyatspi.ROLE_PUSH_BUTTON, name=FIRST_JOB, showing=True)
    before = money(session)
    keys.move_to(FIRST_JOB)
    keys.shot("training")
    keys.press("Return")
    message = session.wait_node(role=pyatspi.ROLE_DIALOG, name="Внимание")
    check(ds.find(message, role=pyatspi.ROLE_LABEL, name="Вы стали компьютерщиком!") is not None,
          "no message announces the new job")
    job = status(session, "Работа")
    check(ds.name_of(job) == "Работа: 15$ в день, компьют.", f"the job reads {ds.name_of(job)!r}")
    # The fee; a payday during the wait may have added the wage.
    check(money(session) in (before - 10, before - 10 + 15), f"the training cost {before - money(session)}$")
    keys.shot("hired")
    keys.window("Внимание")
    keys.press("Escape")
    session.wait_gone(role=pyatspi.ROLE_DIALOG, name="Внимание")


def deposit(session, keys):
    import pyatspi
    keys.window("KERNOVA")
    keys.move_to("В банк")
    keys.press("space")
    balance = status(session, "Счет")
    check(ds.name_of(balance) == "Счет: 0", f"the bank reads {ds.name_of(balance)!r}")
    # The box comes first on the panel, before the two buttons; Tab selects its "0".
    box = keys.move_to("Сумма")
    keys.type("40")
    session.wait(lambda: ds.text_of(box) == "40", "the amount box to hold 40")
    keys.move_to("Положить деньги")
    before = money(session)
    keys.shot("deposit")
    # The keypad's Enter, which reaches the game as Enter with the keypad modifier.
    keys.press("KP_Enter")
    session.wait(lambda: ds.name_of(balance) == "Счет: 40", "the balance to read 40")
    check(money(session) in (before - 40, before - 40 + 15), f"the deposit took {before - money(session)}$")
    keys.shot("deposited")


def main():
    if len(sys.argv) != 2:
        raise Failure("usage: tst_keyboard_only.py KERNOVA_BINARY")
    with ds.DesktopSession(sys.argv[1]) as session:
        keys = ds.Keyboard(session, "keyboard")
        try:
            new_game(session, keys)
            first_job(session, keys)
            deposit(session, keys)
        except BaseException:
            keys.shot("failed")
            raise


if __name__ == "__main__":
    ds.run_skippable(main)
