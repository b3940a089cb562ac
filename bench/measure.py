"""Measures the release binary as users run it, beside the floor measured in the same way.

Each program is its own process in an X window, with the frame trace on: every frame that reaches the screen is a line
of its log, with the monotonic clock when it ended and what it showed. The app runs with its real desktop adapters
against the sandbox and is driven from outside: controls are found by name and role and pressed through the screen
reader's tree, lists are scrolled by the mouse wheel. Runs of the app and the floor take turns, once with the default
renderer and once with the software one. BENCH_RUNS, BENCH_TOURS and BENCH_LAPS make a run shorter.

    measure.py BIN_DIR JSON   (inside tests/outside/session)
"""

import json
import os
import sqlite3
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../tests/outside"))
from screenreader import DEMO_MOBILE, DEMO_PASSWORD, PRESSABLE, App, Failure, Sandbox, pass_welcome, pyatspi  # noqa: E402,E501

FRAME_MS = 1000 / 60
RENDERERS = {"default": {}, "software": {"QT_QUICK_BACKEND": "software"}}
TRACE = {"QT_LOGGING_RULES": "vornik.frames.debug=true", "QT_FORCE_STDERR_LOGGING": "1"}
REACH = {"start_ratio": 1.5, "form_ratio": 1.5, "memory_ratio": 3, "open_frames": 3, "idle_frames": 0,
         "idle_cpu_ms": 50, "growth_percent": 2, "scroll_ratio": 1.2}
RUNS = int(os.environ.get("BENCH_RUNS", "9"))
LAPS = int(os.environ.get("BENCH_LAPS", "200"))
TOURS = int(os.environ.get("BENCH_TOURS", "3"))
REST_S = 2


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


# The tour: from each tab, the screens that one press opens, but the web pages. Each is left with the back key.
TOUR = {
    "Home": ["Leaderboard", "News", "Notifications", "Profile", "Buy Bronze keys", "What if I lose?", "Play"],
    "Matches": ["My Matches", "KAV vs MAL"],
    "My Keys": ["Buy at level 1", "Redeem at level 8"],
    "Wallet": ["Add Cash", "Withdraw", "Key History", "Transaction History"],
    "More": ["Invite Friends", "Verify Account", "Gaming Controls", "Contact Us", "TDS Report", "GST Report",
             "Settings", "Policies"],
}


def front(shows):
    return shows.split(" ", 1)[0]


class Driven:
    """One run of the app, signed in, with the first opening of each screen it has shown."""

    def __init__(self, bin_dir, sandbox, env, folder):
        place = tempfile.mkdtemp(dir=folder)
        self.app = App(bin_dir=bin_dir, env=env, sandbox=sandbox, folder=place).start()
        self.frames = Frames(os.path.join(place, "app.log"))
        self.openings = {}

    def stop(self):
        self.app.stop()

    def shows(self):
        self.frames.read()
        time.sleep(0.3)
        return front(self.frames.read()[-1][2])

    def open(self, name, timeout=10):
        """Presses a control and waits for the first frame of another screen; returns that screen."""
        before = self.shows()
        pressed = press(self.app, name)
        try:
            frame = self.frames.first(pressed, lambda shows: front(shows) != before, timeout)
        except Failure:
            return None
        self.openings.setdefault(front(frame[2]), (frame[0] - pressed) / 1e6)
        return front(frame[2])

    def back_to(self, screen):
        self.app.back()
        try:
            self.frames.first(time.monotonic_ns() - 10**9, lambda shows: front(shows) == screen, 5)
        except Failure:
            pass

    def sign_in(self):
        self.app.find("Sign In", pyatspi.ROLE_PUSH_BUTTON)
        pressed = sign_in(self.app)
        home = self.frames.first(pressed, lambda shows: front(shows) == "Home")
        self.openings.setdefault("Home", (home[0] - pressed) / 1e6)
        pass_welcome(self.app)

    def tour(self):
        for tab, controls in TOUR.items():
            screen = self.open(tab) if tab != "Home" else "Home"
            for control in controls:
                if self.app.has(control, PRESSABLE) and self.open(control):
                    self.back_to(screen)
                if self.shows() != screen:
                    self.open(tab)
        self.open("Home")

    def log_out(self):
        self.open("More")
        self.app.press("Logout", pyatspi.ROLE_PUSH_BUTTON)
        self.app.find("Sign In", pyatspi.ROLE_PUSH_BUTTON)


def driven_runs(bin_dir, sandbox, env, folder):
    """Tours of every screen, each in a fresh run of the app; the first also weighs the app after its tour, then rests
    on Home and laps."""
    found = {}
    # A graphics driver keeps the shaders that it compiled for a program on the disk, so only the very first run on a
    # machine compiles them while it draws. That run is the first tour's, whose openings count apart.
    slowest = {}
    first_run = {}
    for tour in range(TOURS + 1):
        run = Driven(bin_dir, sandbox, env, folder)
        try:
            run.sign_in()
            if tour == 0:
                found["idle_frames"], found["idle_cpu_ms"] = at_rest(run.app, run.frames)
            run.tour()
            if tour == 0:
                time.sleep(REST_S)
                found["toured_rss"], found["toured_pss"] = memory_mb(run.app.process.pid)
                found["screens"] = len(run.openings)
        finally:
            run.stop()
        for screen, ms in run.openings.items():
            kept = first_run if tour == 0 else slowest
            kept[screen] = max(kept.get(screen, 0), ms)
    found["openings"] = dict(sorted(slowest.items(), key=lambda each: -each[1]))
    found["first_run_openings"] = dict(sorted(first_run.items(), key=lambda each: -each[1]))
    return found


def laps(bin_dir, sandbox, env, folder):
    """Memory over laps of sign in, every tab, log out."""
    run = Driven(bin_dir, sandbox, env, folder)
    sizes = {}
    try:
        for lap in range(1, LAPS + 1):
            run.sign_in()
            for tab in ("Matches", "My Keys", "Wallet", "More", "Home"):
                run.open(tab)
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
        run.sign_in()
        run.open("Wallet")
        run.open("Transaction History")
        x, y, w, h = run.app.window_box()
        subprocess.run(["xdotool", "mousemove", str(x + w // 2), str(y + h // 2)], check=True)
        # Down to the end a page at a time, so that every row is loaded.
        for _ in range(rows // 20 + 1):
            subprocess.run(["xdotool", "click", "--repeat", "40", "--delay", "8", "5"], check=True)
            time.sleep(0.3)
        begun = time.monotonic_ns()
        for button in ("4", "5", "4", "5"):
            subprocess.run(["xdotool", "click", "--repeat", "30", "--delay", "16", button], check=True)
        costs = [frame[1] / 1000 for frame in run.frames.between(begun, time.monotonic_ns())]
    finally:
        run.stop()
        sandbox.stop()
    return statistics.median(costs) if costs else float("nan")


def sign_in_reply_ms(sandbox):
    """How long the sandbox takes to answer a sign-in, which Home's first opening waits for."""
    times = []
    for _ in range(5):
        begun = time.monotonic_ns()
        sandbox.post("/api/v1/auth/login", {"email": DEMO_MOBILE, "password": DEMO_PASSWORD, "fcm_token": "", "device_type": 0})
        times.append((time.monotonic_ns() - begun) / 1e6)
    return statistics.median(times)


def measure(bin_dir, env, sandbox, folder):
    starts = start_runs(bin_dir, sandbox, env, folder)
    starts["sign_in_reply_ms"] = sign_in_reply_ms(sandbox)
    driven = driven_runs(bin_dir, sandbox, env, folder)
    openings = driven.pop("openings")
    first_run = driven.pop("first_run_openings")
    figures = {
        "start_ratio": starts["start"] / starts["floor_start"],
        "form_ratio": starts["form"] / starts["floor_start"],
        "memory_ratio": driven["toured_rss"] / starts["floor_rss"],
        "memory_pss_ratio": driven["toured_pss"] / starts["floor_pss"],
        "open_frames": max(openings.values()) / FRAME_MS,
        "first_run_open_frames": max(first_run.values()) / FRAME_MS,
        "idle_frames": driven["idle_frames"],
        "idle_cpu_ms": driven["idle_cpu_ms"],
    }
    driven["scroll_20_ms"] = scrolled_frame(bin_dir, env, folder, 20)
    driven["scroll_1000_ms"] = scrolled_frame(bin_dir, env, folder, 1000)
    figures["scroll_ratio"] = driven["scroll_1000_ms"] / driven["scroll_20_ms"]
    if LAPS >= 20:
        sizes = laps(bin_dir, sandbox, env, folder)
        figures["growth_percent"] = 100 * (sizes[LAPS][0] / sizes[20][0] - 1)
        driven["lap20_rss"], driven["lap_last_rss"] = sizes[20][0], sizes[LAPS][0]
    return figures, {**starts, **driven}, {"openings": openings, "first_run_openings": first_run}


def main():
    bin_dir, json_path = os.path.abspath(sys.argv[1]), sys.argv[2]
    folder = tempfile.mkdtemp(prefix="vornik-bench-")
    load = open("/proc/loadavg").read().split()[:3]
    sandbox = Sandbox(bin_dir, folder)
    results = {"load": [float(each) for each in load]}
    try:
        for renderer, extra in RENDERERS.items():
            env = {key: value for key, value in os.environ.items() if key != "QT_QUICK_BACKEND"}
            env.update(TRACE, **extra)
            figures, details, openings = measure(bin_dir, env, sandbox, folder)
            results[renderer] = {"figures": figures, "details": details, **openings}
    finally:
        sandbox.stop()
    results["load_after"] = [float(each) for each in open("/proc/loadavg").read().split()[:3]]
    with open(json_path, "w") as file:
        json.dump(results, file, indent=2)

    print(f"{'figure':<22} {'default':>9} {'software':>9} {'at most':>8}")
    for key in results["default"]["figures"]:
        row = [results[renderer]["figures"][key] for renderer in RENDERERS]
        print(f"{key:<22} {row[0]:>9.2f} {row[1]:>9.2f} {REACH.get(key, ''):>8}")
    print()
    for renderer in RENDERERS:
        details = results[renderer]["details"]
        print(f"{renderer}: " + ", ".join(f"{key} {value:.1f}" for key, value in details.items()))
        for kind, title in (("openings", "slowest openings"), ("first_run_openings", "on the first run")):
            slowest = list(results[renderer][kind].items())[:5]
            print(f"{renderer}, {title}: " + ", ".join(f"{name} {ms:.0f} ms" for name, ms in slowest))
    print(f"load average {' '.join(load)} before, {' '.join(map(str, results['load_after']))} after")


if __name__ == "__main__":
    main()
