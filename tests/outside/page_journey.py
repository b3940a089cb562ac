"""The process that shows web pages: one that is killed leaves a page that says so and can be tried again, and one
that is stopped neither draws over the app once its page has closed nor outlives the app."""

import os
import signal
import subprocess
import time

from screenreader import App, Failure, Journey, main, pyatspi

TERMS = "Terms & Conditions"


def helpers_of(app):
    """The pids of the app's page processes."""
    found = subprocess.run(["pgrep", "-P", str(app.process.pid), "-f", "fantasy-vornik-page"],
                           capture_output=True, text=True).stdout.split()
    return [int(pid) for pid in found]


def helper_of(app, besides=(), timeout=20):
    """The page process that starts with a page, not one of those given."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        if helpers := [pid for pid in helpers_of(app) if pid not in besides]:
            return helpers[0]
        time.sleep(0.1)
    raise Failure("no page process started")


def visible_windows(pid):
    return subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)],
                          capture_output=True, text=True).stdout.split()


def wait_until(condition, what, timeout=20):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        if condition():
            return
        time.sleep(0.1)
    raise Failure(what)


def gone(pid):
    try:
        with open(f"/proc/{pid}/stat") as stat:
            return stat.read().split(") ")[1].startswith("Z")
    except FileNotFoundError:
        return True


def journey():
    with Journey("page") as j, App() as app:
        app.press(TERMS)
        first = helper_of(app)
        wait_until(lambda: visible_windows(first), "the page never showed")
        os.kill(first, signal.SIGKILL)
        app.find("This page could not be shown.")
        app.check_screen("page failed")
        app.picture("page-failed")
        app.press("Try again", pyatspi.ROLE_PUSH_BUTTON)
        second = helper_of(app, besides=[first])
        wait_until(lambda: visible_windows(second), "the page tried again never showed")
        if app.has("This page could not be shown."):
            raise Failure("the page that was tried again still says that it could not be shown")
        j.step("a page process that is killed leaves a page that says so, and trying again shows the page")

        os.kill(second, signal.SIGSTOP)
        # The page has the keyboard, so its own back arrow, which a stopped process cannot take from the app.
        app.press("Back", pyatspi.ROLE_PUSH_BUTTON)
        app.find("Sign In", pyatspi.ROLE_PUSH_BUTTON)
        if visible_windows(second):
            raise Failure("a stopped page process still draws over the app after its page closed")
        j.step("a stopped page process draws nothing once its page has closed")

        app.press(TERMS)
        third = helper_of(app, besides=[second])
        wait_until(lambda: visible_windows(third), "the page never showed")
        os.kill(third, signal.SIGSTOP)
        app.stop()
        wait_until(lambda: gone(second) and gone(third), "a stopped page process outlived the app", timeout=10)
        j.step("stopped page processes end with the app")


if __name__ == "__main__":
    main(journey)
