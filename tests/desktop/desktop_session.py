"""Runs the real game on a desktop of its own and reads it as a screen reader does.

A DesktopSession starts, each on its own: an Xvfb display on a free number, a private
D-Bus session bus, the accessibility bus with its registry, and the game binary copied
into a temporary folder (the game keeps its saves beside its program, so the copy plays
in a folder nobody else uses). Everything it starts is stopped again, and the temporary
folder removed, however the test ends; should the test itself be killed, what it started
gets SIGTERM from the system.

Use it as a context manager:

    with DesktopSession(game_binary) as session:
        press(session.wait_node(role=pyatspi.ROLE_PUSH_BUTTON, name="Создать"))
        money = session.wait_node(role=pyatspi.ROLE_LABEL, name_prefix="Денег в кармане: ")
        print(name_of(money))

Waits poll the bus with a timeout and never sleep for a fixed time. Every node is a
pyatspi Accessible; the module-level helpers work on nodes of any session.

A test script is tests/desktop/tst_<name>.py, takes the game binary as its argument,
and runs its body through run_skippable(); CMake registers every such script.

The session:   start(), stop(), display, env, folder, game (the process), events,
               app(), windows(), find(), find_all(), wait_node(), wait_gone(), wait(),
               wait_event(), wait_available(), pump(), focus(), type_text(), press_key(),
               run() (a program on the desktop), screenshot(); with screen_reader=True
               also Orca: spoken(), wait_spoken().
Keys:          Keyboard (xdotool on the session's display).
Checks:        check(), Failure.
Nodes:         find(), find_all(), walk(), role_of(), name_of(), description_of(),
               text_of(), value_of(), has_state(), is_available(), same_node(),
               children_of(), press(), set_text(), describe(), dump().
"""

import importlib.util
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

# A test that finds one of these tools missing is skipped rather than failed.
REQUIRED_TOOLS = ("Xvfb", "dbus-daemon")
# What a session with a screen reader needs besides.
SCREEN_READER_TOOLS = ("openbox", "speech-dispatcher")
ORCA_PROGRAM = "/usr/bin/orca"

# One utterance in Orca's debug log: its text in quotes, then the voice it was spoken in
# (or a list of voices).
# A text of several lines goes on over the next lines of the log, indented by 18 blanks.
_UTTERANCE = re.compile(r"SPEECH OUTPUT: '(.*?)' ?(?:\[?\{[^\n]*\}\]?)?$", re.M | re.S)

# Starts Orca as its own program does, with three changes for a test: its debug log is
# written line by line (so every utterance is on disk when it is spoken), it does not
# refuse to start beside a user's Orca elsewhere on the machine, and it keeps a process
# name of its own so that a user's Orca does not refuse to start beside it.
# Arguments: the orca program, the preferences folder, the debug log.
_ORCA_LAUNCHER = """import sys
program, prefs, log = sys.argv[1:4]
from orca import debug
debug.debugLevel = debug.LEVEL_ALL
debug.eventDebugLevel = debug.LEVEL_OFF
debug.debugFile = open(log, "w", buffering=1, encoding="utf-8")
namespace = {"__name__": "kernova_orca", "__file__": program}
with open(program, encoding="utf-8") as source:
    exec(compile(source.read(), program, "exec"), namespace)
namespace["otherOrcas"] = lambda: []
namespace["setProcessName"] = lambda name: False
sys.argv = [program, "--user-prefs", prefs]
sys.exit(namespace["main"]())
"""
AT_SPI_BUS_LAUNCHER_PATHS = ("/usr/libexec/at-spi-bus-launcher", "/usr/lib/at-spi2-core/at-spi-bus-launcher")

# CTest's return code for a skipped test (SKIP_RETURN_CODE).
SKIP = 77

DEFAULT_TIMEOUT = float(os.environ.get("KERNOVA_DESKTOP_TIMEOUT", "30"))

# The events a session records from the start, so that the game's accessibility bridge
# sees them wanted before its first window shows. Qt sends only events somebody listens to.
DEFAULT_EVENTS = (
    "object:property-change:accessible-name",
    "object:property-change:accessible-description",
    "object:property-change:accessible-value",
    "object:text-changed",
    "object:value-changed",
    "object:state-changed:focused",
    "object:state-changed:showing",
    "object:state-changed:enabled",
    "object:state-changed:sensitive",
    "window:activate",
)

# The keys press_key() knows, by X keysym name.
_KEYSYMS = {"Return": 0xFF0D, "Tab": 0xFF09, "ISO_Left_Tab": 0xFE20, "Escape": 0xFF1B,
            "space": 0x0020, "BackSpace": 0xFF08, "Up": 0xFF52, "Down": 0xFF54,
            "Left": 0xFF51, "Right": 0xFF53}

_SESSION_BUS_CONFIG = """<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-BUS Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir={folder}</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
"""


class SkipTest(Exception):
    """A tool the desktop needs is not installed."""


class DesktopError(Exception):
    """Something on the desktop did not come up or did not happen in time."""


class Failure(Exception):
    """The game did something other than the test expected."""


def check(condition, message):
    """Fails the test with `message` unless `condition` holds."""
    if not condition:
        raise Failure(message)


def missing_tools():
    """Names of the tools a session needs that this machine lacks."""
    missing = [tool for tool in REQUIRED_TOOLS if shutil.which(tool) is None]
    if _bus_launcher() is None:
        missing.append("at-spi-bus-launcher")
    # Only looked for: libatspi picks its buses on first use, which is after a session
    # has set up the environment.
    if importlib.util.find_spec("pyatspi") is None or importlib.util.find_spec("gi") is None:
        missing.append("pyatspi (python3-pyatspi)")
    return missing


def _bus_launcher():
    for path in AT_SPI_BUS_LAUNCHER_PATHS:
        if os.access(path, os.X_OK):
            return path
    return shutil.which("at-spi-bus-launcher")


def run_skippable(main):
    """Runs `main()` as a test's whole body: exits 77 when a tool is missing, 1 on failure.

    SIGTERM ends the test through its cleanup like any failure."""
    signal.signal(signal.SIGTERM, _raise_terminated)
    missing = missing_tools()
    if missing:
        print("skipped: not installed: " + ", ".join(missing))
        sys.exit(SKIP)
    try:
        main()
    except SkipTest as error:
        print(f"skipped: {error}")
        sys.exit(SKIP)
    print("passed")


def _raise_terminated(signum, frame):
    raise SystemExit(f"terminated by signal {signum}")


# --- Reading nodes -----------------------------------------------------------------------

def role_of(node):
    return node.getRole()


def name_of(node):
    return node.name or ""


def description_of(node):
    return node.description or ""


def text_of(node):
    """The node's whole text through the text interface, or None if it has none."""
    try:
        text = node.queryText()
    except NotImplementedError:
        return None
    return text.getText(0, -1)


def value_of(node):
    """The node's current value through the value interface, or None if it has none."""
    try:
        return node.queryValue().currentValue
    except NotImplementedError:
        return None


def has_state(node, state):
    return node.getState().contains(state)


def is_available(node):
    """True when a screen reader would offer the node for use: enabled and sensitive."""
    import pyatspi
    return has_state(node, pyatspi.STATE_ENABLED) and has_state(node, pyatspi.STATE_SENSITIVE)


def same_node(a, b):
    """True when both stand for the same object of the same program on the bus."""
    try:
        return a.path == b.path and a.app.bus_name == b.app.bus_name
    except Exception:
        return False


def children_of(node):
    return [node.getChildAtIndex(i) for i in range(node.childCount)]


def walk(node):
    """The node and every node under it, depth first in the order the bus lists them."""
    stack = [node]
    while stack:
        current = stack.pop()
        if current is None:
            continue
        yield current
        try:
            stack.extend(reversed(children_of(current)))
        except Exception:  # a node that went away while being walked
            continue


def matches(node, role=None, name=None, name_prefix=None, showing=None):
    try:
        if role is not None and role_of(node) != role:
            return False
        if name is not None and name_of(node) != name:
            return False
        if name_prefix is not None and not name_of(node).startswith(name_prefix):
            return False
        if showing is not None:
            import pyatspi
            if has_state(node, pyatspi.STATE_SHOWING) != showing:
                return False
    except Exception:
        return False
    return True


def find_all(root, **criteria):
    """Every node under `root` that matches: role, name, name_prefix, showing."""
    return [node for node in walk(root) if matches(node, **criteria)]


def find(root, **criteria):
    """The first node under `root` that matches, or None."""
    for node in walk(root):
        if matches(node, **criteria):
            return node
    return None


def press(node, action=0):
    """Does the node's action number `action` (a button's press) over the bus.

    Returns once the game has the request, without waiting for its answer: a press that
    opens a modal window answers only when that window closes."""
    if node.queryAction().nActions <= action:
        raise DesktopError(f"node {describe(node)} has no action {action}")
    from gi.repository import Gio, GLib
    _accessibility_bus().call(node.app.bus_name, node.path, "org.a11y.atspi.Action", "DoAction",
                              GLib.Variant("(i)", (action,)), None, Gio.DBusCallFlags.NO_AUTO_START,
                              -1, None, None, None)


_connections = {}


def _accessibility_bus():
    """This process's own connection to the accessibility bus, for calls not to wait on."""
    from gi.repository import Gio
    address = os.environ["AT_SPI_BUS_ADDRESS"]
    if address not in _connections:
        _connections[address] = Gio.DBusConnection.new_for_address_sync(
            address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION,
            None, None)
    return _connections[address]


def set_text(node, text):
    """Replaces the whole text of an editable node over the bus."""
    if not node.queryEditableText().setTextContents(text):
        raise DesktopError(f"{describe(node)} refused the text {text!r}")


def describe(node):
    """A short line naming a node, for messages."""
    try:
        return f"{node.getRoleName()} {name_of(node)!r}"
    except Exception:
        return "<gone>"


def dump(root, depth=0, out=None):
    """Writes the tree under `root` as a screen reader sees it: role, name, description, text."""
    out = out or sys.stdout
    try:
        line = "  " * depth + describe(root)
        if description_of(root):
            line += f" desc={description_of(root)!r}"
        text = text_of(root)
        if text:
            line += f" text={text[:80]!r}"
        value = value_of(root)
        if value is not None:
            line += f" value={value!r}"
        out.write(line + "\n")
        for child in children_of(root):
            dump(child, depth + 1, out)
    except Exception as error:
        out.write("  " * depth + f"<error {error}>\n")


# --- Events ------------------------------------------------------------------------------

class Event:
    """One event as heard, copied when it arrived (its source may be gone later)."""

    def __init__(self, raw):
        self.type = str(raw.type)
        self.detail1 = raw.detail1
        self.detail2 = raw.detail2
        try:
            self.any_data = raw.any_data
        except Exception:
            self.any_data = None
        self.source_name = name_of(raw.source) if raw.source is not None else ""
        try:
            self.source_role = role_of(raw.source) if raw.source is not None else None
        except Exception:
            self.source_role = None
        self.source = raw.source

    def __repr__(self):
        return f"<{self.type} from {self.source_name!r} data={self.any_data!r}>"


# --- The session -------------------------------------------------------------------------

class DesktopSession:
    """Xvfb, a private D-Bus session and accessibility bus, and the game, all started here.

    game_binary: the kernova program to copy and run.
    events: the event types to record from the start (see DEFAULT_EVENTS).
    size: the screen of the Xvfb display.
    before_game: called with the game's folder before the game starts (to put saves there).
    screen_reader: also start a window manager, speech-dispatcher and Orca.
    game_env: more environment for the game alone.
    game_args: the game's command line after the program (e.g. ["--lang", "en"]).
    """

    def __init__(self, game_binary, events=DEFAULT_EVENTS, size=(1280, 1024), before_game=None,
                 screen_reader=False, game_env=None, game_args=()):
        self.before_game = before_game
        self.game_env = dict(game_env or {})
        self.game_args = list(game_args)
        self.screen_reader = screen_reader
        self.speech_log = None  # Orca's debug log, with its SPEECH OUTPUT lines
        self.game_binary = os.path.abspath(game_binary)
        self.event_types = tuple(events)
        self.size = size
        self.events = []
        self.display = None
        self.folder = None  # the game's folder (its saves)
        self.env = None  # the environment of the desktop, for any program a test starts
        self.game = None  # the game's process
        self.accessibility_bus = None  # the address of the accessibility bus
        self._work = None
        self._processes = []
        self._listener = None
        self._app = None
        self._log = None  # what Xvfb and the buses write

    def __enter__(self):
        try:
            self.start()
        except SkipTest:
            self.stop()
            raise
        except BaseException:
            self.show_log()
            self.stop()
            raise
        return self

    def __exit__(self, exc_type, exc, traceback):
        if exc_type is not None:
            self.show_bus()
            self.show_log()
        self.stop()
        return False

    def show_bus(self, out=None):
        """Writes what the bus shows of the game to stderr, for a failure."""
        try:
            dump(self.app(timeout=5), out=out or sys.stderr)
        except Exception:
            pass

    def show_log(self, out=None):
        """Writes what the display server and the buses said to stderr, for a failure."""
        if self._log is None:
            return
        try:
            with open(self._log.name, encoding="utf-8", errors="replace") as file:
                text = file.read()
        except OSError:
            return
        if text:
            (out or sys.stderr).write("--- the desktop's log\n" + text[-20000:] + "--- end of the desktop's log\n")

    # Starting and stopping

    def start(self):
        missing = missing_tools()
        if missing:
            raise SkipTest("not installed: " + ", ".join(missing))
        _adopt_orphans()
        self._work = tempfile.mkdtemp(prefix="kernova-desktop-")
        runtime = os.path.join(self._work, "runtime")
        os.mkdir(runtime, 0o700)
        self.folder = os.path.join(self._work, "game")
        os.mkdir(self.folder)
        self._log = open(os.path.join(self._work, "desktop.log"), "w", encoding="utf-8")
        self.env = {
            "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
            "HOME": self._work,
            "XDG_RUNTIME_DIR": runtime,
            "XDG_CONFIG_HOME": os.path.join(self._work, "config"),
            "XDG_DATA_HOME": os.path.join(self._work, "data"),
            "XDG_CACHE_HOME": os.path.join(self._work, "cache"),
            "LANG": "C.UTF-8",
        }
        for name in ("ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"):
            if name in os.environ:
                self.env[name] = os.environ[name]
        self._start_display()
        self._start_session_bus()
        self._start_accessibility_bus()
        self._connect_client()
        if self.screen_reader:
            self._start_screen_reader()
        self._start_game()

    def stop(self):
        """Stops everything started, newest first, and removes the temporary folder."""
        # A second SIGTERM must not cut the cleanup short.
        blocked = signal.pthread_sigmask(signal.SIG_BLOCK, {signal.SIGTERM, signal.SIGINT})
        try:
            self._stop()
        finally:
            signal.pthread_sigmask(signal.SIG_SETMASK, blocked)

    def _stop(self):
        if self._listener is not None:
            try:
                import pyatspi
                pyatspi.Registry.deregisterEventListener(self._listener, *self.event_types)
            except Exception:
                pass
            self._listener = None
        while _connections:
            _, connection = _connections.popitem()
            try:
                connection.close_sync(None)
            except Exception:
                pass
        for process in reversed(self._processes):
            _end_process_group(process)
        self._processes = []
        _reap_orphans()
        self.game = None
        if self._log is not None:
            self._log.close()
            self._log = None
        if self._work is not None:
            shutil.rmtree(self._work, ignore_errors=True)
            self._work = None

    def _spawn(self, argv, **kwargs):
        # Each program leads a process group of its own, so that whatever it starts
        # (the bus launcher starts a bus and the bus the registry) stops with it.
        # Each also gets SIGTERM should this process die without stopping it.
        if shutil.which("setpriv"):
            argv = ["setpriv", "--pdeathsig", "TERM", "--", *argv]
        process = subprocess.Popen(argv, env=kwargs.pop("env", self.env), start_new_session=True,
                                   stdin=subprocess.DEVNULL, **kwargs)
        self._processes.append(process)
        return process

    def _start_display(self):
        read_end, write_end = os.pipe()
        try:
            self._spawn(["Xvfb", "-displayfd", str(write_end), "-screen", "0",
                         f"{self.size[0]}x{self.size[1]}x24", "-nolisten", "tcp", "-noreset"],
                        pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=self._log)
        finally:
            os.close(write_end)
        number = _read_line(read_end, "Xvfb to name its display")
        self.display = f":{number}"
        self.env["DISPLAY"] = self.display

    def _start_session_bus(self):
        config = os.path.join(self._work, "session-bus.conf")
        bus_folder = os.path.join(self._work, "bus")
        os.mkdir(bus_folder, 0o700)
        with open(config, "w", encoding="utf-8") as file:
            file.write(_SESSION_BUS_CONFIG.format(folder=bus_folder))
        read_end, write_end = os.pipe()
        try:
            self._spawn(["dbus-daemon", f"--config-file={config}", "--nofork", "--nopidfile",
                         f"--print-address={write_end}"],
                        pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=self._log)
        finally:
            os.close(write_end)
        self.env["DBUS_SESSION_BUS_ADDRESS"] = _read_line(read_end, "the session bus to give its address")

    def _start_accessibility_bus(self):
        self._spawn([_bus_launcher(), "--launch-immediately"], stdout=subprocess.DEVNULL, stderr=self._log)
        self.accessibility_bus = self._wait(self._accessibility_bus_address, "the accessibility bus to start")

    def _accessibility_bus_address(self):
        from gi.repository import Gio, GLib
        try:
            connection = Gio.DBusConnection.new_for_address_sync(
                self.env["DBUS_SESSION_BUS_ADDRESS"],
                Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION,
                None, None)
            reply = connection.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress",
                                         None, GLib.VariantType.new("(s)"), Gio.DBusCallFlags.NO_AUTO_START,
                                         2000, None)
            connection.close_sync(None)
        except GLib.Error:
            return None
        return reply.unpack()[0] or None

    def _start_screen_reader(self):
        """A window manager, speech-dispatcher on its dummy output module and Orca, each
        with settings of this session's own, so that no user's configuration is read or
        changed and no sound is made."""
        missing = [tool for tool in SCREEN_READER_TOOLS if shutil.which(tool) is None]
        if not os.path.exists(ORCA_PROGRAM):
            missing.append(ORCA_PROGRAM)
        if missing:
            raise SkipTest("not installed: " + ", ".join(missing))
        self._spawn(["openbox", "--sm-disable"], stdout=self._log, stderr=self._log)
        speech = os.path.join(self._work, "speech")
        os.mkdir(speech)
        with open(os.path.join(speech, "speechd.conf"), "w", encoding="utf-8") as file:
            file.write('AddModule "dummy" "sd_dummy" ""\nDefaultModule dummy\nDisableAutoSpawn\n'
                       'AudioOutputMethod "libao"\n')
        # libao's null driver: the dummy module opens a sound device, and there is none.
        with open(os.path.join(self.env["HOME"], ".libao"), "w", encoding="utf-8") as file:
            file.write("default_driver=null\n")
        socket = os.path.join(self.env["XDG_RUNTIME_DIR"], "speech-dispatcher", "speechd.sock")
        os.makedirs(os.path.dirname(socket), 0o700, exist_ok=True)
        self._spawn(["speech-dispatcher", "--run-single", "--timeout", "0", "--config-dir", speech,
                     "--communication-method", "unix_socket", "--socket-path", socket,
                     "--log-dir", speech, "--pid-file", os.path.join(speech, "speechd.pid")],
                    stdout=self._log, stderr=self._log)
        self._wait(lambda: os.path.exists(socket), "speech-dispatcher to listen")
        prefs = os.path.join(self._work, "orca")
        os.mkdir(prefs)
        self.speech_log = os.path.join(self._work, "orca.log")
        launcher = os.path.join(self._work, "orca-launcher.py")
        with open(launcher, "w", encoding="utf-8") as file:
            file.write(_ORCA_LAUNCHER)
        env = dict(self.env, SPEECHD_ADDRESS=f"unix_socket:{socket}")
        orca = self._spawn([sys.executable or "python3", launcher, ORCA_PROGRAM, prefs, self.speech_log],
                           env=env, stdout=self._log, stderr=self._log)

        # Orca listens from the moment it starts its registry loop.
        def ready():
            if orca.poll() is not None:
                raise SkipTest(f"Orca cannot run here: it exited ({orca.returncode}) while starting")
            return "ORCA: Starting registry" in self.speech_text()
        self._wait(ready, "Orca to start", timeout=max(DEFAULT_TIMEOUT, 60))

    def speech_text(self):
        """Orca's debug log so far."""
        if self.speech_log is None:
            return ""
        try:
            with open(self.speech_log, encoding="utf-8", errors="replace") as file:
                return file.read()
        except OSError:
            return ""

    def keep_speech(self, name):
        """Writes what Orca said (NAME-spoken.txt) and its whole debug log (NAME-debug.txt)
        into the folder KERNOVA_DESKTOP_SHOTS names, if it names one."""
        folder = os.environ.get("KERNOVA_DESKTOP_SHOTS")
        if not folder:
            return
        with open(os.path.join(folder, f"{name}-spoken.txt"), "w", encoding="utf-8") as file:
            file.write("\n".join(self.spoken()) + "\n")
        with open(os.path.join(folder, f"{name}-debug.txt"), "w", encoding="utf-8") as file:
            file.write(self.speech_text())

    def spoken(self, since=0):
        """What Orca has said, one utterance an item, from utterance number `since` on."""
        return [said.replace("\n" + " " * 18, "\n") for said in _UTTERANCE.findall(self.speech_text())][since:]

    def wait_spoken(self, predicate, what, since=0, timeout=DEFAULT_TIMEOUT):
        """Waits until Orca has said, from utterance `since` on, something for which
        `predicate(utterance)` holds; returns that utterance. Take
        `since = len(session.spoken())` before causing it."""
        def heard():
            for said in self.spoken(since):
                if predicate(said):
                    return said
            return None
        try:
            return self.wait(heard, what, timeout)
        except DesktopError as error:
            raise Failure(f"{error}; Orca said {self.spoken(since)!r}") from None

    def _connect_client(self):
        # libatspi finds the buses from the environment on its first use.
        for name in ("DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR"):
            os.environ[name] = self.env[name]
        os.environ["AT_SPI_BUS_ADDRESS"] = self.accessibility_bus
        import pyatspi
        self._listener = lambda raw: self.events.append(Event(raw))
        pyatspi.Registry.registerEventListener(self._listener, *self.event_types)

    def _start_game(self):
        program = os.path.join(self.folder, os.path.basename(self.game_binary))
        shutil.copy2(self.game_binary, program)
        if self.before_game is not None:
            self.before_game(self.folder)
        # Qt asks the session bus where the accessibility bus is. Given the address in
        # AT_SPI_BUS_ADDRESS instead, Qt 6.4 connects but never registers the game.
        env = dict(self.env, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", **self.game_env)
        if os.environ.get("KERNOVA_QT_LOG"):
            env["QT_LOGGING_RULES"] = os.environ["KERNOVA_QT_LOG"]
        self.game = self._spawn([program, *self.game_args], env=env, cwd=self.folder)

    # The game on the bus

    def app(self, timeout=DEFAULT_TIMEOUT):
        """The game's application node on the bus, waiting for it to appear."""
        if self._app is not None and self._alive(self._app):
            return self._app

        def look():
            import pyatspi
            desktop = pyatspi.Registry.getDesktop(0)
            for app in children_of(desktop):
                try:
                    if app is not None and app.get_process_id() == self.game.pid:
                        return app
                except Exception:
                    continue
            return None
        self._app = self.wait(look, "the game to appear on the accessibility bus", timeout)
        return self._app

    @staticmethod
    def _alive(node):
        try:
            node.childCount
            return True
        except Exception:
            return False

    def windows(self):
        """The game's top-level windows as the bus lists them."""
        return children_of(self.app())

    def find(self, **criteria):
        """The first node of the game that matches (see `find`), or None."""
        return find(self.app(), **criteria)

    def find_all(self, **criteria):
        return find_all(self.app(), **criteria)

    def wait_node(self, timeout=DEFAULT_TIMEOUT, **criteria):
        """Waits for a node of the game that matches and returns it."""
        return self.wait(lambda: self.find(**criteria), f"a node {criteria}", timeout)

    def wait_gone(self, timeout=DEFAULT_TIMEOUT, **criteria):
        """Waits until no node of the game matches."""
        self.wait(lambda: self.find(**criteria) is None, f"no node {criteria}", timeout)

    # Waiting

    def pump(self):
        """Delivers the events that have arrived from the bus."""
        from gi.repository import GLib
        context = GLib.MainContext.default()
        while context.iteration(False):
            pass

    def wait(self, condition, what, timeout=DEFAULT_TIMEOUT):
        """Polls `condition()` until it returns something true, and returns that.

        Fails with DesktopError naming `what` after `timeout` seconds, or at once if
        the game has exited."""
        return self._wait(condition, what, timeout, watch_game=True)

    def _wait(self, condition, what, timeout=DEFAULT_TIMEOUT, watch_game=False):
        deadline = time.monotonic() + timeout
        delay = 0.02
        while True:
            self.pump()
            try:
                result = condition()
            except SkipTest:
                raise
            except Exception as error:  # a node that went away mid-look: look again
                result = None
                last_error = error
            else:
                last_error = None
            if result:
                return result
            if watch_game and self.game is not None and self.game.poll() is not None:
                raise DesktopError(f"the game exited ({self.game.returncode}) while waiting for {what}")
            if time.monotonic() > deadline:
                detail = f" (last error: {last_error})" if last_error else ""
                raise DesktopError(f"timed out after {timeout:g} s waiting for {what}{detail}")
            time.sleep(delay)
            delay = min(delay * 2, 0.2)

    def wait_event(self, predicate, what, since=0, timeout=DEFAULT_TIMEOUT):
        """Waits for a recorded event, from index `since` on, for which `predicate(event)`
        holds; returns it. Take `since = len(session.events)` before causing the event."""
        def heard():
            for event in self.events[since:]:
                if predicate(event):
                    return event
            return None
        return self.wait(heard, what, timeout)

    def wait_available(self, node, available, since=0, timeout=DEFAULT_TIMEOUT):
        """Waits until `node` has been announced, from event index `since` on, as becoming
        enabled and sensitive (`available` true) or neither, and reads so when asked.

        A screen reader keeps the states it has been told and updates them only from
        these announcements; asking afresh alone would miss a change never announced."""
        value = 1 if available else 0
        for state in ("enabled", "sensitive"):
            self.wait_event(lambda event: event.type == f"object:state-changed:{state}" and event.detail1 == value
                            and same_node(event.source, node),
                            f"{describe(node)} to be announced {'' if available else 'not '}{state}", since, timeout)
        self.wait(lambda: is_available(node) == available,
                  f"{describe(node)} to read as {'' if available else 'not '}enabled and sensitive", timeout)

    # Typing through the bus, as an on-screen keyboard does: the registry turns these
    # requests into key events for the window that has the keyboard focus.

    def focus(self, node, timeout=DEFAULT_TIMEOUT):
        """Gives `node` the keyboard focus and waits until the bus reports it focused."""
        import pyatspi
        if not node.queryComponent().grabFocus():
            raise DesktopError(f"{describe(node)} refused the focus")
        self.wait(lambda: has_state(node, pyatspi.STATE_FOCUSED), f"{describe(node)} to have the focus", timeout)

    def type_text(self, text):
        """Types `text` into whatever has the keyboard focus."""
        import pyatspi
        pyatspi.Registry.generateKeyboardEvent(0, text, pyatspi.KEY_STRING)

    def press_key(self, key):
        """Presses and releases one key by its X keysym name: Return, Tab, Escape, ..."""
        import pyatspi
        pyatspi.Registry.generateKeyboardEvent(_KEYSYMS[key], None, pyatspi.KEY_SYM)

    # Other programs on the desktop

    def run(self, *argv, timeout=DEFAULT_TIMEOUT):
        """Runs a program (xdotool, say) on this desktop and returns what it printed.
        Fails with DesktopError if it fails or outlasts `timeout`."""
        try:
            result = subprocess.run(argv, env=self.env, capture_output=True, text=True, timeout=timeout)
        except subprocess.TimeoutExpired as error:
            raise DesktopError(f"{argv[0]} did not finish in {timeout:g} s") from error
        if result.returncode != 0:
            raise DesktopError(f"{' '.join(argv)} failed ({result.returncode}): {result.stderr.strip()}")
        return result.stdout

    # Looking at it

    def screenshot(self, path):
        """Saves the whole screen as PNG (needs ImageMagick's import)."""
        subprocess.run(["import", "-window", "root", path], env=self.env, check=True, timeout=30)


# --- Keys on the display ----------------------------------------------------------------

class Keyboard:
    """Keys pressed with xdotool on a session's display, through the XTEST extension, into
    the window that has the input focus, as a keyboard does; the bus only watches where
    the focus goes. Set KERNOVA_DESKTOP_SHOTS to a folder to keep a screenshot of each
    step shot() names (needs ImageMagick)."""

    FOCUSED = "object:state-changed:focused"

    def __init__(self, session, shots_prefix):
        if shutil.which("xdotool") is None:
            raise SkipTest("not installed: xdotool")
        self.session = session
        self.shots_prefix = shots_prefix
        self.step = 0

    def window(self, title):
        """Gives the game's visible window titled `title` the X input focus, as a window
        manager would when it comes up, and waits until the game has made it active."""
        import pyatspi
        found = self.session.run("xdotool", "search", "--sync", "--onlyvisible", "--name", f"^{title}$").split()
        check(len(found) == 1, f"{len(found)} visible windows are titled {title!r}")
        self.session.run("xdotool", "windowfocus", "--sync", found[0])
        # The game activates the window and puts its focus in one go, before it answers.
        self.session.wait(lambda: any(name_of(window) == title and has_state(window, pyatspi.STATE_ACTIVE)
                                      for window in self.session.windows()),
                          f"the window {title!r} to be active")

    def press(self, *keys):
        self.session.run("xdotool", "key", *keys)

    def type(self, text):
        self.session.run("xdotool", "type", "--delay", "20", text)

    def move_to(self, name, key="Tab", limit=40):
        """Presses `key` until the control named `name` reports the focus; returns it."""
        import pyatspi

        def moved(event):
            # Still focused when asked: not an older move that arrived late.
            return event.type == self.FOCUSED and event.detail1 == 1 and has_state(event.source, pyatspi.STATE_FOCUSED)
        for _ in range(limit):
            self.session.pump()
            since = len(self.session.events)
            self.press(key)
            event = self.session.wait_event(moved, f"the focus to move on {key}", since)
            if event.source_name == name:
                return event.source
        raise Failure(f"{limit} presses of {key} never reached {name!r}")

    def shot(self, what):
        folder = os.environ.get("KERNOVA_DESKTOP_SHOTS")
        if folder and shutil.which("import"):
            self.step += 1
            self.session.screenshot(os.path.join(folder, f"{self.shots_prefix}-{self.step:02d}-{what}.png"))


def _read_line(fd, what, timeout=DEFAULT_TIMEOUT):
    import select
    data = b""
    deadline = time.monotonic() + timeout
    try:
        while not data.endswith(b"\n"):
            remaining = deadline - time.monotonic()
            if remaining <= 0:
                raise DesktopError(f"timed out waiting for {what}")
            ready, _, _ = select.select([fd], [], [], remaining)
            if not ready:
                continue
            chunk = os.read(fd, 4096)
            if not chunk:
                raise DesktopError(f"gave up waiting for {what}: it exited")
            data += chunk
    finally:
        os.close(fd)
    return data.decode().strip()


def _adopt_orphans():
    """Makes this process the parent of whatever its children leave behind.

    The bus activates the registry in a process that double-forks, so the registry's
    parent is the system's first process, which in a container may never reap it."""
    try:
        import ctypes
        libc = ctypes.CDLL(None, use_errno=True)
        PR_SET_CHILD_SUBREAPER = 36
        libc.prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0)
    except (OSError, AttributeError):
        pass


def _reap_orphans():
    while True:
        try:
            pid, _ = os.waitpid(-1, os.WNOHANG)
        except ChildProcessError:
            return
        if pid == 0:
            return


def _end_process_group(process, grace=5.0):
    """Ends a process and everything in its process group: politely, then by force."""
    try:
        group = os.getpgid(process.pid)
    except ProcessLookupError:
        group = None
    for sig, wait in ((signal.SIGTERM, grace), (signal.SIGKILL, grace)):
        try:
            if group is not None:
                os.killpg(group, sig)
            elif process.poll() is None:
                process.send_signal(sig)
        except ProcessLookupError:
            pass
        try:
            process.wait(timeout=wait)
            break
        except subprocess.TimeoutExpired:
            continue
    if group is not None:
        try:
            os.killpg(group, signal.SIGKILL)  # whatever of the group outlived its leader
        except ProcessLookupError:
            pass
