"""The explanation cards of the player services, as a fresh start lays them out."""

from screenreader import App, Journey, main, pass_welcome, pyatspi, sign_in

SCREENS = [
    (("More", "Gaming Controls", "Take a Break"), "Take a Break"),
    (("More", "Gaming Controls", "Delete My Account"), "Delete My Account"),
    (("More", "Invite Friends"), "Refer and Earn"),
]


def journey():
    with Journey("services") as j, App() as app:
        sign_in(app)
        pass_welcome(app)
        for presses, heading in SCREENS:
            # Each from a fresh start, where the fault showed.
            app.stop()
            app.start()
            pass_welcome(app)
            for name in presses:
                app.press(name)
            app.find(heading, pyatspi.ROLE_HEADING)
            app.check_screen(heading)
            app.picture(heading)
            j.step(f"{heading} is laid out")


main(journey)
