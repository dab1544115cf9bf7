"""Keys that would empty a saved game, pressed on the real X display (xdotool, through
the XTEST extension) as a player's hand does: in the start window's name box, which
offers "Mazafaka", the name of a saved game, Enter presses "Создать" and raises
"Заменить существующею игру?". An Enter pressed twice 40 ms apart, an Enter held for a
second and a half (the X server repeats it), the shortcut of "Да" pressed at once: none
answers the question, and the save keeps every byte; Enter once the question has been
read answers "Нет". Tab to "Да" and Enter then replaces the game, as the player meant.

Usage: tst_replace_keys.py KERNOVA_BINARY (KERNOVA_DESKTOP_SAVE names the program that
writes the saved game). Set KERNOVA_DESKTOP_SHOTS to a folder to keep screenshots.
"""

import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import desktop_session as ds  # noqa: E402
from desktop_session import Failure, check  # noqa: E402

SAVED_GAME = "Mazafaka"
QUESTION = "Новая игра"
# Longer than the player needs to see that a question came up.
READING = 1.0


def write_saved_game(folder):
    maker = os.environ.get("KERNOVA_DESKTOP_SAVE")
    if not maker:
        raise Failure("KERNOVA_DESKTOP_SAVE does not name the save writer")
    subprocess.run([maker, os.path.join(folder, SAVED_GAME + ".kns")], check=True, timeout=30)


def save_bytes(session):
    with open(os.path.join(session.folder, SAVED_GAME + ".kns"), "rb") as file:
        return file.read()


def question_window(session):
    """The X window of the question on screen, or None."""
    result = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{QUESTION}$"], env=session.env,
                            capture_output=True, text=True, timeout=30)
    found = result.stdout.split()
    return found[0] if found else None


def question_shown(session):
    return question_window(session) is not None


def to_name_box(session, keys):
    keys.window("Kernova")
    keys.move_to("Имя новой игры")


def asked_and_kept(session, keys, saved, what, first=None):
    """The question is up after `what`, the save untouched; Enter, once read, says No.
    `first`: the question's window as it came up, which must still be the one shown (a
    question answered and asked again by the same key would show a new one)."""
    session.wait(lambda: question_shown(session), f"the question to come up after {what}")
    time.sleep(READING)
    keys.shot(what.replace(" ", "-"))
    check(question_shown(session), f"{what} answered the question")
    check(first is None or question_window(session) == first, f"{what} answered the question and asked it again")
    check(save_bytes(session) == saved, f"{what} changed the save")
    keys.window(QUESTION)
    keys.press("Return")
    session.wait(lambda: not question_shown(session), "Enter to answer the question once read")
    check(save_bytes(session) == saved, f"Enter after {what} replaced the save: the default answer is not No")
    import pyatspi
    check(session.find(role=pyatspi.ROLE_LABEL, name=f"Имя: {SAVED_GAME}") is None, f"a game opened after {what}")


def main():
    if len(sys.argv) != 2:
        raise Failure("usage: tst_replace_keys.py KERNOVA_BINARY")
    with ds.DesktopSession(sys.argv[1], before_game=write_saved_game) as session:
        keys = ds.Keyboard(session, "replace")
        try:
            import pyatspi
            session.wait_node(role=pyatspi.ROLE_PUSH_BUTTON, name="Создать")
            saved = save_bytes(session)
            check(len(saved) == 6040, f"the saved game has {len(saved)} bytes")

            to_name_box(session, keys)
            session.run("xdotool", "key", "--delay", "40", "Return", "Return")
            asked_and_kept(session, keys, saved, "a double Enter")

            to_name_box(session, keys)
            session.run("xdotool", "keydown", "Return")
            held_since = time.monotonic()
            session.wait(lambda: question_shown(session), "the question to come up while Enter is held")
            first = question_window(session)
            # The X server repeats a held key after 660 ms, 25 times a second.
            time.sleep(max(0.0, 1.5 - (time.monotonic() - held_since)))
            session.run("xdotool", "keyup", "Return")
            asked_and_kept(session, keys, saved, "a held Enter", first)

            to_name_box(session, keys)
            session.run("xdotool", "key", "--delay", "40", "Return", "alt+Cyrillic_de")
            asked_and_kept(session, keys, saved, "the shortcut of Да at once")

            to_name_box(session, keys)
            keys.press("Return")
            session.wait(lambda: question_shown(session), "the question to come up")
            time.sleep(READING)
            keys.window(QUESTION)
            keys.press("Tab")
            keys.shot("yes")
            keys.press("Return")
            session.wait_node(role=pyatspi.ROLE_LABEL, name=f"Имя: {SAVED_GAME}")
            check(save_bytes(session) == b"", "Tab to Да and Enter did not replace the save")
            keys.shot("replaced")
        except BaseException:
            keys.shot("failed")
            raise


if __name__ == "__main__":
    ds.run_skippable(main)
