"""A data folder that has been deleted takes the token of its last sign-in out of the key store with it."""

import os
import shutil
import subprocess

from screenreader import App, Failure, Journey, kept_sign_in, main, pyatspi


def tokens_kept():
    """How many entries of the app the session's key store holds."""
    reply = subprocess.run(
        ["gdbus", "call", "--session", "--dest", "org.freedesktop.secrets", "--object-path",
         "/org/freedesktop/secrets", "--method", "org.freedesktop.Secret.Service.SearchItems",
         "{'server': 'Fantasy Vornik'}"],
        capture_output=True, text=True, check=True).stdout
    return reply.count("/org/freedesktop/secrets/collection/")


def journey():
    with Journey("afresh") as j, App() as app:
        kept_sign_in(app)
        if tokens_kept() != 1:
            raise Failure(f"a sign-in kept {tokens_kept()} tokens")

        shutil.rmtree(os.path.join(app.folder, "app"))
        app.start()
        app.find("Sign In", pyatspi.ROLE_PUSH_BUTTON)
        app.stop()
        if tokens_kept() != 0:
            raise Failure("the token of the deleted folder's sign-in is still in the key store")
        j.step("a start on a deleted data folder is signed out and leaves no token in the key store")


if __name__ == "__main__":
    main(journey)
