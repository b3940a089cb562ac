"""A kill while a slow key store has not yet caught up never signs the next start in as the user who was leaving.

The key store answers late here because its daemon is stopped for a moment, as a busy desktop may stop it: the
preferences change at once, the key store only once the daemon goes on. The app is killed in between.
"""

import time

from screenreader import App, Failure, Journey, Stalled, key_store_daemon, main, pass_welcome, pyatspi, sign_in


def where_a_start_lands(app):
    """"sign-in", "home" or "profile completion", once the start has settled on one of them."""
    deadline = time.monotonic() + 30
    while time.monotonic() < deadline:
        if app.has("Sign In", pyatspi.ROLE_PUSH_BUTTON):
            return "sign-in"
        if app.has("Your Profile") or app.has("Save and Play", pyatspi.ROLE_PUSH_BUTTON):
            return "profile completion"
        if app.has("Home"):
            return "home"
        time.sleep(0.1)
    raise Failure("the start settled nowhere:\n" + "\n".join(map(repr, app.nodes())))


def journey():
    with Journey("kill") as j, App() as app:
        daemon = key_store_daemon()
        sign_in(app)
        pass_welcome(app)
        app.stop()
        app.start()
        if where_a_start_lands(app) != "home":
            raise Failure("a plain restart did not stay signed in")
        pass_welcome(app)
        j.step("a signed-in user stays signed in across a restart")

        for wait in (0.3, 1.0, 2.5):
            with Stalled(daemon):
                app.press("More")
                app.press("Logout")
                app.find("Sign In", pyatspi.ROLE_PUSH_BUTTON)
                time.sleep(wait)
                app.kill()
            app.start()
            landed = where_a_start_lands(app)
            if landed != "sign-in":
                raise Failure(f"a kill {wait} s into a logout left the next start at {landed}")
            j.step(f"a kill {wait} s into a logout, with the key store stalled, leaves the next start signed out")

            # Signing in again, while the key store is still held up, and killed before it has caught up.
            with Stalled(daemon):
                sign_in(app)
                app.find("Home")
                time.sleep(wait)
                app.kill()
            app.start()
            landed = where_a_start_lands(app)
            if landed == "profile completion":
                raise Failure(f"a kill {wait} s into a sign-in left the next start with a token but no account")
            if landed == "sign-in":
                sign_in(app)
            pass_welcome(app)
            app.find("Home")
            j.step(f"a kill {wait} s into a sign-in leaves the next start signed in as that user or signed out "
                   f"(it was {landed})")


main(journey)
