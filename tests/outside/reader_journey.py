"""A new user, by AT-SPI alone: what a screen reader is given, where the focus goes, and what it can press."""

import re
import time

from screenreader import (App, DEMO_MOBILE, DEMO_PASSWORD, PRESSABLE, Failure, Journey, Listener, main, pass_welcome,
                          pyatspi, sign_in)


def masked_password(app):
    """A field that hides what is typed gives the bus only its dots, as a password text that tells its length."""
    with Listener() as bus:
        field = app.type("Password", DEMO_PASSWORD)
        # What is typed after it is heard after it, so the password's own events have arrived by then.
        app.type("Mobile number or e-mail", DEMO_MOBILE)
        deadline = time.monotonic() + 10
        while f"text-caret-moved {len(DEMO_MOBILE)} " not in bus.heard():
            if time.monotonic() > deadline:
                raise Failure(f"the listener heard no typing: {bus.heard()!r}")
            time.sleep(0.1)
    if field.role != pyatspi.ROLE_PASSWORD_TEXT:
        raise Failure(f"the password field reads as {field.role_name}")
    text = field.acc.queryText()
    shown = text.getText(0, -1)
    if text.characterCount != len(DEMO_PASSWORD) or shown != "•" * len(DEMO_PASSWORD):
        raise Failure(f"the password field gives {shown!r} for {text.characterCount} characters")
    if any(text.getTextAtOffset(at, pyatspi.TEXT_BOUNDARY_CHAR)[0] != "•" for at in range(len(DEMO_PASSWORD))):
        raise Failure("the password field gives a typed character")
    for part in (DEMO_PASSWORD, DEMO_PASSWORD[:3], "Demo"):
        if part in bus.heard():
            raise Failure(f"a program on the bus heard {part!r}:\n{bus.heard()}")


def tour_holds_the_screen(app):
    """The tour takes the focus on its own buttons, in order, and what it dims cannot be pressed."""
    tour = app.find("It starts with a key", pyatspi.ROLE_DIALOG, timeout=20)
    app.focused(within=tour, name="Next")
    app.keys("shift+Tab")
    app.focused(within=tour, name="Skip")
    app.keys("Tab")
    app.focused(within=tour, name="Next")
    if app.has("Play", pyatspi.ROLE_PUSH_BUTTON):
        raise Failure("Play reads as showing under the tour")
    for play in app.every_node("Play", pyatspi.ROLE_PUSH_BUTTON):
        play.acc.queryAction().doAction(0)
    app.settle(1)
    if app.has("Upcoming") or not app.has("It starts with a key", pyatspi.ROLE_DIALOG):
        raise Failure("Play was pressed under the tour")
    app.check_screen("tour")
    app.press("Next")
    app.focused(within=app.find("Climb the ladder", pyatspi.ROLE_DIALOG), name="Next")
    app.press("Skip")
    app.wait_gone("Climb the ladder", pyatspi.ROLE_DIALOG)


def home_reads_in_order(app):
    """Home reads its header, then the ladder level by level with each reward after its own level, then the key shop
    and Play, and the tab bar last."""
    app.scroll_to("Buy Bronze keys", pyatspi.ROLE_PUSH_BUTTON)
    # To the road's foot, where it rests: on the way there the road passes under Play.
    app.wheel(app.find("Ladder", pyatspi.ROLE_PANEL), 10)
    # The top of the road is scrolled out of sight: there to move to, but not showing.
    top = app.every_node(re.compile(r"Level 22, .*"), pyatspi.ROLE_PUSH_BUTTON)
    if not top or any(n.has(pyatspi.STATE_SHOWING) for n in top):
        raise Failure(f"Level 22 out of sight reads as {top and top[0].states.getStates()}")
    read = [n for n in app.check_screen("home") if n.role in (pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_PAGE_TAB)]
    names = [n.name for n in read]
    order = []
    for name in names:
        level = re.match(r"Level (\d+),", name) or re.match(r"(?:Winning|Losing|Redeem at) level (\d+)", name)
        if level:
            order.append(int(level.group(1)))
    if not order or order != sorted(order) or names[0] != "Profile":
        raise Failure(f"Home reads {names}")
    last_level = max(i for i, name in enumerate(names) if re.match(r"(Level|Winning|Losing|Redeem at) ", name))
    shop = [i for i, name in enumerate(names) if re.match(r"Buy \w+ keys", name)]
    tabs = [i for i, n in enumerate(read) if n.role == pyatspi.ROLE_PAGE_TAB]
    if not shop or min(shop) < last_level or names.index("Play") < max(shop) or min(tabs) < names.index("Play") \
            or max(tabs) != len(names) - 1:
        raise Failure(f"Home reads {names}")


def tab_follows_the_reading(app):
    """Tab goes through Home's controls in the order in which a screen reader reads them, round to the first, and
    Shift+Tab goes back."""
    # What is scrolled out of sight too: Tab brings it into sight.
    stops = [n.name for n in app.every_node() if n.has(pyatspi.STATE_FOCUSABLE) and n.has(pyatspi.STATE_SENSITIVE)
             and n.role in PRESSABLE]
    if len(stops) != len(set(stops)) or stops[0] != "Profile" or stops[-1] != "More":
        raise Failure(f"Home offers the keyboard {stops}")
    app.scroll_to("Profile", pyatspi.ROLE_PUSH_BUTTON)
    reached = [app.focused(name="Profile").name]
    for key in ["Tab"] * len(stops) + ["shift+Tab"] * 2:
        app.keys(key)
        reached.append(app.focused_anywhere(other_than=reached[-1]).name)
    wanted = stops + [stops[0], stops[-1], stops[-2]]
    if reached != wanted:
        raise Failure("Tab and Shift+Tab reach " + ", ".join(
            f"{got!r} for {want!r}" for got, want in zip(reached, wanted) if got != want))


def focus_follows(app):
    """Each change of screen gives the new screen the focus; a dialog takes it and gives it back to its opener."""
    app.press("Play")
    app.find("Upcoming")
    if app.focused().name == "Play":
        raise Failure("the focus stayed on Home's Play")
    app.press(re.compile(r"Play, .* vs .*"))
    app.find("Levels")
    if app.focused().name.startswith("Play, "):
        raise Failure("the focus stayed on the match list's Play")
    app.back()
    app.find("Upcoming")
    app.press("Home")
    app.find("Find a match")

    app.press("Wallet")
    app.find("Total balance")
    app.check_screen("wallet")
    app.press("Transaction History")
    app.find("Transaction History", pyatspi.ROLE_HEADING)
    app.focused()
    app.check_screen("transaction history")
    app.press("Filter")
    dialog = app.find(re.compile(".+"), pyatspi.ROLE_DIALOG)
    app.focused(within=dialog)
    app.back()
    app.wait_gone(dialog.name, pyatspi.ROLE_DIALOG)
    app.focused(name="Filter")
    app.back()
    app.find("Total balance")


def page_is_read(app):
    """A web page inside the app is read, its link pressed, and it holds the focus while it shows."""
    app.press("More")
    app.press("About Us")
    app.find("About Us", pyatspi.ROLE_HEADING)
    page = app.page()
    page.find("About us", pyatspi.ROLE_HEADING)
    page.find(re.compile(r"Fantasy Vornik is fantasy cricket and kabaddi.*"))
    page.focused()
    page.press("How to play", pyatspi.ROLE_LINK)
    page.find("Get a key", pyatspi.ROLE_HEADING)
    app.back()
    app.find("Logout")


def journey():
    with Journey("reader") as j, App() as app:
        app.find("Sign In", pyatspi.ROLE_PUSH_BUTTON)
        masked_password(app)
        j.step("the password reaches the bus only as dots")

        sign_in(app)
        tour_holds_the_screen(app)
        j.step("the tour holds the focus, and nothing under it can be pressed")

        pass_welcome(app)
        home_reads_in_order(app)
        j.step("Home reads its header, its ladder level by level, the key shop, Play and the tab bar")
        tab_follows_the_reading(app)
        j.step("Tab and Shift+Tab move through Home in the order in which it is read")
        focus_follows(app)
        j.step("the focus follows each change of screen")

        page_is_read(app)
        j.step("a web page is read, and its link pressed")


main(journey)
