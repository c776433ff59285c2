"""Real processes for the end-to-end tests: the simulated game and Tilmarq under Wine on an X
display, the X windows they show, the Home key pressed as a user presses it, and the game's
state file read back."""

import os
import re
import subprocess
import time

# Chinese Windows runs with code page 936; Wine takes it from the locale.
CHINESE_LOCALE = "zh_CN.UTF-8"
GAME_TITLE = "连连看角色"
GAME_TABLE_COLOUR = 0x2E5A3C
GAME_TABLE_POINT = (5, 5)  # in the game window, away from its status line and tiles
# The top-left pixel of cell (1, 1)'s tile face, in the game window, and the pitch of the cells:
# a tile's frame there is never the table's colour, an empty cell always is.
GAME_FACE_CORNER = (13, 184)
GAME_CELL_PITCH = (31, 35)
TILMARQ_MAIN_WINDOW_SIZE = (400, 249)
TILMARQ_MAIN_WINDOW_READY_AT = (20, 20)
TILMARQ_HELP_BUTTON_CENTRE = (257 + 62, 172 + 14)  # 详细说明, in the main window
# Exit codes of the hot-key probe.
HOT_KEY_FREE, HOT_KEY_HELD = 0, 1
# A run has settled when its board has not changed for this long, or for this many times the
# longest pause seen between two changes of the run, whichever is longer.
SETTLE_QUIET_MIN = 5.0
SETTLE_QUIET_FACTOR = 4

_WINDOW_LINE = re.compile(
    r'^\s*(0x[0-9a-f]+) (?:"(.*)"|\(has no name\)): \((?:"([^"]*)" "([^"]*)")?\)\s+'
    r"(\d+)x(\d+)\+(-?\d+)\+(-?\d+)")


class XWindow:
    def __init__(self, xid, name, program, width, height, left, top):
        self.xid, self.name, self.program = xid, name, program
        self.width, self.height, self.left, self.top = width, height, left, top

    def __repr__(self):
        return "%s %r of %s %dx%d+%d+%d" % (self.xid, self.name, self.program, self.width, self.height,
                                            self.left, self.top)


def is_viewable(xid):
    out = subprocess.run(["xwininfo", "-id", xid], capture_output=True, text=True).stdout
    return "IsViewable" in out


def visible_windows(program=None):
    """Top-level X windows that are shown, optionally only those of one .exe."""
    out = subprocess.run(["xwininfo", "-root", "-children"], capture_output=True, text=True,
                         encoding="utf-8", errors="replace").stdout
    found = []
    for line in out.splitlines():
        m = _WINDOW_LINE.match(line)
        if not m:
            continue
        xid, name, res_name = m.group(1), m.group(2) or "", m.group(3) or ""
        width, height, left, top = (int(m.group(i)) for i in range(5, 9))
        if width <= 1 or height <= 1:
            continue
        if program and res_name.lower() != program.lower():
            continue
        if is_viewable(xid):
            found.append(XWindow(xid, name, res_name, width, height, left, top))
    return found


def wait_for(condition, timeout, what, interval=0.1):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        value = condition()
        if value:
            return value
        time.sleep(interval)
    raise AssertionError("timed out after %g s waiting for %s" % (timeout, what))


def board_text(rows):
    return "\n".join(" ".join("%2d" % k for k in r) for r in rows)


def windows_path(path):
    """A Linux path as Wine's Z: drive names it."""
    return "Z:" + os.path.abspath(path).replace("/", "\\")


def press_home(window, times=1):
    """Home reaches a hot key only while a Wine window has the X keyboard focus. Returns the
    time.monotonic() of just before the key was sent."""
    subprocess.run(["xdotool", "windowfocus", "--sync", window.xid], check=False, timeout=10)
    sent = time.monotonic()
    subprocess.run(["xdotool", "key", "--delay", "10"] + ["Home"] * times, check=True, timeout=10)
    return sent


def screen_rgb(left, top, width, height):
    """The pixels of a screen rectangle, 3 bytes each, row by row."""
    return subprocess.run(["import", "-window", "root", "-crop", "%dx%d+%d+%d" % (width, height, left, top),
                           "-depth", "8", "rgb:-"], capture_output=True, timeout=30).stdout


def pixel_on_screen(x, y):
    """The colour at a screen point as 0xRRGGBB, or None."""
    pixel = screen_rgb(x, y, 1, 1)
    return int.from_bytes(pixel, "big") if len(pixel) == 3 else None


def click_at(x, y):
    """A left click at a screen point, as a user makes it."""
    subprocess.run(["xdotool", "mousemove", str(x), str(y), "click", "1"], check=True, timeout=10)


def close_with_keys(window, tries):
    """Enter presses a notice's default button; Esc, on a second try, closes it."""
    key = "Return" if tries % 2 else "Escape"
    subprocess.run(["xdotool", "windowfocus", "--sync", window.xid], check=False, timeout=10)
    subprocess.run(["xdotool", "key", key], check=False, timeout=10)


def screenshot(path):
    subprocess.run(["import", "-window", "root", path], check=False, timeout=30)


class GameState:
    """The simulated game's state file, parsed."""

    def __init__(self, text):
        self.text = text
        lines = text.splitlines()
        self.values = {}
        i = 0
        while i < len(lines):
            key, _, rest = lines[i].partition(" ")
            if key == "board":
                self.board = [[int(k) for k in row.split()] for row in lines[i + 1:i + 12]]
                i += 12
                continue
            if key == "removed":
                count = int(rest)
                self.removed = [tuple(int(v) for v in row.split()) for row in lines[i + 1:i + 1 + count]]
                self.removed = [((a, b), (c, d)) for a, b, c, d in self.removed]
                i += 1 + count
                continue
            self.values[key] = rest
            i += 1

    def __getattr__(self, key):
        values = self.__dict__.get("values", {})
        if key in values:
            return int(values[key].split()[0])
        raise AttributeError(key)


class Process:
    """A Windows program started under Wine; ended by its own id when the test is done."""

    def __init__(self, wine_exec, exe, args, log_path):
        env = dict(os.environ, LC_ALL=CHINESE_LOCALE)
        self.log = open(log_path, "wb")
        self.popen = subprocess.Popen([wine_exec, exe] + list(args), stdin=subprocess.DEVNULL,
                                      stdout=self.log, stderr=subprocess.STDOUT, env=env)

    def alive(self):
        return self.popen.poll() is None

    def end(self):
        if self.alive():
            self.popen.kill()
        try:
            self.popen.wait(timeout=10)
        except subprocess.TimeoutExpired:
            pass
        self.log.close()


class Game(Process):
    def __init__(self, session, name, args):
        self.state_path = os.path.join(session.work, name + "-state.txt")
        self.marker_clicks = 0
        if os.path.exists(self.state_path):
            os.remove(self.state_path)
        super().__init__(session.wine_exec, session.game_exe,
                         list(args) + ["--state", windows_path(self.state_path)],
                         os.path.join(session.work, name + ".log"))

    def wait_until_shown(self):
        wait_for(lambda: os.path.exists(self.state_path) or not self.alive(), 30, "the game's first state")
        if not self.alive():
            raise AssertionError("the game ended at start: %s" % open(self.log.name, "rb").read())
        wait_for(self._find_window, 30, "the game window")
        # The first picture reaches the X server in one piece; its table colour says it is there.
        # The window is looked up on every try: a window that was just restored still shows its
        # minimised place for a moment.
        self.window = wait_for(self._window_with_its_picture, 30, "the game's first picture")

    def _window_with_its_picture(self):
        window = self._find_window()
        if window is None:
            return None
        corner = (window.left + GAME_TABLE_POINT[0], window.top + GAME_TABLE_POINT[1])
        return window if pixel_on_screen(*corner) == GAME_TABLE_COLOUR else None

    def _find_window(self):
        mine = [w for w in visible_windows("simulated_game.exe") if GAME_TITLE in w.name]
        return mine[0] if mine else None

    def _raw_state(self):
        with open(self.state_path, encoding="ascii") as f:
            return GameState(f.read())

    def shown_tiles(self, columns, rows):
        """Rows of 0 and 1: where the game's window on the screen shows a tile."""
        width, height = self.window.width, self.window.height
        pixels = screen_rgb(self.window.left, self.window.top, width, height)
        if len(pixels) != 3 * width * height:
            return None
        shown = [[0] * columns for _ in range(rows)]
        for row in range(rows):
            for col in range(columns):
                x, y = GAME_FACE_CORNER[0] + col * GAME_CELL_PITCH[0], GAME_FACE_CORNER[1] + row * GAME_CELL_PITCH[1]
                i = 3 * (y * width + x)
                shown[row][col] = int(int.from_bytes(pixels[i:i + 3], "big") != GAME_TABLE_COLOUR)
        return shown

    def wait_until_it_shows(self, board, timeout=30):
        """Until the game's window on the screen shows tiles where `board` has them, and only there."""
        wanted = [[int(k != 0) for k in row] for row in board]
        wait_for(lambda: self.shown_tiles(len(board[0]), len(board)) == wanted, timeout,
                 "the game's window to show its board:\n%s" % board_text(board))

    def command(self, *args):
        """Runs `simulated_game ARGS`, a command that acts on the running game (--restore,
        --resize W H, --mark, --release)."""
        args = [str(a) for a in args]
        run = subprocess.run(list(self.popen.args[:2]) + args, stdin=subprocess.DEVNULL, capture_output=True,
                             timeout=60, env=dict(os.environ, LC_ALL=CHINESE_LOCALE))
        if run.returncode != 0:
            raise AssertionError("simulated_game %s failed: %r" % (" ".join(args), run.stderr))

    def wait_until_holding(self, timeout=30):
        """The state once the game holds (--hold-after-pairs); it stays so until released."""
        wait_for(lambda: self._raw_state().holding, timeout, "the game to hold")
        return self.state()

    def release(self, timeout=30):
        self.command("--release")
        wait_for(lambda: not self._raw_state().holding, timeout, "the game to go on after its release")

    def after_posted_marker(self, timeout=30):
        """The state once every message posted to the game so far has been played: a marker
        posted behind them is counted in turn, also while the window is minimised, where no
        click of a user reaches it."""
        markers = self._raw_state().markers
        self.command("--mark")
        wait_for(lambda: self._raw_state().markers > markers, timeout, "the game to count a marker")
        return self.state()

    def state(self):
        """The game's state, without the clicks the test made beside the board."""
        state = self._raw_state()
        for key in ("clicks", "clicks_on_empty", "clicks_beside_board"):
            state.values[key] = str(getattr(state, key) - self.marker_clicks)
        return state

    def wait_until_settled(self, changed_from=None, until=None, timeout=90):
        """The state once the run is over: no tiles left, or `until` holds for the state, or the
        board has not changed for a span that grows with the longest pause of the run (so a run
        that stops short of `until` ends here too, and the caller's checks say what differs).
        When `changed_from` is given, the state must first have left it."""
        if changed_from is not None:
            wait_for(lambda: self.state().text != changed_from.text, 30, "the game's first change")
        deadline = time.monotonic() + timeout
        last, since, longest_pause = None, time.monotonic(), 0.0
        while time.monotonic() < deadline:
            state = self.state()
            now = time.monotonic()
            if state.tiles_left == 0 or (until is not None and until(state)):
                return state
            if state.text != last:
                if last is not None:
                    longest_pause = max(longest_pause, now - since)
                last, since = state.text, now
            elif now - since >= max(SETTLE_QUIET_MIN, SETTLE_QUIET_FACTOR * longest_pause):
                return state
            time.sleep(0.1)
        raise AssertionError("the game never settled in %g s; its board:\n%s" % (timeout, board_text(self.state().board)))

    def after_posted_clicks(self, timeout=30):
        """The state once every click posted to the game so far has been played: a user's click
        on the table beside the board goes in behind them, since a window takes posted messages
        before input, and Tilmarq never clicks beside the board. The counts that state() gives
        leave such clicks out."""
        click_at(self.window.left + GAME_TABLE_POINT[0], self.window.top + GAME_TABLE_POINT[1])
        self.marker_clicks += 1
        wait_for(lambda: self._raw_state().clicks_beside_board >= self.marker_clicks, timeout,
                 "the game to see a click beside its board")
        return self.state()


def hot_key_state(wine_exec, probe_exe):
    """HOT_KEY_FREE or HOT_KEY_HELD, from a probe program that tries to take Home itself."""
    code = subprocess.run([wine_exec, probe_exe], stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                          stderr=subprocess.DEVNULL, timeout=60).returncode
    if code not in (HOT_KEY_FREE, HOT_KEY_HELD):
        raise AssertionError("the hot-key probe failed with exit code %d" % code)
    return code


class Tilmarq(Process):
    def __init__(self, session):
        super().__init__(session.wine_exec, session.tilmarq_exe, [], os.path.join(session.work, "tilmarq.log"))
        self.session = session
        self.main_window = None

    def windows(self):
        return visible_windows(os.path.basename(self.popen.args[1]))

    def wait_until_ready(self, timeout=60):
        """Tilmarq takes the Home key once its main window stands at (20, 20), after its welcome
        notice has been closed. A notice that comes up is closed as a user would: Enter."""
        deadline = time.monotonic() + timeout
        tries = {}
        while time.monotonic() < deadline:
            if not self.alive():
                raise AssertionError("Tilmarq ended while starting, exit code %d" % self.popen.returncode)
            shown = self.windows()
            main = [w for w in shown if (w.width, w.height) == TILMARQ_MAIN_WINDOW_SIZE]
            others = [w for w in shown if w not in main]
            if main and not others and (main[0].left, main[0].top) == TILMARQ_MAIN_WINDOW_READY_AT:
                self.main_window = main[0]
                self.wait_for_hot_key(deadline - time.monotonic())
                return self.main_window
            for notice in others:
                tries[notice.xid] = tries.get(notice.xid, 0) + 1
                close_with_keys(notice, tries[notice.xid])
                time.sleep(0.5)
            time.sleep(0.2)
        raise AssertionError("Tilmarq's main window never reached (20, 20)")

    def wait_for_hot_key(self, timeout):
        """Home is registered right after the move to (20, 20); the probe is only run after the
        move, so that its own brief hold of the key cannot take it from Tilmarq."""
        wait_for(lambda: hot_key_state(self.session.wine_exec, self.session.hot_key_probe) == HOT_KEY_HELD,
                 max(timeout, 10), "Tilmarq to hold the Home key", interval=0.2)

    def round_trip(self, timeout=30):
        """Returns once Tilmarq has handled everything that reached it before: a click on its
        help button opens the help notice only after the hot keys and input queued ahead of it,
        and the notice's own loop runs the pair timer while it is open. The notice is then
        closed as a user closes it."""
        self.close_notice(self.open_help_notice(timeout))

    def open_help_notice(self, timeout=30):
        """The help notice's window, opened as a user opens it: a click on the help button."""
        before = {w.xid for w in self.windows()}
        click_at(self.main_window.left + TILMARQ_HELP_BUTTON_CENTRE[0],
                 self.main_window.top + TILMARQ_HELP_BUTTON_CENTRE[1])
        found = wait_for(lambda: [w for w in self.windows() if w.xid not in before], timeout,
                         "Tilmarq's help notice after a click on its help button")
        return found[0]

    def close_notice(self, notice):
        for tries in range(1, 5):
            close_with_keys(notice, tries)
            try:
                wait_for(lambda: not any(w.xid == notice.xid for w in self.windows()), 5, "the help notice to close")
                return
            except AssertionError:
                pass
        raise AssertionError("Tilmarq's help notice never closed")

    def still_well(self):
        return self.alive() and any(w.xid == self.main_window.xid for w in self.windows())


class Session:
    """The programs of one test case and the folder its files go to; ends what it started."""

    def __init__(self, wine_exec, game_exe, tilmarq_exe, work, hot_key_probe):
        self.wine_exec, self.game_exe, self.tilmarq_exe, self.work = wine_exec, game_exe, tilmarq_exe, work
        self.hot_key_probe = hot_key_probe
        os.makedirs(work, exist_ok=True)
        self.processes = []

    def start_game(self, name, *args):
        game = Game(self, name, [str(a) for a in args])
        self.processes.append(game)
        game.wait_until_shown()
        return game

    def start_tilmarq(self):
        tilmarq = Tilmarq(self)
        self.processes.append(tilmarq)
        tilmarq.wait_until_ready()
        return tilmarq

    def shot(self, name):
        screenshot(os.path.join(self.work, name + ".png"))

    def end(self):
        for process in reversed(self.processes):
            process.end()
