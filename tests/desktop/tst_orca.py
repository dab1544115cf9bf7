"""A blind player plays the real game with the real screen reader: Orca runs on the
session's display and buses (speech-dispatcher on its dummy output module, so nothing
sounds), every step is a key pressed with xdotool, and the test checks what Orca's speech
log says. It loads a saved game far enough along for contracts with Enter, hears every
control of the main menu, the training panel, the bank and the contract panel as the
focus reaches it, the money on its key and after a deposit, a short refusal of the shop
with its window, and a console reply after Enter. The player is online without an
antivirus, and the game's clock of day is fixed (faketime), so the draws the game seeds
from it are known: the first virus attack, a minute after the game opens, strikes while
the player is typing into the console. Its message is heard and comes above the
console, which keeps every key typed meanwhile; F6 takes the player to the message,
Enter closes it, and the console stays as it was.
Ctrl+J then opens the journal, which Orca reads line by line, the virus message among
them. EXIT asks the quiz; empty answers fail the contract, the failure is heard, and
the contract offered again is announced by its title. In the console again, the wait of
the password guess is read with its text.

Usage: tst_orca.py KERNOVA_BINARY [--lang en] (KERNOVA_DESKTOP_SAVE names the program
that writes the saved game). With --lang en the same game is played in its English
edition, and Orca must speak its English texts, as translations/kernova_en.ts gives them.
Set KERNOVA_DESKTOP_SHOTS to a folder to keep screenshots and what Orca said
(orca-spoken.txt).
"""

import os
import re
import shutil
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import desktop_session as ds  # noqa: E402
import xml.etree.ElementTree as ElementTree  # noqa: E402
from desktop_session import Failure, check  # noqa: E402

SAVED_GAME = "Tester"
# A time of day whose seed makes the first virus draw of the game strike (so do the draw
# before it and the one after, should the game draw once more or less on the way).
FROZEN_CLOCK = "2026-12-25 12:11:00"
FAKETIME_LIBRARY = "/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1"
GAME_ARGS = sys.argv[2:]


def english_texts():
    """The English edition's text of each Russian one, from the game's translation file."""
    tree = ElementTree.parse(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                                          "translations", "kernova_en.ts"))
    return {message.findtext("source"): message.findtext("translation")
            for message in tree.iter("message")}


ENGLISH = english_texts() if GAME_ARGS == ["--lang", "en"] else {}


def tr(text):
    """What the game shows for its Russian text in the language the test plays."""
    if not ENGLISH:
        return text
    check(text in ENGLISH, f"no English for {text!r}")
    return ENGLISH[text]


def before_value(text):
    """The words of a text with a value in %1 that come before the value."""
    return tr(text).split("%1")[0]


VIRUS_MESSAGE = before_value("Вирус не был обезврежен, поскольку не установлен антивирус. Было украдено %1.").rstrip()
SAVED_MONEY = 500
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
    check(any(line.startswith(tr("Счет:") + " 0") for line in said), f"the amount box is read without the balance: {said!r}")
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


def short_message(player):
    """Memory the player cannot pay for: the short refusal is read with its window, as
    Orca reads a dialog's text of under three words only from its description."""
    import pyatspi
    player.open_panel(tr("В магазин софта и железа"), tr("Магазин софта и железа"))
    player.focus_and_hear(tr("Новая оперативка на 3 Гб(2000$)"))
    player.press_and_hear("space", lambda said: said.startswith(f"{tr('Внимание')} dialog {tr('Нехватает денег!')}"),
                          "Orca to read the refusal with its window")
    player.keys.shot("short-message")
    player.press_and_hear("Return", lambda said: said.startswith("KERNOVA") or "2000$" in said,
                          "Orca to be back in the game window once the message is closed")
    player.session.wait_gone(role=pyatspi.ROLE_DIALOG, name=tr("Внимание"))


def contract_and_console(player):
    player.open_panel(tr("Хакинг"), tr("Хакинг"))
    player.focus_and_hear(tr("Контракт"))
    player.focus_and_hear(tr("Заключить контракт"))
    said = player.press_and_hear("space", lambda said: "HACK CONSOLE" in said, "Orca to read the console as it opens")
    check(tr("Используйте 'Exit' для выхода из консоли") in said and "CONNECT" in said,
          f"the console is read without its briefing: {said!r}")
    player.keys.type("DIR")
    since = len(player.session.spoken())
    player.press_and_hear("Return", lambda said: said.startswith(tr("Сначала соединитесь с сервером")),
                          "Orca to speak the console's reply")
    said = player.session.spoken(since)
    check(not any("HACK CONSOLE" in line for line in said), f"the reply is read after the console's title: {said!r}")
    player.keys.shot("console")


def stacking(session):
    """The game's X windows from the bottom up, as the window manager stacks them."""
    listed = session.run("xprop", "-root", "_NET_CLIENT_LIST_STACKING").split("#", 1)[-1]
    return [int(word.strip(), 16) for word in listed.split(",") if word.strip()]


def x_window(session, title):
    found = session.run("xdotool", "search", "--onlyvisible", "--name", f"^{re.escape(title)}$").split()
    check(len(found) == 1, f"{len(found)} visible windows are titled {title!r}")
    return int(found[0])


def virus_over_the_console(player):
    """The player types into the console's line, a key at a time, until the virus message
    comes up, and three keys more and Enter after it: every key reaches the line, the
    message is heard and stays open above the console, and F6 then takes the player to it."""
    import pyatspi
    session = player.session
    console_title = tr("Узнать пароль") + " - HACK CONSOLE"
    console = session.wait_node(role=pyatspi.ROLE_DIALOG, name=console_title)
    typed = ""
    before_virus = len(session.spoken())
    deadline = time.monotonic() + 90
    while not session.find(role=pyatspi.ROLE_DIALOG, name=tr("Внимание")):
        check(time.monotonic() < deadline, "no virus struck while the player typed")
        player.keys.press("x")
        typed += "x"
        time.sleep(0.3)
    for key in "abc":
        player.keys.press(key)
        typed += key
        time.sleep(0.3)
    since = len(session.spoken())
    player.keys.press("Return")
    session.wait(lambda: f"\n{typed}\n" in (ds.text_of(ds.find(console, name=tr("Консоль"))) or "") + "\n",
                 f"the console to echo {typed!r}")
    player.hear(lambda said: said.startswith(tr("Данная комманда не поддерживаеться")),
                "Orca to speak the console's answer to the line typed through the message", since)
    said = session.spoken(before_virus)
    check(len([line for line in said if VIRUS_MESSAGE in line]) == 1,
          f"Orca did not say the virus message once while the console had the keys: {said!r}")
    check(not any(line.startswith((tr("Внимание"), console_title)) for line in said),
          f"the keys left the console while the message came up: {said!r}")
    message = session.wait_node(role=pyatspi.ROLE_DIALOG, name=tr("Внимание"))
    check(not ds.has_state(message, pyatspi.STATE_ACTIVE), "the virus message took the keys")
    check(ds.has_state(console, pyatspi.STATE_ACTIVE), "the console is not the active window")
    order = stacking(session)
    message_id, console_id = x_window(session, tr("Внимание")), x_window(session, console_title)
    check(order.index(message_id) > order.index(console_id), f"the message is under the console: {order}")
    player.keys.shot("virus")
    check(any(money_said(line) is not None for line in session.spoken()[-12:]),
          f"the money the virus took is not announced: {session.spoken()[-12:]!r}")
    player.press_and_hear("F6", lambda said: VIRUS_MESSAGE in said, "Orca to read the message F6 went to")
    session.wait(lambda: ds.has_state(message, pyatspi.STATE_ACTIVE), "the message to be active after F6")
    player.press_and_hear("Return", lambda said: "HACK CONSOLE" in said or said.startswith(tr("Команда")),
                          "Orca to be back in the console once the message is closed")
    session.wait_gone(role=pyatspi.ROLE_DIALOG, name=tr("Внимание"))
    consoles = session.find_all(role=pyatspi.ROLE_DIALOG, name=console_title)
    check(len(consoles) == 1, f"{len(consoles)} consoles are open after Enter closed the message")
    player.keys.shot("virus-closed")


def journal(player):
    """Ctrl+J in the console opens the journal on its newest line; Up reads the lines
    before it one by one, the virus message among them; Escape goes back to the console."""
    import pyatspi
    session = player.session
    since = len(session.spoken())
    player.keys.press("ctrl+j")
    player.hear(lambda said: re.match(r"\d\d\.\d\d\.\d\d " + re.escape(tr("Данная комманда не поддерживаеться")), said) is not None,
                "Orca to read the journal's newest line, the console's last answer", since)
    journal_window = session.wait_node(role=pyatspi.ROLE_DIALOG, name=tr("Журнал"))
    check(ds.has_state(journal_window, pyatspi.STATE_ACTIVE), "the journal did not take the keys")
    lines = []
    for _ in range(12):
        line = player.press_and_hear("Up", lambda said: re.match(r"\d", said) is not None,
                                     "Orca to read the journal's line above")
        lines.append(line)
        if VIRUS_MESSAGE in line:
            break
    check(any(VIRUS_MESSAGE in line for line in lines), f"the journal read {lines!r} without the virus message")
    player.keys.shot("journal")
    player.press_and_hear("Escape", lambda said: "HACK CONSOLE" in said or said.startswith(tr("Команда")),
                          "Orca to be back in the console once the journal is closed")
    session.wait_gone(role=pyatspi.ROLE_DIALOG, name=tr("Журнал"))


def failed_contract(player):
    """EXIT asks the quiz; two empty answers fail the contract, whose message is heard;
    once it is closed the same contract is offered again and its title is announced."""
    session = player.session
    player.keys.type("EXIT")
    # Enter answers each question with the empty line until the failure message comes.
    # While Orca is slow to answer the game's question whether it takes a key, Qt may
    # deliver that key twice, so a question can go by unread: only one is required.
    questions = []
    for _ in range(3):
        said = player.press_and_hear("Return", lambda said: said.startswith(tr("Ввод"))
                                     or tr("Задание выполнено неверно. Пройдите задание с начала.").split(".")[0] in said,
                                     "Orca to read a quiz question or the failure message")
        if tr("Задание выполнено неверно. Пройдите задание с начала.").split(".")[0] in said:
            break
        questions.append(said)
    check(tr("Задание выполнено неверно. Пройдите задание с начала.").split(".")[0] in said, f"no failure message after the quiz: {said!r}")
    check(questions, "no quiz question was read")
    said = player.press_and_hear("Return", lambda said: said.startswith(tr("Узнать пароль").upper()),
                                 "Orca to announce the contract offered again")
    spoken = session.spoken()
    after = spoken[len(spoken) - 1 - spoken[::-1].index(said):]
    check(not any(line.startswith(tr("Заключить контракт")) for line in after[1:]),
          f"the game window's reading came after the contract's title and would cut it off: {after!r}")
    player.keys.shot("contract-again")


def password_guess(player):
    """The contract again: CONNECT to the server the briefing names and PASSWORD, whose
    wait is read with its text, then the two passwords."""
    said = player.press_and_hear("space", lambda said: "HACK CONSOLE" in said, "Orca to read the console as it opens")
    # Every briefing quotes its server's name, whatever the language.
    server = re.search(r'"([^"]+\.[a-z]+[^"]*)"', said)
    check(server is not None, f"the briefing names no server: {said!r}")
    player.keys.type(f"CONNECT {server.group(1)}")
    player.press_and_hear("Return", lambda said: said.startswith(tr("Соединение установлено")),
                          "Orca to speak the connection")
    player.keys.type("PASSWORD")
    since = len(player.session.spoken())
    player.press_and_hear("Return", lambda said: tr("Подбор пароля... Подождите...") in said,
                          "Orca to read the wait of the password guess with its text")
    player.hear(lambda said: said.startswith(before_value("Пароль для чтения: %1")), "Orca to speak the passwords", since)
    player.keys.shot("passwords")


def main():
    if len(sys.argv) != 2 and GAME_ARGS != ["--lang", "en"]:
        raise Failure("usage: tst_orca.py KERNOVA_BINARY [--lang en]")
    if shutil.which("xprop") is None:
        raise ds.SkipTest("not installed: xprop (x11-utils)")
    with ds.DesktopSession(sys.argv[1], before_game=write_saved_game, screen_reader=True,
                           game_env=frozen_clock(), game_args=GAME_ARGS) as session:
        player = Player(session)
        try:
            load_with_enter(player)
            main_menu(player)
            money_on_its_key(player)
            training(player)
            bank(player)
            short_message(player)
            contract_and_console(player)
            virus_over_the_console(player)
            journal(player)
            failed_contract(player)
            password_guess(player)
        except BaseException:
            player.keys.shot("failed")
            sys.stderr.write("--- Orca said\n" + "\n".join(session.spoken()[-60:]) + "\n--- end of what Orca said\n")
            raise
        finally:
            session.keep_speech("orca")


if __name__ == "__main__":
    ds.run_skippable(main)
