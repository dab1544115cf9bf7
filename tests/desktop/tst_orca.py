"""A blind player plays the real game with the real screen reader: Orca runs on the
session's display and buses (speech-dispatcher on its dummy output module, so nothing
sounds), every step is a key pressed with xdotool, and the test checks what Orca's speech
log says. It loads a saved game far enough along for contracts with Enter, hears every
control of the main menu, the training panel, the bank and the contract panel as the
focus reaches it, the money on its key and after a deposit, and a console reply after
Enter. The player is online without an antivirus, and the game's clock of day is fixed
(faketime), so the draws the game seeds from it are known: the first virus attack, a
minute after the game opens, strikes while the console is up. Its message is heard,
comes above the console and closes with Enter, and the console stays as it was.

Usage: tst_orca.py KERNOVA_BINARY [--lang en] (KERNOVA_DESKTOP_SAVE names the program
that writes the saved game). With --lang en the same game is played in its English
edition, and Orca must speak its English texts. Set KERNOVA_DESKTOP_SHOTS to a folder
to keep screenshots and what Orca said (orca-spoken.txt).
"""

import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import desktop_session as ds  # noqa: E402
from desktop_session import Failure, check  # noqa: E402

SAVED_GAME = "Tester"
# A time of day whose seed makes the first virus draw of the game strike (so do the draw
# before it and the one after, should the game draw once more or less on the way).
FROZEN_CLOCK = "2026-12-25 12:11:00"
FAKETIME_LIBRARY = "/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1"
VIRUS_MESSAGE = "Вирус не был обезврежен, поскольку не установлен антивирус."
SAVED_MONEY = 500

# The game's texts the player hears, as the English edition has them; the game is
# Russian unless the command line asks for English.
ENGLISH = {
    "Вирус не был обезврежен, поскольку не установлен антивирус.": "A virus got through: no antivirus installed.",
    "Денег в кармане:": "Cash in pocket:",
    "Имя:": "Nick:",
    "Сохранённые игры": "Saved games",
    "Главное меню KERNOVA": "KERNOVA menu",
    "Сохранить игру": "Save game",
    "Пауза": "Pause",
    "Выйти из игры": "Quit game",
    "Удалить игру": "Delete game",
    "Обучиться": "Training",
    "Обучение": "Training",
    "В банк": "To the bank",
    "Банк": "Bank",
    "Сумма": "Amount",
    "Счет: 0": "Account: 0",
    "Забрать деньги": "Withdraw money",
    "Положить деньги": "Deposit money",
    "Хакинг": "Hacking",
    "Контракт": "Contract",
    "Заключить контракт": "Take the contract",
    "Сначала соединитесь с сервером": "Connect to a server first",
    "Внимание": "Attention",
    "Команда": "Command",
    "Узнать пароль - HACK CONSOLE": "Get the Passwords - HACK CONSOLE",
}
GAME_ARGS = sys.argv[2:]


def tr(text):
    return ENGLISH[text] if GAME_ARGS == ["--lang", "en"] else text
# The saved game's wage, which a payday may add in the middle of a step.
WAGE = 30


def write_saved_game(folder):
    maker = os.environ.get("KERNOVA_DESKTOP_SAVE")
    if not maker:
        raise Failure("KERNOVA_DESKTOP_SAVE does not name the save writer")
    subprocess.run([maker, os.path.join(folder, SAVED_GAME + ".kns"), "online"], check=True, timeout=30)


def frozen_clock():
    """The game's environment for a fixed clock of day; the timers keep real time."""
    if not os.path.exists(FAKETIME_LIBRARY):
        raise ds.SkipTest("not installed: faketime")
    asan = ":".join(filter(None, (os.environ.get("ASAN_OPTIONS"), "verify_asan_link_order=0")))
    return {"LD_PRELOAD": FAKETIME_LIBRARY, "FAKETIME": FROZEN_CLOCK, "FAKETIME_DONT_FAKE_MONOTONIC": "1",
            "ASAN_OPTIONS": asan}


class Player:
    """Keys on the display, and what Orca says after each."""

    def __init__(self, session):
        self.session = session
        self.keys = ds.Keyboard(session, "orca")

    def hear(self, predicate, what, since):
        return self.session.wait_spoken(predicate, what, since)

    def focus_and_hear(self, name, key="Tab"):
        """Moves the focus to the control `name` and waits until Orca has said its name;
        returns what Orca said from the first key on."""
        since = len(self.session.spoken())
        self.keys.move_to(name, key)
        self.hear(lambda said: said.startswith(name), f"Orca to say {name!r} when it has the focus", since)
        return self.session.spoken(since)

    def press_and_hear(self, key, predicate, what):
        since = len(self.session.spoken())
        self.keys.press(key)
        return self.hear(predicate, what, since)

    def open_panel(self, button, panel):
        """Presses the navigation button and waits for the panel named `panel` to show;
        Orca names it once the focus goes in."""
        import pyatspi
        self.focus_and_hear(button)
        self.keys.press("space")
        self.session.wait_node(role=pyatspi.ROLE_PANEL, name=panel, showing=True)

    def captions_in(self, panel):
        """The captions of the push buttons showing on the panel named `panel`."""
        import pyatspi
        node = self.session.wait_node(role=pyatspi.ROLE_PANEL, name=panel, showing=True)
        return [ds.name_of(button) for button in ds.find_all(node, role=pyatspi.ROLE_PUSH_BUTTON, showing=True)]


def money_said(said):
    found = re.fullmatch(re.escape(tr("Денег в кармане:")) + r" (\d+)\$\.?", said)
    return int(found.group(1)) if found else None


def load_with_enter(player):
    import pyatspi
    session = player.session
    saved = session.wait_node(role=pyatspi.ROLE_LIST, name=tr("Сохранённые игры"))
    session.wait(lambda: ds.find(saved, role=pyatspi.ROLE_LIST_ITEM, name=SAVED_GAME), "the saved game in the list")
    player.keys.window("Kernova")
    # The list of saved games has the focus, on its first game.
    player.press_and_hear("Return", lambda said: said.startswith("KERNOVA"), "Orca to read the game window")
    session.wait_node(role=pyatspi.ROLE_LABEL, name=f"{tr('Имя:')} {SAVED_GAME}")
    player.keys.shot("loaded")


def main_menu(player):
    player.keys.window("KERNOVA")
    # From the last navigation button on, in the order Tab walks them.
    for name in ("Главное меню KERNOVA", "Сохранить игру", "Пауза", "Выйти из игры", "Удалить игру"):
        player.focus_and_hear(tr(name))
    player.keys.shot("main-menu")


def money_on_its_key(player):
    said = player.press_and_hear("alt+5", lambda said: money_said(said) is not None, "Orca to read the money on Alt+5")
    check(money_said(said) in (SAVED_MONEY, SAVED_MONEY + WAGE), f"Alt+5 reads {said!r}")


def training(player):
    player.open_panel(tr("Обучиться"), tr("Обучение"))
    captions = player.captions_in(tr("Обучение"))
    check(len(captions) >= 5, f"the training panel shows {captions!r}")
    for caption in captions:
        player.focus_and_hear(caption)
    player.keys.shot("training")


def bank(player):
    player.open_panel(tr("В банк"), tr("Банк"))
    said = player.focus_and_hear(tr("Сумма"))
    check(any(line.startswith(tr("Счет: 0")) for line in said), f"the amount box is read without the balance: {said!r}")
    player.keys.type("40")
    player.session.wait(lambda: ds.text_of(player.session.find(name=tr("Сумма"), showing=True)) == "40",
                        "the amount box to hold 40")
    player.focus_and_hear(tr("Забрать деньги"))
    player.focus_and_hear(tr("Положить деньги"))
    before = len(player.session.spoken())
    player.keys.press("space")
    said = player.hear(lambda said: money_said(said) is not None, "Orca to announce the money after the deposit",
                       before)
    check(money_said(said) in (SAVED_MONEY - 40, SAVED_MONEY - 40 + WAGE), f"after the deposit Orca said {said!r}")
    player.keys.shot("deposited")


def contract_and_console(player):
    player.open_panel(tr("Хакинг"), tr("Хакинг"))
    player.focus_and_hear(tr("Контракт"))
    player.focus_and_hear(tr("Заключить контракт"))
    player.press_and_hear("space", lambda said: "HACK CONSOLE" in said, "Orca to read the console as it opens")
    player.keys.type("DIR")
    player.press_and_hear("Return", lambda said: said.startswith(tr("Сначала соединитесь с сервером")),
                          "Orca to speak the console's reply")
    player.keys.shot("console")


def virus_over_the_console(player):
    import pyatspi
    session = player.session
    said = session.wait_spoken(lambda said: tr(VIRUS_MESSAGE) in said, "Orca to read the virus message", 0, timeout=90)
    message = session.wait_node(role=pyatspi.ROLE_DIALOG, name=tr("Внимание"))
    check(ds.has_state(message, pyatspi.STATE_ACTIVE), "the virus message is not the active window")
    player.keys.shot("virus")
    check(any(money_said(line) is not None for line in session.spoken()[-12:]),
          f"the money the virus took is not announced: {session.spoken()[-12:]!r}")
    player.press_and_hear("Return", lambda said: "HACK CONSOLE" in said or said.startswith(tr("Команда")),
                          "Orca to be back in the console once the message is closed")
    session.wait_gone(role=pyatspi.ROLE_DIALOG, name=tr("Внимание"))
    consoles = session.find_all(role=pyatspi.ROLE_DIALOG, name=tr("Узнать пароль - HACK CONSOLE"))
    check(len(consoles) == 1, f"{len(consoles)} consoles are open after Enter closed the message")
    player.keys.shot("virus-closed")


def main():
    if len(sys.argv) != 2 and sys.argv[2:] != ["--lang", "en"]:
        raise Failure("usage: tst_orca.py KERNOVA_BINARY [--lang en]")
    with ds.DesktopSession(sys.argv[1], before_game=write_saved_game, screen_reader=True,
                           game_env=frozen_clock(), game_args=GAME_ARGS) as session:
        player = Player(session)
        try:
            load_with_enter(player)
            main_menu(player)
            money_on_its_key(player)
            training(player)
            bank(player)
            contract_and_console(player)
            virus_over_the_console(player)
        except BaseException:
            player.keys.shot("failed")
            sys.stderr.write("--- Orca said\n" + "\n".join(session.spoken()[-60:]) + "\n--- end of what Orca said\n")
            raise
        finally:
            folder = os.environ.get("KERNOVA_DESKTOP_SHOTS")
            if folder:
                with open(os.path.join(folder, "orca-spoken.txt"), "w", encoding="utf-8") as file:
                    file.write("\n".join(session.spoken()) + "\n")


if __name__ == "__main__":
    ds.run_skippable(main)
