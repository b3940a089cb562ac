"""A key store that does not answer at the start is said to, and the user's sign-in waits for it rather than being
taken for a sign-out."""

import time

from screenreader import App, Failure, Journey, Stalled, key_store_daemon, main, pass_welcome, pyatspi, sign_in

SILENT = "The key store does not answer, so your sign-in cannot be read yet. Try again in a moment."


def journey():
    with Journey("key-store") as j, App() as app:
        daemon = key_store_daemon()
        sign_in(app)
        pass_welcome(app)
        app.stop()

        with Stalled(daemon):
            started = time.monotonic()
            app.start()
            app.find(SILENT, timeout=15)
            waited = time.monotonic() - started
            app.find("Try Again", pyatspi.ROLE_PUSH_BUTTON)
            if app.has("Sign In", pyatspi.ROLE_PUSH_BUTTON):
                raise Failure("the sign-in form shows while the key store does not answer")
            app.check_screen("key store silent")
            app.picture("key-store-silent")
            j.step(f"with the key store stopped, the start says so after {waited:.1f} s and offers to try again")

        # Once it answers, the same user is in: by itself when the read that waited comes back, or after a try.
        deadline = time.monotonic() + 30
        while not app.has("Home") and time.monotonic() < deadline:
            if app.has("Try Again", pyatspi.ROLE_PUSH_BUTTON):
                try:
                    app.press("Try Again", pyatspi.ROLE_PUSH_BUTTON, timeout=1)
                except Failure:
                    pass  # the start went on by itself meanwhile
            time.sleep(0.2)
        if app.has("Sign In", pyatspi.ROLE_PUSH_BUTTON) or not app.has("Home"):
            raise Failure("the user was not signed in once the key store answered")
        j.step("once the key store answers, the user is still signed in")


main(journey)
