"""Every tab of the bottom bar, at the narrowest, the usual and the widest phone width, with either renderer."""

import time

from screenreader import App, Failure, Journey, check_resizes, main, pass_welcome, sign_in

TABS = [("Home", "Find a match"), ("Matches", "Upcoming"), ("My Keys", "Level 1"), ("Wallet", "Total balance"),
        ("More", "Logout")]


def every_tab(app, width):
    app.resize(width)
    for tab, shown in TABS:
        app.press(tab)
        app.find(shown)
        app.check_screen(f"{tab} at {width} px")
        app.picture(tab)


def every_tab_resized(app):
    for tab, shown in TABS:
        app.press(tab)
        app.find(shown)
        check_resizes(app, tab)


def ticks_drawn_once(app):
    """At rest, the match list draws one frame for each tick of its countdowns."""
    app.press("Matches")
    app.find("Upcoming")
    app.settled()
    before = app.output().count("vornik.frames:")
    time.sleep(4)
    drawn = app.output().count("vornik.frames:") - before
    if drawn > 5:
        raise Failure(f"the match list drew {drawn} frames in 4 s at rest, for 4 ticks of its countdowns")


def journey():
    with Journey("tabs") as j, App() as app:
        sign_in(app)
        pass_welcome(app)
        every_tab_resized(app)
        j.step("every tab lies after a resize as it did before")
        for width in (390, 320, 480):
            every_tab(app, width)
            j.step(f"every tab is named and laid out at {width} px")

        app.stop()
        app.env["QT_QUICK_BACKEND"] = "software"
        app.start()
        pass_welcome(app)
        for width in (320, 480):
            every_tab(app, width)
        j.step("and so with the software renderer")

        # OpenGL drew each tick twice, as what the layout before a frame changed asked for another.
        app.stop()
        app.env.update(QT_QUICK_BACKEND="rhi", QT_LOGGING_RULES="vornik.frames.debug=true",
                       QT_FORCE_STDERR_LOGGING="1")
        app.start()
        pass_welcome(app)
        ticks_drawn_once(app)
        j.step("with OpenGL, the match list at rest draws each tick once")


main(journey)
