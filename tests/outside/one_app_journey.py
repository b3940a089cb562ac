"""One app to a data folder: a later start hands its link to the app that runs on the folder and ends, whatever other
users of the machine do, and says why when that app does not answer."""

import fcntl
import hashlib
import os
import signal
import socket
import subprocess
import time

from screenreader import App, Failure, Journey, main

NOBODY = 65534


def squat(name):
    """Another user's process that binds the abstract socket name that this folder's links once went to."""
    reader, writer = os.pipe()
    child = os.fork()
    if child == 0:
        os.close(reader)
        os.setgid(NOBODY)
        os.setuid(NOBODY)
        squatter = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        squatter.bind("\0" + name)
        squatter.listen(4)
        os.write(writer, b"bound")
        signal.pause()
        os._exit(0)
    os.close(writer)
    if os.read(reader, 5) != b"bound":
        raise Failure("the other user's process did not bind its socket")
    return child


def second_start(app, link, env=None):
    """Starts the app again on the same folder and waits for it to end: its status and what it said."""
    process = subprocess.Popen(
        [os.path.join(app.bin_dir, "fantasy-vornik"), "--data-dir", os.path.join(app.folder, "app"),
         "--settings", app.settings, link],
        env=dict(app.env, **(env or {})), stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    try:
        output, _ = process.communicate(timeout=20)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()
        raise Failure("a second app on the same data folder runs beside the first")
    return process.returncode, output


def journey():
    with Journey("one-app") as j:
        app = App()
        folder = os.path.realpath(os.path.join(app.folder, "app"))
        os.makedirs(folder, mode=0o700, exist_ok=True)
        digest = hashlib.sha256(folder.encode()).digest()[:16].hex()
        # Only root can start a process of another user here; without one, the socket is still proven ours.
        squatter = squat(f"fantasy-vornik-{os.geteuid()}-{digest}") if os.geteuid() == 0 else None
        try:
            with app:
                status, output = second_start(app, "fantasyvornik://open?link=x1")
                if status != 0:
                    raise Failure(f"a second start ended with status {status}: {output}")
                j.step("with another user's process on the old socket name, a second start hands its link over")
        finally:
            if squatter:
                os.kill(squatter, signal.SIGKILL)
                os.waitpid(squatter, 0)

        # The folder held by something that takes no links: the start says so and ends.
        held = os.open(folder, os.O_RDONLY)
        fcntl.flock(held, fcntl.LOCK_EX)
        started = time.monotonic()
        # Offscreen, it says so on its output alone, rather than also in a window that waits to be closed.
        status, output = second_start(app, "", {"QT_QPA_PLATFORM": "offscreen"})
        os.close(held)
        if status == 0 or "in use by another copy of the app" not in output:
            raise Failure(f"a start on a held folder ended with {status}: {output}")
        if time.monotonic() - started > 10:
            raise Failure("a start on a held folder took too long to say so")
        j.step("a start on a folder that another process holds says why it cannot start")
        app.sandbox.stop()


if __name__ == "__main__":
    main(journey)
