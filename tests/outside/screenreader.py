"""Drives the shipped app from outside, as a screen reader user does.

The app is the release binary started through its own main(), with its real desktop adapters, in an X window, against
the sandbox. Controls are found only through AT-SPI, by name and role, and are pressed through AT-SPI's press action;
text is typed on the keyboard into the field that AT-SPI focused. Run it inside `session`, one app session a process:
the AT-SPI client keeps to the first D-Bus bus it meets.
"""

import datetime
import os
import re
import signal
import subprocess
import sys
import tempfile
import threading
import time

import pyatspi  # noqa: F401  (journeys take it from here)
from gi.repository import Atspi, GLib

HERE = os.path.dirname(os.path.abspath(__file__))
DEMO_MOBILE = "9000000001"
DEMO_PASSWORD = "Demo@1234"

# Roles of what a user can act on; each must have a name and the press action (fields: focus and typing).
PRESSABLE = {
    pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_RADIO_BUTTON,
    pyatspi.ROLE_PAGE_TAB, pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_LINK, pyatspi.ROLE_COMBO_BOX,
    pyatspi.ROLE_CHECK_MENU_ITEM, pyatspi.ROLE_RADIO_MENU_ITEM, pyatspi.ROLE_LIST_ITEM,
}
FIELDS = {pyatspi.ROLE_TEXT, pyatspi.ROLE_PASSWORD_TEXT, pyatspi.ROLE_ENTRY, pyatspi.ROLE_SPIN_BUTTON}
TEXTS = {pyatspi.ROLE_LABEL, pyatspi.ROLE_STATIC, pyatspi.ROLE_HEADING, pyatspi.ROLE_PARAGRAPH}
# A box may reach this many pixels past another's edge before the two count as overlapping: glyphs' boxes touch.
SLACK = 2
# How long the app may take to answer the screen reader, far above what a loaded machine takes. The screen reader's
# library waits 0.8 s by itself once a program has run for 15 s, and past that a call gives back nothing rather than
# failing: no children, no object. A walk of the tree then saw a window without controls while the app's GUI thread,
# which answers, was held for a second on a loaded machine, and a control on the screen seemed to be missing.
ANSWER_MS = 120_000
pyatspi.setTimeout(ANSWER_MS, ANSWER_MS)


class Failure(AssertionError):
    pass


class Node:
    """What one walk of the tree saw of an accessible."""

    def __init__(self, acc, role, name, states, box, parent):
        self.acc, self.role, self.name, self.states, self.box, self.parent = acc, role, name, states, box, parent

    @property
    def role_name(self):
        # From the role the walk read, so that a node whose control has gone can still be named in a failure.
        return Atspi.role_get_name(self.role) if self.acc else ""

    def has(self, state):
        return self.states.contains(state)

    def __repr__(self):
        return f"{self.role_name} {self.name!r} at {self.box}"


def free_port():
    import socket
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


class Sandbox:
    """The stand-in servers, with a known demo password; keeps every OTP that it prints."""

    def __init__(self, bin_dir, folder, port=None):
        self.folder = folder
        args = [os.path.join(bin_dir, "vornik-sandbox"), "--data-dir", os.path.join(folder, "sandbox"),
                "--demo-password", DEMO_PASSWORD]
        if port:
            args += ["--port", str(port)]
        self.process = subprocess.Popen(args, stdout=subprocess.PIPE, text=True)
        line = self.process.stdout.readline()
        if not line.startswith("listening on "):
            raise Failure(f"the sandbox did not start: {line!r}")
        self.base = line.split()[-1]
        self.port = int(self.base.rsplit(":", 1)[1])
        self.otps = {}
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        for line in self.process.stdout:
            found = re.match(r"OTP for (\S+): (\d+)", line)
            if found:
                self.otps[found.group(1)] = found.group(2)

    def otp(self, to, timeout=10):
        deadline = time.monotonic() + timeout
        while to not in self.otps:
            if time.monotonic() > deadline:
                raise Failure(f"no OTP was sent to {to}")
            time.sleep(0.05)
        return self.otps.pop(to)

    def post(self, path, body):
        import json
        import urllib.request
        request = urllib.request.Request(self.base + path, data=json.dumps(body).encode(),
                                         headers={"Content-Type": "application/json"})
        with urllib.request.urlopen(request, timeout=10) as reply:
            return json.load(reply)

    def stop(self):
        self.process.terminate()
        try:
            self.process.wait(10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()


class App:
    """The release binary in its own X window, seen through AT-SPI."""

    def __init__(self, bin_dir=None, width=None, env=None, sandbox=None, folder=None, args=()):
        self.bin_dir = bin_dir or os.environ.get("VORNIK_BIN") or os.path.join(HERE, "../../build/release/bin")
        self.folder = folder or tempfile.mkdtemp(prefix="vornik-")
        self.sandbox = sandbox or Sandbox(self.bin_dir, self.folder)
        # The journeys run at the usual width, and again at the narrowest and the widest (VORNIK_OUTSIDE_WIDTH).
        self.width = width or int(os.environ.get("VORNIK_OUTSIDE_WIDTH", 390))
        self.env = dict(os.environ, **(env or {}))
        self.args = list(args)
        self.settings = os.path.join(self.folder, "settings.ini")
        with open(self.settings, "w") as file:
            base = self.sandbox.base
            file.write(f"api-base={base}/\nsupport-base={base}/\nlink-base={base}/links/\n"
                       f"website-url={base}/pages/about-us\npackage-url={base}/pages/about-us\n")
        self.process = None
        self.root = None
        self.step = 0

    def __enter__(self):
        self.start()
        return self

    def __exit__(self, kind, value, trace):
        if kind and os.environ.get("VORNIK_OUTSIDE_SHOTS"):
            self.screenshot(os.path.join(os.environ["VORNIK_OUTSIDE_SHOTS"], "failure.png"))
        self.stop()
        self.sandbox.stop()

    def start(self):
        self.log = open(os.path.join(self.folder, "app.log"), "a")
        self.started = time.monotonic()
        self.process = subprocess.Popen(
            [os.path.join(self.bin_dir, "fantasy-vornik"), "--data-dir", os.path.join(self.folder, "app"),
             "--settings", self.settings, *self.args],
            env=self.env, stdout=self.log, stderr=subprocess.STDOUT)
        self.root = self._find_window(timeout=30)
        if self.width != 390:
            self.resize(self.width)
        return self

    def stop(self):
        if self.process and self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        self.root = None

    def kill(self):
        self.process.send_signal(signal.SIGKILL)
        self.process.wait()
        self.root = None

    def _find_window(self, timeout):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if self.process.poll() is not None:
                raise Failure(f"the app ended with status {self.process.returncode}:\n{self.output()}")
            desktop = pyatspi.Registry.getDesktop(0)
            for index in range(desktop.childCount):
                try:
                    application = desktop.getChildAtIndex(index)
                    if application and application.get_process_id() == self.process.pid:
                        for window in application:
                            if window and window.getRole() == pyatspi.ROLE_FRAME:
                                return window
                except Exception:
                    continue
            time.sleep(0.1)
        raise Failure("the app's window never reached the screen reader")

    def output(self):
        self.log.flush()
        with open(os.path.join(self.folder, "app.log")) as file:
            return file.read()

    def page(self, timeout=20):
        """The window in which the page's own process shows a web page, seen through AT-SPI as the app is."""
        deadline = time.monotonic() + timeout
        while True:
            for entry in os.listdir("/proc"):
                try:
                    with open(f"/proc/{entry}/stat") as file:
                        fields = file.read().rsplit(")", 1)[1].split()
                    with open(f"/proc/{entry}/cmdline") as file:
                        program = file.read().split("\0")[0]
                except (OSError, IndexError):
                    continue
                if int(fields[1]) == self.process.pid and os.path.basename(program) == "fantasy-vornik-page":
                    return Started(Running(int(entry)), self.width, timeout=max(1, deadline - time.monotonic()))
            if time.monotonic() > deadline:
                raise Failure("no page process runs")
            time.sleep(0.1)

    # What is on the screen

    def nodes(self):
        """Every showing accessible of the window, in the tree's order."""
        if self.process.poll() is not None:
            raise Failure(f"the program ended with status {self.process.returncode}")
        return self._walk(showing_only=True)

    def every_node(self, name=None, role=None):
        """Every accessible of the window, shown or not, of that name and role if given."""
        return [node for node in self._walk(showing_only=False) if name is None or self._matches(node, name, role)]

    def _walk(self, showing_only):
        """The accessibles of the window in the tree's order, with the boxes of those showing; with `showing_only`,
        none that is hidden or lies inside one that is."""
        found = []

        def walk(acc, parent):
            try:
                states = acc.getState()
                showing = states.contains(pyatspi.STATE_SHOWING)
                if showing_only and not showing:
                    return
                box = None
                if showing:
                    try:
                        extents = acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
                        box = (extents.x, extents.y, extents.width, extents.height)
                    except NotImplementedError:
                        pass
                node = Node(acc, acc.getRole(), acc.name or "", states, box, parent)
                found.append(node)
                for index in range(children(self, acc)):
                    child = acc.getChildAtIndex(index)
                    if child:
                        walk(child, node)
            except Failure:
                raise
            except Exception:
                # A node that left while it was read.
                return

        walk(self.root, None)
        return found

    def focused(self, timeout=5, within=None, name=None):
        """The showing node that holds the focus, once there is one (inside `within` and of that name, if given)."""
        deadline = time.monotonic() + timeout
        while True:
            nodes = self.nodes()
            found = [n for n in nodes if n.has(pyatspi.STATE_FOCUSED) and (name is None or self._matches(n, name, None))]
            if within is not None:
                found = [n for n in found if any(a.acc == within.acc for a in ancestors(n))]
            if found:
                return found[-1]
            if time.monotonic() > deadline:
                held = [n for n in nodes if n.has(pyatspi.STATE_FOCUSED)]
                raise Failure(f"nothing{' in ' + repr(within) if within else ''} holds the focus"
                              f"{' as ' + repr(name) if name else ''}; it is on {held}")
            time.sleep(0.1)

    def focused_anywhere(self, other_than=None, timeout=5):
        """The node that holds the focus, showing or scrolled out of sight, once it is not the one named
        `other_than`."""
        deadline = time.monotonic() + timeout
        while True:
            found = [n for n in self.every_node() if n.has(pyatspi.STATE_FOCUSED) and n.name != other_than]
            if found:
                return found[-1]
            if time.monotonic() > deadline:
                raise Failure(f"the focus did not move on from {other_than!r}")
            time.sleep(0.05)

    def settled(self, timeout=5):
        """The showing nodes once two walks in a row see them in the same places: a walk reads one node after
        another, so a page that still slides in would seem to come apart."""
        deadline = time.monotonic() + timeout
        last = None
        while True:
            nodes = [n for n in self.nodes() if self._inside(n)]
            seen = [(n.role, n.name, n.box) for n in nodes]
            if seen == last or time.monotonic() > deadline:
                return nodes
            last = seen
            time.sleep(0.15)

    def window_box(self):
        extents = self.root.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        return (extents.x, extents.y, extents.width, extents.height)

    def _matches(self, node, name, role):
        if role is not None and node.role not in (role if isinstance(role, (set, tuple, list)) else {role}):
            return False
        if isinstance(name, re.Pattern):
            return bool(name.fullmatch(node.name))
        return node.name == name

    def find_all(self, name, role=None):
        return [node for node in self.nodes() if self._matches(node, name, role)]

    def find(self, name, role=None, timeout=15, index=0):
        deadline = time.monotonic() + timeout
        while True:
            found = [n for n in self.find_all(name, role) if self._inside(n)]
            if len(found) > index:
                return found[index]
            if time.monotonic() > deadline:
                raise Failure(f"nothing named {name!r} with role {role} is on the screen; it shows:\n"
                              + "\n".join(map(repr, self.nodes())))
            time.sleep(0.1)

    def has(self, name, role=None):
        return any(self._inside(n) for n in self.find_all(name, role))

    def wait_gone(self, name, role=None, timeout=15):
        deadline = time.monotonic() + timeout
        while self.has(name, role):
            if time.monotonic() > deadline:
                raise Failure(f"{name!r} is still on the screen")
            time.sleep(0.1)

    def _inside(self, node):
        if node.box is None:
            return True
        x, y, w, h = node.box
        wx, wy, ww, wh = self.window_box()
        return x < wx + ww and y < wy + wh and x + w > wx and y + h > wy

    # Acting

    def enabled(self, name, role=None, timeout=15, index=0):
        """The control of that name once it can be pressed."""
        deadline = time.monotonic() + timeout
        while True:
            node = self.find(name, role, timeout=max(0.1, deadline - time.monotonic()), index=index)
            if node.has(pyatspi.STATE_SENSITIVE) and node.has(pyatspi.STATE_ENABLED):
                return node
            if time.monotonic() > deadline:
                raise Failure(f"{node} cannot be pressed: it is disabled")
            time.sleep(0.1)

    def press(self, name, role=None, timeout=15, index=0):
        # What can be pressed, not a text of the same name.
        node = self.enabled(name, role or PRESSABLE, timeout, index)
        try:
            action = node.acc.queryAction()
            names = [action.getName(i) for i in range(action.nActions)]
            for wanted in ("Press", "press", "Toggle", "toggle", "SetFocus", "setFocus"):
                if wanted in names:
                    action.doAction(names.index(wanted))
                    return node
        except GLib.GError as error:
            # The app took the control away between its being found and pressed.
            raise Failure(f"{node} went before it was pressed: {error.message}") from error
        raise Failure(f"{node} has no press action, only {names}")

    def visit(self, name, shows, role=None, label=None):
        """Presses a control, waits for what it opens and checks that screen."""
        self.press(name)
        self.find(shows, role)
        return self.check_screen(label or name)

    def focus(self, name, role=None, timeout=15):
        node = self.find(name, role or FIELDS, timeout=timeout)
        if not node.acc.queryComponent().grabFocus():
            raise Failure(f"{node} took no focus")
        deadline = time.monotonic() + 5
        while not node.acc.getState().contains(pyatspi.STATE_FOCUSED):
            if time.monotonic() > deadline:
                raise Failure(f"{node} did not show the focus")
            time.sleep(0.05)
        return node

    def type(self, name, text, role=None, clear=True):
        """Types into the field of that name as a keyboard would."""
        node = self.focus(name, role)
        if clear:
            self.keys("ctrl+a", "BackSpace")
        self._take_keyboard()
        subprocess.run(["xdotool", "type", "--delay", "5", "--", text], check=True)
        deadline = time.monotonic() + 5
        while True:
            shown = self.text_of(node)
            # A password field shows dots, so only its length can be compared.
            if shown == text or (node.role == pyatspi.ROLE_PASSWORD_TEXT and len(shown) == len(text)):
                return node
            if time.monotonic() > deadline:
                raise Failure(f"{node} holds {shown!r} after typing {text!r}")
            time.sleep(0.05)

    def keys(self, *names):
        self._take_keyboard()
        subprocess.run(["xdotool", "key", "--delay", "20", *names], check=True)

    def _take_keyboard(self):
        # There is no window manager to give the window the keyboard.
        subprocess.run(["xdotool", "windowfocus", "--sync", self.x_window()], check=True)

    def back(self):
        self.keys("Escape")

    def wheel(self, node, clicks):
        """Turns the mouse wheel over a node, down for clicks above nought, as a user scrolls a view to its end."""
        x, y, w, h = node.box
        wx, wy, _, _ = self.window_box()
        subprocess.run(["xdotool", "mousemove", "--window", self.x_window(), str(x - wx + w // 2), str(y - wy + h // 2),
                        "click", "--repeat", str(abs(clicks)), "--delay", "30", "5" if clicks > 0 else "4"], check=True)

    def text_of(self, node):
        try:
            text = node.acc.queryText()
            return text.getText(0, text.characterCount)
        except NotImplementedError:
            return node.name

    def scroll_to(self, name, role=None, timeout=15):
        """Brings a control into view the way a screen reader does, by focusing it."""
        for node in self.every_node(name, role):
            # What is wholly out of sight has no box on the screen, so no component to grab the focus through.
            try:
                action = node.acc.queryAction()
                names = [action.getName(index) for index in range(action.nActions)]
                if "SetFocus" in names:
                    action.doAction(names.index("SetFocus"))
                else:
                    node.acc.queryComponent().grabFocus()
            except Exception:
                pass
        return self.find(name, role, timeout=timeout)

    # Checks of a screen

    def check_screen(self, label=""):
        """Every control on the screen is named and can be pressed; every text lies inside the window and
        over no other text."""
        self.step += 1
        nodes = self.settled()
        problems = []
        for node in nodes:
            if node.role in PRESSABLE | FIELDS and not node.name.strip():
                problems.append(f"a {node.role_name} without a name: {node}")
            if node.role in PRESSABLE:
                try:
                    action = node.acc.queryAction()
                    if action.nActions == 0:
                        problems.append(f"no action on {node}")
                except NotImplementedError:
                    problems.append(f"no action on {node}")
        wx, wy, ww, wh = self.window_box()
        texts = [n for n in nodes if n.role in TEXTS and n.box and n.name.strip() and n.box[2] > 0 and n.box[3] > 0]
        for node in texts:
            x, y, w, h = node.box
            if x < wx - SLACK or x + w > wx + ww + SLACK:
                problems.append(f"a text reaches out of the window's sides: {node}")
        for i, first in enumerate(texts):
            for second in texts[i + 1:]:
                # A dialog or a toast lies over the screen on purpose.
                if layer(first) is layer(second) and overlap(first.box, second.box):
                    problems.append(f"two texts overlap: {first} and {second}")
        for node in nodes:
            if node.role != pyatspi.ROLE_LIST:
                continue
            rows = [n for n in nodes if n.parent is node and n.box and n.box[3] > 0]
            for before, after in zip(rows, rows[1:]):
                # Down the list: nothing is read after what lies under it. Cards side by side read one by one.
                bx, by, bw, bh = before.box
                ax, ay, aw, ah = after.box
                if ay + ah <= by + SLACK and min(ax + aw, bx + bw) - max(ax, bx) > SLACK:
                    problems.append(f"a list reads {after} after {before}")
        problems += self.check_layout(nodes, label)
        problems += self.reading_order_problems(nodes)
        problems += self.indistinguishable(nodes)
        if problems:
            raise Failure(f"screen {label or self.step}:\n" + "\n".join(problems))
        return nodes

    def check_layout(self, nodes, label):
        """What an overlay or a narrow width takes from the screen: a text or control that a control drawn over it
        cuts, and a word that the same screen shows at another width of this run but not at this one."""
        problems = covered(nodes)
        key = re.sub(r"\s*at \d+ px$", "", label)
        seen = getattr(self, "texts_by_screen", {})
        self.texts_by_screen = seen
        if key:
            if key in seen and seen[key][0] != self.width:
                problems += dropped(nodes, seen[key][1], self.width)
            seen.setdefault(key, (self.width, texts_of(nodes)))
        return problems

    def reading_order_problems(self, nodes):
        """What a screen reader reads out of the order in which the screen shows it: a line from left to right, and
        the tab bar last."""
        problems = []
        read = [n for n in nodes if n.role in PRESSABLE | FIELDS | TEXTS and n.box and n.box[2] > 0 and n.box[3] > 0
                and n.name.strip()]
        # The road winds, and is read by its levels, which Home's own check holds it to.
        read = [n for n in read if not any(a.role == pyatspi.ROLE_PANEL and a.name == "Ladder" for a in ancestors(n))]
        for before, after in zip(read, read[1:]):
            if layer(before) is not layer(after):
                continue
            bx, by, bw, bh = before.box
            ax, ay, aw, ah = after.box
            shared = min(by + bh, ay + ah) - max(by, ay)
            if shared > min(bh, ah) * 2 / 3 and ax + aw <= bx + SLACK:
                problems.append(f"{after} is read after {before}, which lies right of it on its line")
        wx, wy, ww, wh = self.window_box()
        bar = [i for i, n in enumerate(read) if n.role == pyatspi.ROLE_PAGE_TAB and n.box[1] >= wy + wh - 100]
        if bar:
            after = [n for n in read[bar[-1] + 1:] if layer(n) is layer(read[bar[-1]])]
            if after:
                problems.append(f"the tab bar is read before {after[0]}")
        return problems

    def indistinguishable(self, nodes):
        """Controls of one layer that share a name, which a screen reader user cannot tell apart."""
        named = {}
        for node in nodes:
            if node.role in PRESSABLE | FIELDS and node.name.strip() and self._inside(node):
                named.setdefault((id(layer(node)), node.name), []).append(node)
        return [f"{len(same)} controls read as {same[0].name!r}: {same}" for same in named.values() if len(same) > 1]

    # Pictures and size

    def x_window(self):
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(self.process.pid)],
                               capture_output=True, text=True).stdout.split()
        # The app's own window, not the frame that it holds a web page in.
        found = [window for window in found if "(the root window)" in subprocess.run(
            ["xwininfo", "-tree", "-id", window], capture_output=True, text=True).stdout.split("Parent window id:")[-1]
            .splitlines()[0]]
        if not found:
            raise Failure("the app has no visible X window")
        return found[-1]

    def resize(self, width, height=844):
        subprocess.run(["xdotool", "windowsize", self.x_window(), str(width), str(height)], check=True)
        deadline = time.monotonic() + 5
        while self.window_box()[2:] != (width, height):
            if time.monotonic() > deadline:
                raise Failure(f"the window did not take the size {width}x{height}")
            time.sleep(0.05)
        self.width = width
        # The window has its size; its content lays out again on the next frames.
        self.settled()

    def picture(self, name):
        """Keeps a picture of the window when VORNIK_OUTSIDE_SHOTS names a folder for them."""
        folder = os.environ.get("VORNIK_OUTSIDE_SHOTS")
        if folder:
            self.screenshot(os.path.join(folder, f"{name}-{self.width}.png"))

    def screenshot(self, path):
        os.makedirs(os.path.dirname(path) or ".", exist_ok=True)
        subprocess.run(["import", "-window", self.x_window(), path], check=True, capture_output=True)
        return path

    def settle(self, seconds=0.4):
        time.sleep(seconds)


LAYERS = {pyatspi.ROLE_DIALOG, pyatspi.ROLE_ALERT, pyatspi.ROLE_NOTIFICATION}
# Sizes that a window is dragged through before it comes back, as a user tries a phone's widths on a desktop.
RESIZES = ((320, 700), (480, 900))


def inside(box, outer):
    x, y, w, h = box
    ox, oy, ow, oh = outer
    return x >= ox - SLACK and y >= oy - SLACK and x + w <= ox + ow + SLACK and y + h <= oy + oh + SLACK


def nested(a, b):
    """Whether one of the two nodes holds the other."""
    for inner, outer in ((a, b), (b, a)):
        node = inner.parent
        while node is not None:
            if node is outer:
                return True
            node = node.parent
    return False


def covered(nodes):
    """What something drawn over it cuts: a text or control that a control read after it, on the same layer and
    not holding it or held by it, lies over in part or whole. A screen draws what it reads later on top. What
    takes no input lies under the overlay, a dialog or the tour on purpose, and so is left aside."""
    problems = []
    things = [n for n in nodes if n.box and n.box[2] > 0 and n.box[3] > 0 and n.name.strip()
              and n.role in TEXTS | PRESSABLE | FIELDS and n.has(pyatspi.STATE_SENSITIVE)]
    for i, under in enumerate(things):
        for over in things[i + 1:]:
            if over.role not in PRESSABLE | FIELDS or layer(under) is not layer(over) or nested(under, over):
                continue
            if overlap(under.box, over.box) and not inside(under.box, over.box):
                problems.append(f"{over} is drawn over {under} and cuts it")
            elif overlap(under.box, over.box):
                problems.append(f"{over} is drawn over {under} and hides it")
    return problems


def in_list(node):
    while node.parent is not None:
        node = node.parent
        if node.role == pyatspi.ROLE_LIST:
            return True
    return False


def texts_of(nodes):
    """The words of a screen. Figures, which a clock or the server may change meanwhile, are left aside, and so are
    a list's, whose rows scroll out of the window as the rows above them take more lines."""
    return {n.name for n in nodes
            if n.role in TEXTS and n.name.strip() and not re.search(r"\d", n.name) and not in_list(n)}


def dropped(nodes, elsewhere, width):
    """A word that this width leaves out of a screen that shows it at another width."""
    return [f"{name!r} is left out at {width} px" for name in sorted(elsewhere - texts_of(nodes))]


def layout_of(app, nodes):
    """Where each text and control of a screen lies in the window; a text with figures, which a clock may change
    meanwhile, is left aside."""
    wx, wy, _, _ = app.window_box()
    return {(n.role_name, n.name): (n.box[0] - wx, n.box[1] - wy, n.box[2], n.box[3])
            for n in nodes if n.box and n.name.strip() and (n.role in PRESSABLE | FIELDS
                                                            or n.role in TEXTS and not re.search(r"\d", n.name))}


def moved(before, after):
    """Whether a box lies elsewhere, beyond the pixel that rounding may give or take."""
    return any(abs(a - b) > SLACK for a, b in zip(before, after))


def check_resizes(app, label, sizes=RESIZES):
    """A layout that follows a resize ends where a fresh start at that size would: the screen, dragged through
    `sizes` and back, lies as it did."""
    _, _, width, height = app.window_box()
    before = layout_of(app, app.settled())
    for size in sizes:
        app.resize(*size)
        app.settled()
    app.resize(width, height)
    after = layout_of(app, app.settled())
    problems = [f"{key[0]} {key[1]!r} moved from {before[key]} to {after[key]}" for key in before
                if key in after and moved(before[key], after[key])]
    problems += [f"{key[0]} {key[1]!r} is gone" for key in before if key not in after]
    if problems:
        raise Failure(f"screen {label} after resizes to {sizes}:\n" + "\n".join(problems))


def ancestors(node):
    while node.parent is not None:
        node = node.parent
        yield node


def layer(node):
    while node.parent is not None and node.role not in LAYERS:
        node = node.parent
    return node


class Started(App):
    """A program started some other way, seen through AT-SPI as the app is."""

    def __init__(self, process, width=390, timeout=30):
        self.process, self.width, self.step = process, width, 0
        self.root = self._find_window(timeout=timeout)


class Running:
    """A process that another started, known by its id."""

    def __init__(self, pid):
        self.pid, self.returncode = pid, None

    def poll(self):
        return None if os.path.exists(f"/proc/{self.pid}") else 0


def children(program, acc):
    """How many children an accessible has: none if it left while it was read, and a failure if the program did not
    say, both of which the library tells only as a count below zero."""
    asked = time.monotonic()
    count = acc.childCount
    if count < 0 and program.process.poll() is not None:
        raise Failure(f"the program ended with status {program.process.returncode}")
    if count < 0 and time.monotonic() - asked >= ANSWER_MS / 1000:
        raise Failure(f"the program did not answer the screen reader within {ANSWER_MS // 1000} s")
    return max(count, 0)


def overlap(a, b):
    ax, ay, aw, ah = a
    bx, by, bw, bh = b
    across = min(ax + aw, bx + bw) - max(ax, bx)
    down = min(ay + ah, by + bh) - max(ay, by)
    return across > SLACK and down > SLACK


def picture_in_home(name):
    """A photo of a card in the Pictures folder, where the gallery's dialog opens."""
    pictures = os.path.join(os.environ["HOME"], "Pictures")
    os.makedirs(pictures, exist_ok=True)
    subprocess.run(["convert", "-size", "856x540", "gradient:#2b3654-#f9b736", os.path.join(pictures, name)],
                   check=True)


def latest_date_of_birth():
    """The latest date of birth that the app offers: 18 years before today, or the 28th of February for the 29th."""
    today = datetime.date.today()
    try:
        return today.replace(year=today.year - 18)
    except ValueError:
        return today.replace(year=today.year - 18, day=28)


def birth_day_to_pick():
    """A day that can be picked in the month that the date-of-birth picker opens on."""
    latest = latest_date_of_birth()
    return latest.replace(day=min(15, latest.day))


def key_store_daemon():
    """The process that owns this session's key store, and no other session's."""
    reply = subprocess.run(
        ["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus", "/org/freedesktop/DBus",
         "org.freedesktop.DBus.GetConnectionUnixProcessID", "string:org.freedesktop.secrets"],
        capture_output=True, text=True, check=True).stdout
    return int(reply.split()[-1])


class Stalled:
    """The key store takes requests but answers none until the block ends."""

    def __init__(self, pid):
        self.pid = pid

    def __enter__(self):
        os.kill(self.pid, signal.SIGSTOP)
        return self

    def __exit__(self, *_):
        os.kill(self.pid, signal.SIGCONT)


def sign_in(app, mobile=DEMO_MOBILE, password=DEMO_PASSWORD):
    app.type("Mobile number or e-mail", mobile)
    app.type("Password", password)
    app.press("I confirm that I am 18 or older")
    app.press("Sign In")


def pass_welcome(app, skip=None, timeout=60):
    """Leaves the first sign-in's tour, if it shows, and the banners' dialog, which follows it or Home's first frame
    once the banners have come; `skip`, if given, presses Skip. The dialog comes after a reply, so a loaded machine
    shows it late: this waits for it rather than for a while."""
    app.find("Home")
    deadline = time.monotonic() + timeout
    while not app.has("What's on", pyatspi.ROLE_DIALOG):
        if time.monotonic() > deadline:
            raise Failure("the banners' dialog did not show; the window shows:\n" + "\n".join(map(repr, app.nodes())))
        if app.has("Skip", pyatspi.ROLE_PUSH_BUTTON):
            (skip or (lambda: app.press("Skip", pyatspi.ROLE_PUSH_BUTTON)))()
        time.sleep(0.2)
    # The dialog opens at its top, however its focus came to it while it was laid out.
    app.find("What's on", pyatspi.ROLE_LABEL)
    app.press("Close", pyatspi.ROLE_PUSH_BUTTON)
    app.wait_gone("What's on", pyatspi.ROLE_DIALOG)


def kept_sign_in(app):
    """Signs the demo user in, past the welcome, and stops the app, so that its next start reads that sign-in from
    the key store. Gives the key store's daemon, to stall."""
    daemon = key_store_daemon()
    sign_in(app)
    pass_welcome(app)
    app.stop()
    return daemon


class Listener:
    """What another program on the accessibility bus hears while it runs: the text events, one line each."""

    def __enter__(self):
        self.process = subprocess.Popen([sys.executable, os.path.join(HERE, "bus_listener.py")],
                                        stdout=subprocess.PIPE, text=True)
        if self.process.stdout.readline().strip() != "listening":
            raise Failure("the listener did not start")
        self.lines = []
        self.reader = threading.Thread(target=lambda: self.lines.extend(self.process.stdout), daemon=True)
        self.reader.start()
        return self

    def __exit__(self, kind, value, trace):
        self.process.terminate()
        self.process.wait(10)
        self.reader.join(10)
        return False

    def heard(self):
        return "".join(self.lines)


class Journey:
    """A named journey: prints one line for each passed step and the closing count that ctest shows."""

    def __init__(self, name):
        self.name = name
        self.passed = 0

    def __enter__(self):
        return self

    def step(self, text):
        self.passed += 1
        print(f"ok {self.passed} {text}", flush=True)

    def __exit__(self, kind, value, trace):
        if kind:
            print(f"journey {self.name}: failed after {self.passed} steps", flush=True)
            return False
        print(f"journey {self.name}: {self.passed} passed, 0 failed", flush=True)
        return False


def main(journey):
    """Runs one journey function given an App, reporting as a test."""
    try:
        journey()
    except Failure as failure:
        print(f"FAILED: {failure}", file=sys.stderr, flush=True)
        sys.exit(1)
