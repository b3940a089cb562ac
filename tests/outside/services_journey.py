"""The explanation cards of the player services, as a fresh start lays them out."""

from screenreader import App, Failure, Journey, main, pass_welcome, pyatspi, sign_in

SCREENS = [
    (("More", "Gaming Controls", "Take a Break"), "Take a Break"),
    (("More", "Gaming Controls", "Delete My Account"), "Delete My Account"),
    (("More", "Gaming Controls", "Deposit Limit"), "Deposit Limit"),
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
            nodes = app.check_screen(heading)
            # A limit that is not set shows no amount, and a screen reader hears that there is none.
            if heading == "Deposit Limit" and [n.name for n in nodes if n.name.startswith("Per ") or n.name == "No limit"] \
                    != ["Per 24 hours", "No limit", "Per 7 days", "No limit", "Per 30 days", "No limit"]:
                raise Failure(f"Deposit Limit reads {[n.name for n in nodes]}")
            # The break that a fresh form would start is one day long, and its day reads as chosen.
            if heading == "Take a Break":
                app.press("Next")
                chosen = [n.name for n in app.check_screen("Take a Break's days")
                          if n.role == pyatspi.ROLE_RADIO_BUTTON and n.has(pyatspi.STATE_CHECKED)]
                if chosen != ["1 Day"]:
                    raise Failure(f"Take a Break reads {chosen} as chosen")
            app.picture(heading)
            j.step(f"{heading} is laid out")


main(journey)
