"""Measures the release binary as users run it, beside the floor measured in the same way.

Each program is its own process in an X window, with the frame trace on: every frame that reaches the screen is a line
of its log, with the monotonic clock when it ended and what it showed. The app runs with its real desktop adapters
against the sandbox and is driven from outside: controls are found by name and role and pressed through the screen
reader's tree, lists are scrolled by the mouse wheel. Runs of the app and the floor take turns, once with the renderer
that the app chooses and once with OpenGL. Each tour opens every screen that a user reaches but the web pages
(SCREENS), on a sandbox of its own, and fails if it misses one. Each of the lists (LISTS) is opened and scrolled with
100, 1,000 and 10,000 rows. BENCH_RUNS, BENCH_TOURS, BENCH_LAPS, BENCH_LIST_ROWS, BENCH_LISTS, BENCH_PARTS and
BENCH_RENDERERS make a run shorter.

    measure.py BIN_DIR JSON   (inside tests/outside/session)
"""

import json
import re
import os
import signal
import sqlite3
import statistics
import subprocess
import sys
import tempfile
import threading
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../tests/outside"))
from screenreader import (DEMO_MOBILE, DEMO_PASSWORD, PRESSABLE, App, Failure, Sandbox, birth_day_to_pick,  # noqa: E402
                          pass_welcome, picture_in_home, pyatspi)
import pixels  # noqa: E402

FRAME_MS = 1000 / 60
# What users get (Qt Quick's software renderer where OpenGL would be drawn by the processor), and OpenGL whatever the
# machine.
RENDERERS = {"default": {}, "opengl": {"QT_QUICK_BACKEND": "rhi"}}
RENDERERS = {name: RENDERERS[name] for name in os.environ.get("BENCH_RENDERERS", ",".join(RENDERERS)).split(",")}
TRACE = {"QT_LOGGING_RULES": "vornik.frames.debug=true", "QT_FORCE_STDERR_LOGGING": "1"}
REACH = {"start_ratio": 1.5, "form_ratio": 1.5, "memory_ratio": 3, "open_frames": 2, "press_frames": 2,
         "press_content_frames": 2, "idle_frames": 0,
         "idle_cpu_ms": 50, "tabs_idle_cpu_ms": 50, "growth_percent": 2, "scroll_ratio": 1.2, "list_memory_mb": 20, "list_open_frames": 2,
         "list_scroll_frames": 2}
RUNS = int(os.environ.get("BENCH_RUNS", "9"))
SCROLL_PAIRS = min(RUNS, 5)
# The lists that grow with what a player does, each reached from Home: the path whose replies hold its rows (and the
# field of `data` that holds them), and the controls pressed on the way, with the screen that each opens.
LISTS = {
    "leaderboard": ("users/leaderboard", None, [("Leaderboard", "LeaderBoard")]),
    "news": ("news/index", None, [("News", "News")]),
    "notifications": ("users/notifications", None, [("Notifications", "NotificationShow")]),
    "matches": ("matches/upcoming", "Matches", [("Matches", "MatchesList")]),
    "transactions": ("users/transactions", None, [("Wallet", "MyBalance"),
                                                  ("Transaction History", "TransactionHistory")]),
    "key history": ("users/key-history", None, [("Wallet", "MyBalance"), ("Key History", "KeyHistory")]),
    "referrals": ("users/referrals", None, [("More", "MoreScreens"), ("Invite Friends", "Refer_Earn"),
                                            ("My Referrals", "ReferList")]),
    "tickets": ("all-generated-ticket", None, [("More", "MoreScreens"), ("Contact Us", "Contact_Us"),
                                               ("Support", "TicketSupportPanel")]),
}
LISTS = {name: LISTS[name] for name in os.environ.get("BENCH_LISTS", ",".join(LISTS)).split(",")}
LIST_ROWS = [int(each) for each in os.environ.get("BENCH_LIST_ROWS", "100,1000,10000").split(",")]
# The parts of a run: start and memory, the tours with their openings and rests, scrolling, the lists, the laps.
PARTS = set(os.environ.get("BENCH_PARTS", "start,tours,scroll,lists,laps").split(","))
# A list has come to rest once no frame has come for this long; a countdown ticks once a second.
QUIET_MS = 300
LAPS = int(os.environ.get("BENCH_LAPS", "200"))
TOURS = int(os.environ.get("BENCH_TOURS", "3"))
REST_S = 2
# Tours that count as first runs at most, should a driver go on compiling.
MAX_FIRST_RUNS = 3
# Presses of the floor's button beside each tour.
FLOOR_PRESSES = 5
# The middle of the floor's button, in its window.
FLOOR_BUTTON = (60, 72)
# The X screen, once the session's X server runs.
SCREEN = None


class Frames:
    """The frames in a program's log: (swapped, microseconds since the frame began, what it shows)."""

    def __init__(self, path):
        self.path, self.offset, self.all = path, 0, []

    def read(self):
        try:
            with open(self.path) as file:
                file.seek(self.offset)
                text = file.read()
        except FileNotFoundError:
            return self.all
        # A line still being written waits for the next read.
        text = text[:text.rfind("\n") + 1]
        self.offset += len(text.encode())
        for line in text.splitlines():
            if line.startswith("vornik.frames: "):
                swapped, cost, shows = (line[len("vornik.frames: "):].split(" ", 2) + [""])[:3]
                self.all.append((int(swapped), int(cost), shows))
        return self.all

    def first(self, after, shows=None, timeout=30):
        """The first frame swapped after `after` (ns) that shows what `shows` accepts."""
        deadline = time.monotonic() + timeout
        while True:
            for frame in self.read():
                if frame[0] > after and (shows is None or shows(frame[2])):
                    return frame
            if time.monotonic() > deadline:
                raise Failure(f"no frame after {after} showed what was awaited; the last: {self.all[-3:]}")
            time.sleep(0.02)

    def between(self, start, end):
        return [frame for frame in self.read() if start < frame[0] <= end]


def family(pid):
    """The process and all that it started, and they started."""
    found = [pid]
    for each in found:
        try:
            with open(f"/proc/{each}/task/{each}/children") as file:
                found += [int(child) for child in file.read().split()]
        except FileNotFoundError:
            pass
    return found


def family_memory_mb(pid):
    """Resident and proportional set sizes of the process and every process that it started."""
    sizes = [memory_mb(each) for each in family(pid) if os.path.exists(f"/proc/{each}/smaps_rollup")]
    return sum(rss for rss, _ in sizes), sum(pss for _, pss in sizes)


def memory_mb(pid):
    """Resident and proportional set sizes."""
    sizes = {}
    with open(f"/proc/{pid}/smaps_rollup") as file:
        for line in file:
            key, _, value = line.partition(":")
            if key in ("Rss", "Pss"):
                sizes[key] = int(value.split()[0]) / 1024
    return sizes["Rss"], sizes["Pss"]


def cpu_ms(pid):
    """Time on a CPU of all the process's threads, to the kernel's tick."""
    with open(f"/proc/{pid}/stat") as file:
        fields = file.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) * 1000 / os.sysconf("SC_CLK_TCK")


class Floor:
    def __init__(self, bin_dir, env, folder):
        self.log = os.path.join(folder, "floor.log")
        self.frames = Frames(self.log)
        with open(self.log, "w") as log:
            self.started = time.monotonic_ns()
            self.process = subprocess.Popen([os.path.join(bin_dir, "vornik-floor")], env=env, stdout=log,
                                            stderr=subprocess.STDOUT)

    def stop(self):
        self.process.terminate()
        self.process.wait(10)

    def x_window(self):
        found = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid", str(self.process.pid)],
                               capture_output=True, text=True, check=True).stdout.split()
        return int(found[-1])


def floor_presses(bin_dir, env, folder):
    """Press to pixels on the floor's button, which changes its text: the first changed frame of each press."""
    floor = Floor(bin_dir, env, tempfile.mkdtemp(dir=folder))
    try:
        floor.frames.first(floor.started)
        SCREEN.watch(floor.x_window())
        found = []
        for _ in range(FLOOR_PRESSES):
            pressed = SCREEN.press(*FLOOR_BUTTON)
            if pressed.first_changed_ms() is None:
                raise Failure("the floor's button drew nothing when pressed")
            found.append(pressed.first_changed_ms())
        return found
    finally:
        floor.stop()


def shows_form(shows):
    return shows.startswith("LoginController") and "loginPanel" in shows


def start_runs(bin_dir, sandbox, env, folder):
    """Interleaved starts: the first frame, the sign-in form, and memory once at rest."""
    found = {key: [] for key in ("floor_start", "start", "form", "floor_rss", "floor_pss", "form_rss", "form_pss")}
    for run in range(RUNS):
        for which in (("floor", "app") if run % 2 == 0 else ("app", "floor")):
            place = tempfile.mkdtemp(dir=folder)
            if which == "floor":
                floor = Floor(bin_dir, env, place)
                first = floor.frames.first(floor.started)
                time.sleep(REST_S)
                rss, pss = memory_mb(floor.process.pid)
                floor.stop()
                found["floor_start"].append((first[0] - floor.started) / 1e6)
                found["floor_rss"].append(rss)
                found["floor_pss"].append(pss)
            else:
                app = App(bin_dir=bin_dir, env=env, sandbox=sandbox, folder=place)
                frames = Frames(os.path.join(place, "app.log"))
                started = time.monotonic_ns()
                app.start()
                first = frames.first(started)
                form = frames.first(started, shows_form)
                time.sleep(REST_S)
                rss, pss = memory_mb(app.process.pid)
                app.stop()
                found["start"].append((first[0] - started) / 1e6)
                found["form"].append((form[0] - started) / 1e6)
                found["form_rss"].append(rss)
                found["form_pss"].append(pss)
    return {key: statistics.median(values) for key, values in found.items()}


def press(app, name, role=PRESSABLE):
    """Presses a control found by name and role through the screen reader; returns the monotonic clock of the press."""
    go_on()
    node = app.find(name, role)
    action = node.acc.queryAction()
    names = [action.getName(index) for index in range(action.nActions)]
    pressed = time.monotonic_ns()
    action.doAction(names.index("Press"))
    return pressed


def sign_in(app):
    """Returns when Sign In was pressed."""
    app.type("Mobile number or e-mail", DEMO_MOBILE)
    app.type("Password", DEMO_PASSWORD)
    app.press("I confirm that I am 18 or older")
    return press(app, "Sign In")


def at_rest(app, frames):
    """Frames drawn and CPU time spent in 5 s on Home once it has settled."""
    time.sleep(REST_S)
    begun, cpu = time.monotonic_ns(), cpu_ms(app.process.pid)
    time.sleep(5)
    ended = time.monotonic_ns()
    return len(frames.between(begun, ended)), cpu_ms(app.process.pid) - cpu


# The screens that the tour opens, by the class that the frame trace names, each from a press through the screen
# reader, and leaves with the back key or its own close control. Left out: the web pages (OpenURLScreen); what only an
# odd state shows (Maintenance while the servers are down, UpdatePoup when a newer version is out, the sign-ins through
# a browser or Apple's, and MobileVefiction, which only a user without a verified mobile number meets); the parts that
# other screens place inside themselves (MyStats, JoinedContestList, MyTeam, TutorialManager, GoogleSignInDemo,
# AppleSignInManager); and what lies over every screen (HomeBottomBar, Overlay, PopUpManager, Toast).
SCREENS = {
    # Signed out
    "LoginController", "OtpPanel", "ChangePassword", "Quorlex", "SaveTeamName", "DatePicker",
    # Home
    "Home", "BannerPanel", "PoupPanel", "LeaderBoard", "News", "NotificationShow", "ProfileInfo", "EditProfile",
    "UpdatePassword", "BuyKey",
    # Matches, contests and teams
    "MatchesList", "MyContest", "ConfirmationJoinContest", "Preview", "PlayerList", "PlayerDetails", "ChooseCaptian",
    "KabaddiPreview", "KabaddiPlayerList", "LiveMatch", "CompareTeam", "PlayerPointsDetails", "HelpRequest",
    "SelectTeam",
    # My Keys and Wallet
    "MyKeyPurchase", "ExitKey", "MyBalance", "AddCash", "Withdrawal", "TransactionHistory", "KeyHistory",
    "FilterOption", "KeyHistoryDetails",
    # More
    "MoreScreens", "Refer_Earn", "ShareSheet", "ReferList", "GamingControls", "SetDepositLimit", "Teak_A_Break",
    "ShowBreakTime", "DeleteAccount", "Contact_Us", "TicketSupportPanel", "TicketRequestForm", "TicketMessagePanel",
    "Tdscontroller", "Billingcontroller", "Setting", "Policies",
    # Verification
    "VerifyAccount", "EmailVerification", "Otp_Verify", "ModeChooser", "PanCardDigi", "PanVerification",
    "AddharVerification", "BankVerification", "MyCropper",
}

# The first control of a screen that is not its back button.
ANY_BUT_BACK = re.compile(r"(?!Back$).+")
PICTURE = "pan.jpg"
# Not yet signed up, but known to the partner platform, which the sign-up asks about.
PARTNER_MOBILE = "9000000002"
MATCH = re.compile(r"\w+ vs \w+")
# The tabs but Home, with the screen that each shows.
TABS = [("Matches", "MatchesList"), ("My Keys", "MyKeyPurchase"), ("Wallet", "MyBalance"), ("More", "MoreScreens")]


def front(shows):
    return shows.split(" ", 1)[0]


class Driven:
    """One run of the app, signed in, with the first opening of each screen it has shown."""

    def __init__(self, bin_dir, sandbox, env, folder):
        place = tempfile.mkdtemp(dir=folder)
        self.app = App(bin_dir=bin_dir, env=env, sandbox=sandbox, folder=place).start()
        self.frames = Frames(os.path.join(place, "app.log"))
        self.openings = {}
        # Press to pixels of each screen's first opening: to the first changed frame, and to its content's frame.
        self.pixels = {}
        self.window = None

    def stop(self):
        self.app.stop()

    def tap(self, name, role=PRESSABLE, pointer=True):
        """Presses the control of that name with the pointer, in the middle of the part of it that lies in the window,
        or else through the screen reader, and follows the frames until the window comes to rest."""
        go_on()
        node = self.app.find(name, role)
        if not pointer:
            action = node.acc.queryAction()
            names = [action.getName(index) for index in range(action.nActions)]
            return SCREEN.press(act=lambda: action.doAction(names.index("Press")))
        # A control read while it moved may have no place yet.
        deadline = time.monotonic() + 15
        while node.box is None and time.monotonic() < deadline:
            node = self.app.find(name, role)
        if node.box is None:
            raise Failure(f"{node} has no place on the screen")
        x, y, w, h = node.box
        wx, wy, ww, wh = self.app.window_box()
        left, top, right, bottom = max(x, wx), max(y, wy), min(x + w, wx + ww), min(y + h, wy + wh)
        if self.window is None:
            self.window = int(self.app.x_window())
        SCREEN.watch(self.window)
        return SCREEN.press((left + right) // 2 - wx, (top + bottom) // 2 - wy)

    def opened(self, pressed, frame):
        """Keeps the first opening of the screen that the frame shows: by the frame trace, and by the pixels."""
        screen = front(frame[2])
        self.openings.setdefault(screen, (frame[0] - pressed.pressed_ms * 1_000_000) / 1e6)
        if screen not in self.pixels:
            # The pixels count up to the frame in which another screen came in front, such as a dialog that the
            # screen opens once its reply has come.
            later = [each[0] for each in self.frames.between(frame[0], frame[0] + pixels.FOLLOW_MS * 1_000_000)
                     if front(each[2]) != screen]
            self.pixels[screen] = (pressed.first_changed_ms(),
                                   pressed.arrived_ms(until=later[0] / 1e6 if later else None))

    def shows(self):
        self.frames.read()
        time.sleep(0.3)
        return front(self.frames.read()[-1][2])

    def open(self, name, timeout=10, measured=True, pointer=True):
        """Presses a control, with the pointer if the opening is measured, and waits for the first frame of another
        screen; returns that screen."""
        before = self.shows()
        if measured:
            pressed = self.tap(name, pointer=pointer)
            after = pressed.pressed_ms * 1_000_000
        else:
            after = press(self.app, name)
        try:
            frame = self.frames.first(after, lambda shows: front(shows) != before, timeout)
        except Failure:
            return None
        if measured:
            self.opened(pressed, frame)
        return front(frame[2])

    def sign_in(self, measured=True):
        self.app.find("Sign In", pyatspi.ROLE_PUSH_BUTTON)
        if not measured:
            sign_in(self.app)
        else:
            self.app.type("Mobile number or e-mail", DEMO_MOBILE)
            self.app.type("Password", DEMO_PASSWORD)
            self.app.press("I confirm that I am 18 or older")
            self.app.enabled("Sign In", PRESSABLE)
            pressed = self.tap("Sign In")
            self.opened(pressed, self.frames.first(pressed.pressed_ms * 1_000_000, lambda shows: front(shows) == "Home"))
        # The banners' dialog waits for the first sign-in's tour, so it opens with the press that skips it.
        pass_welcome(self.app, skip=lambda: self.open("Skip", timeout=5, measured=measured))

    # The tour

    def go(self, name, screen, pointer=True):
        """Opens `screen` with the control of that name once it can be pressed; fails if it opens none or another."""
        self.app.enabled(name, PRESSABLE)
        opened = self.open(name, pointer=pointer)
        if opened != screen:
            raise Failure(f"{name!r} opened {opened}, not {screen}; the window shows:\n"
                          + "\n".join(map(repr, self.app.nodes())))

    def leave(self, screen, close=None):
        """Goes back to `screen` with the back key, or with the close control of that name."""
        begun = time.monotonic_ns()
        if close:
            self.app.press(close, PRESSABLE)
        else:
            self.app.back()
        try:
            self.frames.first(begun, lambda shows: front(shows) == screen, 10)
        except Failure:
            raise Failure(f"going back did not reach {screen}; it shows {self.shows()}") from None

    def visit(self, name, screen, back_to, close=None):
        self.go(name, screen)
        self.leave(back_to, close)

    def tour(self):
        """Every screen that the demo user reaches, from each tab; then, signed out, the ways in; then what only a new
        user sees."""
        for leg in (self.home, self.matches, self.keys, self.wallet, self.more, self.ways_in, self.new_user):
            leg()
        self.go("Home", "Home")

    def home(self):
        for name, screen in (("Redeem at level 8", "PoupPanel"), ("Leaderboard", "LeaderBoard"), ("News", "News"),
                             ("Notifications", "NotificationShow"), ("Buy Bronze keys", "BuyKey")):
            self.visit(name, screen, "Home")
        self.go("Profile", "ProfileInfo")
        self.go("Edit", "EditProfile")
        self.visit("Change Password", "UpdatePassword", "EditProfile")
        self.leave("ProfileInfo")
        self.leave("Home")

    def matches(self):
        self.go("Matches", "MatchesList")
        self.go("MAL vs SUN", "MyContest")
        self.visit(re.compile(r"Join, Level \d+"), "ConfirmationJoinContest", "MyContest")
        self.app.press(re.compile(r"My Teams\(\d+\)"))
        self.go(re.compile(r"Preview, .+"), "Preview")
        self.go("Edit", "PlayerList")
        self.visit(re.compile(r"About .*"), "PlayerDetails", "PlayerList")
        self.visit("Next", "ChooseCaptian", "PlayerList")
        self.leave("MyContest")
        self.leave("MatchesList")
        self.app.press("Live")
        self.go(MATCH, "LiveMatch")
        self.app.press("Level 1")
        self.go(re.compile(r"Compare, .+"), "CompareTeam")
        self.visit(ANY_BUT_BACK, "PlayerPointsDetails", "CompareTeam")
        self.leave("LiveMatch")
        self.visit(re.compile(r"Help, .+"), "HelpRequest", "LiveMatch", "Cancel")
        self.leave("MatchesList")
        self.app.press("Upcoming")
        self.go("SUN vs ZAN", "MyContest")
        self.app.press("Joined Levels")
        self.app.press("Level 1")
        self.visit(re.compile(r"Switch Team, .+"), "SelectTeam", "MyContest")
        self.leave("MatchesList")
        # Kabaddi's builder and preview: its second match has a team, as cricket's has.
        self.app.press("KABADDI")
        self.app.wait_gone("MAL vs SUN")
        match = self.app.find(MATCH, pyatspi.ROLE_PUSH_BUTTON, index=1).name
        self.go(match, "MyContest")
        self.app.press(re.compile(r"My Teams\(\d+\)"))
        self.go(re.compile(r"Preview, .+"), "KabaddiPreview")
        self.go("Edit", "KabaddiPlayerList")
        self.leave("MyContest")
        self.leave("MatchesList")
        self.app.press("CRICKET")

    def keys(self):
        self.go("My Keys", "MyKeyPurchase")
        self.go("Redeem at level 8", "PoupPanel")
        # Asks again before it cashes the keys out, so going back redeems nothing.
        self.visit("Yes", "ExitKey", "MyKeyPurchase")

    def wallet(self):
        self.go("Wallet", "MyBalance")
        for name, screen in (("Add Cash", "AddCash"), ("Withdraw", "Withdrawal"),
                             ("Transaction History", "TransactionHistory")):
            self.visit(name, screen, "MyBalance")
        self.go("Key History", "KeyHistory")
        self.go("Filter", "FilterOption")
        self.app.press(re.compile(r"Transaction type .*"), pyatspi.ROLE_COMBO_BOX)
        self.app.press("Win Key")
        self.leave("KeyHistory", "Apply")
        self.visit(re.compile(r"Won .*"), "KeyHistoryDetails", "KeyHistory")
        self.leave("MyBalance")

    def more(self):
        self.go("More", "MoreScreens")
        self.go("Invite Friends", "Refer_Earn")
        self.visit("Share Invitation", "ShareSheet", "Refer_Earn")
        self.visit("My Referrals", "ReferList", "Refer_Earn")
        self.leave("MoreScreens")
        self.go("Gaming Controls", "GamingControls")
        for name, screen in (("Deposit Limit", "SetDepositLimit"), ("Take a Break", "Teak_A_Break"),
                             ("Delete My Account", "DeleteAccount")):
            self.visit(name, screen, "GamingControls")
        self.leave("MoreScreens")
        self.go("Contact Us", "Contact_Us")
        self.go("Support", "TicketSupportPanel")
        self.visit(re.compile(r".*, open"), "TicketMessagePanel", "TicketSupportPanel")
        self.visit("Chat With Us", "TicketRequestForm", "TicketSupportPanel")
        self.leave("Contact_Us")
        self.leave("MoreScreens")
        for name, screen in (("TDS Report", "Tdscontroller"), ("GST Report", "Billingcontroller"),
                             ("Settings", "Setting"), ("Policies", "Policies"), ("Verify Account", "VerifyAccount")):
            self.visit(name, screen, "MoreScreens")

    def ways_in(self):
        """Signed out: a forgotten password up to the new one, and a sign-up up to the new user's profile."""
        if self.shows() != "MoreScreens":
            self.go("More", "MoreScreens")
        self.go("Logout", "LoginController")
        self.app.press("Forgot password?")
        self.app.type("Mobile number or e-mail", DEMO_MOBILE)
        self.go("Send OTP", "OtpPanel")
        self.app.type("OTP", self.app.sandbox.otp(DEMO_MOBILE))
        self.go("Verify", "ChangePassword")
        # Left before a new password is saved, so the demo user keeps its own.
        self.leave("LoginController")
        self.app.press("Sign Up", pyatspi.ROLE_PUSH_BUTTON)
        self.app.type("Mobile number", PARTNER_MOBILE)
        self.app.press("I am 18 or older and accept the Terms & Conditions")
        self.go("Sign Up", "OtpPanel")
        self.app.type("OTP", self.app.sandbox.otp(PARTNER_MOBILE))
        self.go("Verify", "Quorlex")
        self.go("No, Thanks", "SaveTeamName")
        self.app.type("Name", "Kabir Sethi")
        self.app.type("Team name", "Sethi XI")
        self.go(re.compile(r"Date of birth .*"), "DatePicker")
        self.leave("SaveTeamName", "OK")
        self.app.press(re.compile(r"State .*"), pyatspi.ROLE_COMBO_BOX)
        self.app.press("Goa")
        self.app.type("Password", DEMO_PASSWORD)
        self.app.type("Confirm password", DEMO_PASSWORD)
        self.app.press("Save and Play")
        self.app.press("Yes")
        pass_welcome(self.app)

    def new_user(self):
        """What only a user that has just signed up still lacks: the verifications."""
        picture_in_home(PICTURE)
        self.go("More", "MoreScreens")
        self.go("Verify Account", "VerifyAccount")
        self.go("Verify E-mail", "EmailVerification")
        mail = "kabir@example.com"
        self.app.type("E-mail", mail)
        self.go("Send OTP", "Otp_Verify")
        self.app.type("OTP", self.app.sandbox.otp(mail))
        self.leave("VerifyAccount", "Verify")
        self.go("Verify PAN card", "ModeChooser")
        self.go("DigiLocker", "PanCardDigi")
        self.leave("VerifyAccount")
        # The bank account's form opens once the PAN card and the address have been verified.
        self.go("Verify PAN card", "ModeChooser")
        self.go("Upload manually", "PanVerification")
        self.app.type("Name on the card", "Kabir Sethi")
        self.app.type("PAN number", "KBRPS4821L")
        self.go(re.compile(r"Date of birth .*"), "DatePicker")
        self.app.press(str(birth_day_to_pick().day), pyatspi.ROLE_PUSH_BUTTON)
        self.leave("PanVerification", "OK")
        self.photo("Upload PAN Card Image", "PanVerification")
        self.leave("VerifyAccount", "Submit")
        self.go("Verify Address", "ModeChooser")
        self.go("Upload manually", "AddharVerification")
        self.app.type("Enter your name as per Aadhar", "Kabir Sethi")
        self.app.type("Enter your Aadhaar Card Number", "482100937716")
        self.photo("Please upload the front side image.", "AddharVerification")
        self.photo("Please upload the back side image.", "AddharVerification")
        self.leave("VerifyAccount", "Submit")
        self.app.sandbox.post("/sandbox/clock", {"advance": 31})
        self.leave("MoreScreens")
        self.go("Verify Account", "VerifyAccount")
        self.visit("Verify Bank account", "BankVerification", "VerifyAccount")
        self.leave("MoreScreens")
        self.go("Gaming Controls", "GamingControls")
        self.go("Take a Break", "Teak_A_Break")
        self.app.press("Next")
        self.app.press("Continue")
        self.app.press("Start Break")
        self.app.find("Take a Break")
        # On a break, what it keeps the user from says how long the break still runs.
        self.visit("Take a Break", "ShowBreakTime", "GamingControls")
        self.leave("MoreScreens")

    def photo(self, name, form):
        """Adds the picture to a form through the gallery and the cropper."""
        self.app.press(name)
        # The first tap on a picture of the desktop's gallery opens nothing (a second one does), so the picture is
        # picked through the screen reader.
        self.go(PICTURE, "MyCropper", pointer=False)
        self.leave(form, "Use Photo")

    def log_out(self):
        self.open("More", measured=False)
        self.app.press("Logout", pyatspi.ROLE_PUSH_BUTTON)
        self.app.find("Sign In", pyatspi.ROLE_PUSH_BUTTON)


def cached_files():
    """What the graphics stack keeps on the disk for the programs of this desktop."""
    folder = os.environ.get("XDG_CACHE_HOME") or os.path.expanduser("~/.cache")
    return {os.path.join(place, name) for place, _, names in os.walk(folder) for name in names}


def slower(a, b):
    """The longer of two times, either of which may be missing."""
    return a if b is None else b if a is None else max(a, b)


def driven_runs(bin_dir, env, folder):
    """Tours of every screen, each in a fresh run of the app; the first also weighs the app after its tour, then rests
    on Home and laps."""
    found = {}
    # A graphics driver keeps the shaders that it compiled for a program on the disk, so the first runs on a machine
    # compile them while they draw. llvmpipe needs two: the second still compiles two of the app's shaders once more,
    # though the first compiled them too. Tours count apart, as first runs, until one leaves the cache as it found it.
    slowest = {}
    first_run = {}
    # Press to pixels, the same way: (to the first changed frame, to the content's frame).
    pixels = {}
    first_run_pixels = {}
    floor = []
    tour = counted = 0
    warming = True
    while counted < TOURS:
        # Each tour has a sandbox of its own: a tour signs a user up and starts its break, and the seeded matches start
        # a few minutes after their sandbox.
        place = tempfile.mkdtemp(dir=folder)
        own = Sandbox(bin_dir, place)
        # Taken before the app starts, since the driver compiles for its first frames too.
        cached = cached_files()
        # The floor's button beside each tour, so that both meet the machine as it is then.
        floor += floor_presses(bin_dir, env, place)
        run = Driven(bin_dir, own, env, place)
        try:
            run.sign_in()
            if tour == 0:
                found["idle_frames"], found["idle_cpu_ms"] = at_rest(run.app, run.frames)
                # Each of the other tabs at rest too: a countdown on the match list ticks once a second.
                for tab, screen in TABS:
                    run.go(tab, screen)
                    found[f"idle_frames_{screen}"], found[f"idle_cpu_ms_{screen}"] = at_rest(run.app, run.frames)
                run.go("Home", "Home")
            run.tour()
            if tour == 0:
                time.sleep(REST_S)
                found["toured_rss"], found["toured_pss"] = memory_mb(run.app.process.pid)
                found["screens"] = len(run.openings)
                # A web page is shown by a process of its own, with the browser engine's processes under it.
                run.go("More", "MoreScreens")
                run.go("About Us", "OpenURLScreen")
                run.app.find(re.compile(r"About us", re.IGNORECASE), timeout=30)
                time.sleep(REST_S)
                found["page_rss"], found["page_pss"] = family_memory_mb(run.app.process.pid)
                found["page_processes"] = len(family(run.app.process.pid))
        finally:
            run.stop()
            own.stop()
        if missing := SCREENS - run.openings.keys():
            raise Failure(f"tour {tour + 1} did not reach {', '.join(sorted(missing))}")
        warming = warming and (tour == 0 or cached_files() != cached) and tour < MAX_FIRST_RUNS
        counted += not warming
        for screen, ms in run.openings.items():
            kept = first_run if warming else slowest
            kept[screen] = max(kept.get(screen, 0), ms)
        for screen, times in run.pixels.items():
            kept = first_run_pixels if warming else pixels
            kept[screen] = tuple(map(slower, times, kept.get(screen, (None, None))))
        tour += 1
    found["first_runs"] = tour - counted
    found["openings"] = dict(sorted(slowest.items(), key=lambda each: -each[1]))
    found["first_run_openings"] = dict(sorted(first_run.items(), key=lambda each: -each[1]))
    found["pixels"] = dict(sorted(pixels.items(), key=lambda each: -(each[1][0] or 0)))
    found["first_run_pixels"] = dict(sorted(first_run_pixels.items(), key=lambda each: -(each[1][0] or 0)))
    found["floor_presses"] = floor
    return found


def laps(bin_dir, sandbox, env, folder):
    """Memory over laps of sign in, every tab, log out."""
    run = Driven(bin_dir, sandbox, env, folder)
    sizes = {}
    try:
        for lap in range(1, LAPS + 1):
            run.sign_in(measured=False)
            for tab in ("Matches", "My Keys", "Wallet", "More", "Home"):
                run.open(tab, measured=False)
            run.log_out()
            if lap in (20, LAPS):
                time.sleep(REST_S)
                sizes[lap] = memory_mb(run.app.process.pid)
    finally:
        run.stop()
    return sizes


def keep_transactions(folder, rows):
    """Gives the demo user of a stopped sandbox exactly that many transactions, copies of those it has."""
    db = sqlite3.connect(os.path.join(folder, "sandbox", "sandbox.sqlite"))
    with db:
        (user,), = db.execute("SELECT id FROM users WHERE mobile = ?", (DEMO_MOBILE,))
        columns = "user_id, kind, description, deposit, winning, bonus, tax, created_at"
        while db.execute("SELECT COUNT(*) FROM transactions WHERE user_id = ?", (user,)).fetchone()[0] < rows:
            db.execute(f"INSERT INTO transactions ({columns}) SELECT {columns} FROM transactions WHERE user_id = ?",
                       (user,))
        db.execute("DELETE FROM transactions WHERE user_id = ? AND id NOT IN "
                   "(SELECT id FROM transactions WHERE user_id = ? ORDER BY id DESC LIMIT ?)", (user, user, rows))
    db.close()


def scrolled_frame(bin_dir, env, folder, rows):
    """The middle cost, in milliseconds, of the frames drawn while the transaction history scrolls by the wheel, once
    all of its rows have been loaded. The sandbox keeps its database to itself, so it gets one of its own."""
    place = tempfile.mkdtemp(dir=folder)
    sandbox = Sandbox(bin_dir, place)
    sandbox.stop()
    keep_transactions(place, rows)
    sandbox = Sandbox(bin_dir, place, port=sandbox.port)
    run = Driven(bin_dir, sandbox, env, place)
    try:
        run.sign_in(measured=False)
        run.open("Wallet", measured=False)
        run.open("Transaction History", measured=False)
        x, y, w, h = run.app.window_box()
        subprocess.run(["xdotool", "mousemove", str(x + w // 2), str(y + h // 2)], check=True)
        # Down to the end a page at a time, so that every row is loaded: the list brings its next page only when its
        # Load more is pressed, which the wheel never does.
        rows_shown(run.app, run.frames, time.monotonic_ns())
        while load_more(run.app):
            subprocess.run(["xdotool", "click", "--repeat", "40", "--delay", "8", "5"], check=True)
        begun = time.monotonic_ns()
        for button in ("4", "5", "4", "5"):
            subprocess.run(["xdotool", "click", "--repeat", "30", "--delay", "16", button], check=True)
        costs = [frame[1] / 1000 for frame in run.frames.between(begun, time.monotonic_ns())]
    finally:
        run.stop()
        sandbox.stop()
    return statistics.median(costs) if costs else float("nan")


def load_more(app, timeout=30):
    """Presses a list's Load more through the screen reader once the page before has come, as a player would at the
    end of the list; false once the list has no more to bring. The button is pressed wherever it lies, in sight or
    not, since the wheel may not yet have brought it there."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        go_on()
        found = app.every_node("Load more", PRESSABLE)
        if not found:
            return False
        if found[0].has(pyatspi.STATE_SENSITIVE) and found[0].has(pyatspi.STATE_ENABLED):
            action = found[0].acc.queryAction()
            action.doAction([action.getName(index) for index in range(action.nActions)].index("Press"))
            return True
        time.sleep(0.05)
    raise Failure("the list's next page did not come")


def longest_gap_ms(frames):
    return max(((later[0] - earlier[0]) / 1e6 for earlier, later in zip(frames, frames[1:])), default=0.0)


def until_quiet(frames, after):
    """The frames up to the first pause that goes on for QUIET_MS after `after` (ns), when what the screen drew had come
    to rest. A pause in which the screen reader found the rows began with them drawn: the reader is answered on the GUI
    thread, so it was free, and nothing was left to draw. A list that waits for its reply while a countdown ticks once
    a second, such as the match list, found its rows in the tree some 100 ms after the frame that drew them, and the
    rest until the next tick was counted as its opening's longest interval."""
    for index, (earlier, later) in enumerate(zip(frames, frames[1:])):
        if later[0] - max(earlier[0], after) > QUIET_MS * 1e6:
            return frames[:index + 1]
    return frames


def rows_shown(app, frames, after, timeout=60):
    """The last frame (ns) before the window came to rest with a row of a list in the screen reader's tree. The tree is
    read only once nothing has been drawn for QUIET_MS: its reader is answered on the GUI thread, and read every 50 ms
    while the list opened, it held that thread for tens of milliseconds of the opening that it measured. A list that
    waits for its reply draws its spinner until the rows come, so it does not rest before them."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        drawn = frames.between(after, time.monotonic_ns())
        last = drawn[-1][0] if drawn else after
        if time.monotonic_ns() - last > QUIET_MS * 1e6:
            nodes = app.nodes()
            if any(node.parent and node.parent.role == pyatspi.ROLE_LIST for node in nodes):
                return last
        time.sleep(0.05)
    raise Failure("no row of a list was shown")


def list_run(bin_dir, sandbox, env, folder, name, rows):
    """One list with that many rows, in a fresh run of the app: its memory above Home's at rest once it has opened and
    been scrolled, the longest interval between frames from the press until the screen came to rest once its rows were
    shown, and the longest while the mouse wheel scrolls it down and up."""
    path, field, steps = LISTS[name]
    sandbox.post("/sandbox/rows", {"path": path, "rows": rows, **({"field": field} if field else {})})
    run = Driven(bin_dir, sandbox, env, folder)
    try:
        run.sign_in(measured=False)
        time.sleep(REST_S)
        at_rest = memory_mb(run.app.process.pid)[0]
        for control, screen in steps[:-1]:
            run.go(control, screen)
        run.app.enabled(steps[-1][0], PRESSABLE)
        pressed = press(run.app, steps[-1][0])
        run.frames.first(pressed, lambda shows: front(shows) == steps[-1][1])
        shown = rows_shown(run.app, run.frames, pressed)
        time.sleep(REST_S)
        opening = until_quiet(run.frames.between(pressed, time.monotonic_ns()), shown)
        x, y, w, h = run.app.window_box()
        subprocess.run(["xdotool", "mousemove", str(x + w // 2), str(y + h // 2)], check=True)
        scrolled = []
        for button in ("5", "4", "5", "4"):
            begun = time.monotonic_ns()
            subprocess.run(["xdotool", "click", "--repeat", "25", "--delay", "16", button], check=True)
            scrolled.append(run.frames.between(begun, time.monotonic_ns()))
        time.sleep(REST_S)
        return {"memory_mb": memory_mb(run.app.process.pid)[0] - at_rest, "rows_ms": (shown - pressed) / 1e6,
                "open_gap_ms": longest_gap_ms(opening),
                "scroll_gap_ms": max(longest_gap_ms(frames) for frames in scrolled)}
    finally:
        run.stop()
        sandbox.post("/sandbox/rows", {"path": path, "rows": 0})


def list_runs(bin_dir, env, folder):
    """Every list at each number of rows, on a sandbox of its own that makes each reply of the list's path that long."""
    place = tempfile.mkdtemp(dir=folder)
    sandbox = Sandbox(bin_dir, place)
    try:
        return {name: {rows: list_run(bin_dir, sandbox, env, place, name, rows) for rows in LIST_ROWS}
                for name in LISTS}
    finally:
        sandbox.stop()


def sign_in_reply_ms(sandbox):
    """How long the sandbox takes to answer a sign-in, which Home's first opening waits for."""
    times = []
    for _ in range(5):
        begun = time.monotonic_ns()
        sandbox.post("/api/v1/auth/login", {"email": DEMO_MOBILE, "password": DEMO_PASSWORD, "fcm_token": "", "device_type": 0})
        times.append((time.monotonic_ns() - begun) / 1e6)
    return statistics.median(times)


def frames_of(ms):
    return None if ms is None else ms / FRAME_MS


def measure(bin_dir, env, sandbox, folder, kept):
    """Fills `kept` with each part's figures as it is measured, so that a run that stops still leaves them."""
    figures, details = kept["figures"], kept["details"]
    if "start" in PARTS or "tours" in PARTS:
        starts = start_runs(bin_dir, sandbox, env, folder)
        starts["sign_in_reply_ms"] = sign_in_reply_ms(sandbox)
        details.update(starts)
        figures["start_ratio"] = starts["start"] / starts["floor_start"]
        figures["form_ratio"] = starts["form"] / starts["floor_start"]
    if "tours" in PARTS:
        tours(bin_dir, env, folder, kept, starts)
    if "scroll" in PARTS:
        # The middle frame of one run of the app moves by a third from run to run, more than the two lists differ:
        # the two take turns, and the ratio is the middle of the pairs'.
        pairs = [(scrolled_frame(bin_dir, env, folder, 20), scrolled_frame(bin_dir, env, folder, 1000))
                 for _ in range(SCROLL_PAIRS)]
        details["scroll_20_ms"] = statistics.median(few for few, _ in pairs)
        details["scroll_1000_ms"] = statistics.median(many for _, many in pairs)
        figures["scroll_ratio"] = statistics.median(many / few for few, many in pairs)
    if "lists" in PARTS:
        lists = kept["lists"] = list_runs(bin_dir, env, folder)
        longest, shortest = max(LIST_ROWS), min(LIST_ROWS)
        figures["list_memory_mb"] = max(sizes[longest]["memory_mb"] - sizes[shortest]["memory_mb"]
                                        for sizes in lists.values())
        figures["list_open_frames"] = max(run["open_gap_ms"] for sizes in lists.values()
                                          for run in sizes.values()) / FRAME_MS
        figures["list_scroll_frames"] = max(run["scroll_gap_ms"] for sizes in lists.values()
                                            for run in sizes.values()) / FRAME_MS
    if "laps" in PARTS and LAPS >= 20:
        sizes = laps(bin_dir, sandbox, env, folder)
        figures["growth_percent"] = 100 * (sizes[LAPS][0] / sizes[20][0] - 1)
        details["lap20_rss"], details["lap_last_rss"] = sizes[20][0], sizes[LAPS][0]


def tours(bin_dir, env, folder, kept, starts):
    """The tours' openings, rests and memory, with the floor's button pressed beside them."""
    figures, details = kept["figures"], kept["details"]
    driven = driven_runs(bin_dir, env, folder)
    for key in ("openings", "first_run_openings", "pixels", "first_run_pixels"):
        kept[key] = driven.pop(key)
    kept["reached"] = sorted(kept["openings"])
    floor = driven.pop("floor_presses")
    kept["floor_presses"] = floor
    driven["floor_press_ms"], driven["floor_press_slowest_ms"] = statistics.median(floor), max(floor)
    details.update(driven)
    pixels, first_run = kept["pixels"], kept["first_run_pixels"]
    figures.update({
        "memory_ratio": driven["toured_rss"] / starts["floor_rss"],
        "memory_pss_ratio": driven["toured_pss"] / starts["floor_pss"],
        "press_frames": frames_of(max(first for first, _ in pixels.values() if first is not None)),
        "press_content_frames": frames_of(max(content for _, content in pixels.values() if content is not None)),
        "floor_press_frames": frames_of(driven["floor_press_ms"]),
        "first_run_press_frames": frames_of(max((first for first, _ in first_run.values() if first is not None),
                                                default=None)),
        "open_frames": max(kept["openings"].values()) / FRAME_MS,
        "first_run_open_frames": max(kept["first_run_openings"].values()) / FRAME_MS,
        "idle_frames": driven["idle_frames"],
        "idle_cpu_ms": driven["idle_cpu_ms"],
        "tabs_idle_cpu_ms": max(driven[f"idle_cpu_ms_{screen}"] for _, screen in TABS),
        "page_memory_ratio": driven["page_pss"] / starts["floor_pss"],
    })


class Load:
    """The machine's load average over the run, read every few seconds."""

    def __init__(self):
        self.seen = []
        self.done = threading.Event()
        self.read()
        threading.Thread(target=self._watch, daemon=True).start()

    def read(self):
        with open("/proc/loadavg") as file:
            self.seen.append(float(file.read().split()[0]))

    def _watch(self):
        while not self.done.wait(5):
            self.read()

    def stop(self):
        self.done.set()
        self.read()

    def said(self):
        cores = os.cpu_count()
        lowest, highest, middle = min(self.seen), max(self.seen), statistics.median(self.seen)
        loaded = "loaded" if highest > cores / 2 else "not loaded"
        return (f"The machine was {loaded}: load average {lowest:.1f} to {highest:.1f} (middle {middle:.1f}) "
                f"over the run, on {cores} cores")


def cell(ms):
    """A time in frames, marked where it is over the goal."""
    if ms is None:
        return f"{'-':>7}  "
    return f"{ms / FRAME_MS:>7.2f}{'!' if ms / FRAME_MS > REACH['press_frames'] else ' '} "


def print_screens(results, measured):
    """Every screen's first opening by press and pixels, with each renderer, in frames."""
    screens = sorted({screen for renderer in measured for screen in results[renderer].get("pixels", {})},
                     key=lambda screen: -max((results[renderer].get("pixels", {}).get(screen, (0, 0))[0] or 0)
                                             for renderer in measured))
    if not screens:
        return
    print("First openings, press to pixels, in frames (slowest of the tours that count; ! over "
          f"{REACH['press_frames']} frames): to the first changed frame, and to the frame with the screen's content")
    print(f"{'screen':<22} " + " ".join(f"{renderer + ' first':>9} {'content':>9}" for renderer in measured))
    for screen in screens:
        print(f"{screen:<22} " + " ".join(
            cell(results[renderer].get("pixels", {}).get(screen, (None, None))[0])
            + cell(results[renderer].get("pixels", {}).get(screen, (None, None))[1]) for renderer in measured))
    for renderer in measured:
        over = [screen for screen, (first, _) in results[renderer].get("pixels", {}).items()
                if first is not None and first / FRAME_MS > REACH["press_frames"]]
        print(f"{renderer}: {len(over)} screens over {REACH['press_frames']} frames to the first changed frame"
              + (f": {', '.join(over)}" if over else ""))
        if "floor_presses" in results[renderer]:
            print(f"{renderer}: the floor's button, press to its first changed frame: "
                  + ", ".join(f"{ms:.0f}" for ms in results[renderer]["floor_presses"]) + " ms")
    print()


# Set by a signal to end the run; it ends at the next press rather than at once, since a helper ended while it holds
# a key down leaves the key held for the runs after it.
ENDING = threading.Event()


def stop(*_):
    ENDING.set()


def go_on():
    if ENDING.is_set():
        raise Failure("the run was ended by a signal")


def main():
    global SCREEN
    bin_dir, json_path = os.path.abspath(sys.argv[1]), sys.argv[2]
    # Ended early, a run still writes and prints what it has measured.
    signal.signal(signal.SIGTERM, stop)
    folder = tempfile.mkdtemp(prefix="vornik-bench-")
    load = Load()
    SCREEN = pixels.Screen()
    sandbox = Sandbox(bin_dir, folder)
    results = {}
    stopped = {}
    try:
        for renderer, extra in RENDERERS.items():
            env = {key: value for key, value in os.environ.items() if key != "QT_QUICK_BACKEND"}
            env.update(TRACE, **extra)
            # A renderer whose runs stop still leaves what they measured, the other's figures, and what stopped it.
            results[renderer] = {"figures": {}, "details": {}}
            try:
                measure(bin_dir, env, sandbox, folder, results[renderer])
            except (Failure, subprocess.SubprocessError) as failure:
                stopped[renderer] = results[renderer]["stopped"] = str(failure)
    finally:
        sandbox.stop()
        load.stop()
        results["load"] = load.seen
        with open(json_path, "w") as file:
            json.dump(results, file, indent=2)

    measured = [renderer for renderer in RENDERERS if results[renderer]["figures"]]
    if measured:
        keys = list(dict.fromkeys(key for renderer in measured for key in results[renderer]["figures"]))
        print(f"{'figure':<22} " + " ".join(f"{renderer:>9}" for renderer in measured) + f" {'at most':>8}")
        for key in keys:
            row = [results[renderer]["figures"].get(key) for renderer in measured]
            print(f"{key:<22} " + " ".join(f"{'-':>9}" if value is None else f"{value:>9.2f}" for value in row)
                  + f" {REACH.get(key, ''):>8}")
        print()
    print_screens(results, measured)
    for renderer in measured:
        kept = results[renderer]
        print(f"{renderer}: " + ", ".join(f"{key} {value:.1f}" for key, value in kept["details"].items()))
        if "reached" in kept:
            print(f"{renderer}, {len(kept['reached'])} screens reached: {', '.join(kept['reached'])}")
            for kind, title in (("openings", "slowest openings by the frame trace"),
                                ("first_run_openings", "on the first run")):
                slowest = list(kept[kind].items())[:5]
                print(f"{renderer}, {title}: " + ", ".join(f"{name} {ms:.0f} ms" for name, ms in slowest))
        for name, sizes in kept.get("lists", {}).items():
            print(f"{renderer}, {name}: " + "; ".join(
                f"{rows} rows +{run['memory_mb']:.0f} MB, opening {run['open_gap_ms']:.0f} ms, "
                f"scroll {run['scroll_gap_ms']:.0f} ms" for rows, run in sizes.items()))
    print(load.said())
    for renderer, why in stopped.items():
        print(f"The runs with the {renderer} renderer stopped, after the figures above: {why}")
    if stopped:
        sys.exit(1)


if __name__ == "__main__":
    main()
