"""The desktop that the journeys run on leaves nothing behind: its home and the temporary files made in it go when its
command passes, stay to be read when it fails, and a signal that ends the session ends every process in it."""

import os
import shutil
import signal
import subprocess
import sys
import time

SESSION = os.path.join(os.path.dirname(os.path.abspath(__file__)), "session")
# A command line that no other process has, to look for once the session has ended.
MARKER = "617.25"


def started(command):
    """The session running `command`, and the home that it gave it (its first line of output)."""
    session = subprocess.Popen([SESSION, "sh", "-c", f"echo $HOME ${{TMPDIR:-none}}; {command}"], stdout=subprocess.PIPE,
                               stderr=subprocess.PIPE, text=True)
    home, temporary = session.stdout.readline().split()
    return session, home, temporary


def ended(session):
    """Its status and what it said on standard error, once it and everything that holds its output have ended."""
    try:
        _, said = session.communicate(timeout=60)
    except subprocess.TimeoutExpired:
        session.kill()
        check(False, "the session ended, and nothing that it started holds its output")
    return session.returncode, said


def check(that, what):
    if not that:
        print(f"FAILED: {what}")
        sys.exit(1)
    print(f"ok {what}")


def sleeping():
    """Whether a process started with the marker is there."""
    return subprocess.run(["pgrep", "-f", f"sleep {MARKER}"], capture_output=True).returncode == 0


def waited(condition, timeout):
    deadline = time.monotonic() + timeout
    while not condition():
        if time.monotonic() > deadline:
            return False
        time.sleep(0.05)
    return True


session, home, temporary = started("mktemp -d >/dev/null; exit 0")
status, _ = ended(session)
check(status == 0 and temporary.startswith(home + "/") and not os.path.exists(home),
      "a command that passes leaves no home, nor the temporary files that it made")

session, home, _ = started("exit 3")
status, said = ended(session)
kept = os.path.isdir(home)
shutil.rmtree(home, ignore_errors=True)
check(status == 3 and kept and home in said, "a command that fails gives its status and keeps its home, and says where")

session, home, _ = started(f"sleep {MARKER} & sleep {MARKER}")
# The command has started once its sleeps show.
check(waited(sleeping, 30), "the session's command started")
session.send_signal(signal.SIGTERM)
status, _ = ended(session)
left = not waited(lambda: not sleeping(), 10)
shutil.rmtree(home, ignore_errors=True)
check(status != 0 and not left, "a signal that ends the session ends the command and whatever it started")
