"""Started from a menu with no settings, the app says in a window what is missing, and ends when it is closed."""

import os
import subprocess
import tempfile

from screenreader import Failure, Journey, Started, main, pyatspi


def journey():
    with Journey("start problem") as j:
        binaries = os.environ.get("VORNIK_BIN") or os.path.join(os.path.dirname(__file__), "../../build/release/bin")
        # As from a menu: no settings file, and no terminal to read the line on.
        app = Started(subprocess.Popen(
            [os.path.join(binaries, "fantasy-vornik"), "--data-dir", tempfile.mkdtemp(prefix="vornik-")],
            stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True))
        app.find("Fantasy Vornik cannot start")
        app.find("No servers are set: give --api-base and --support-base, or a settings file.")
        app.check_screen("why it cannot start")
        j.step("the window says what is missing")

        app.press("Close", pyatspi.ROLE_PUSH_BUTTON)
        status = app.process.wait(10)
        line = app.process.stderr.read()
        if status != 2 or "no servers are set" not in line:
            raise Failure(f"closing the window ended the app with {status} and {line!r}")
        j.step("closing it ends the app with the line and status 2")


main(journey)
