"""Signing in, out, and in again survives a restart only while signed in."""

from screenreader import App, Journey, main, pass_welcome, pyatspi, sign_in


def journey():
    with Journey("sign in") as j, App() as app:
        app.find("Sign In", pyatspi.ROLE_PUSH_BUTTON)
        app.check_screen("sign-in form")
        j.step("the sign-in form is named and laid out")

        sign_in(app)
        pass_welcome(app)
        app.find("Find a match")
        app.check_screen("home")
        j.step("signing in shows Home")

        app.stop()
        app.start()
        pass_welcome(app)
        app.find("Find a match")
        j.step("a restart stays signed in")

        app.press("More")
        app.press("Logout")
        app.find("Sign In", pyatspi.ROLE_PUSH_BUTTON)
        app.check_screen("sign-in form after logout")
        j.step("logging out shows the sign-in form")

        app.stop()
        app.start()
        app.find("Sign In", pyatspi.ROLE_PUSH_BUTTON)
        j.step("a restart after logging out asks to sign in")


main(journey)
