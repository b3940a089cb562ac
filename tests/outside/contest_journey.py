"""A match, a team built and saved, and a contest joined with it, by a screen reader user."""

import re
import time

from screenreader import App, Failure, Journey, main, pass_welcome, pyatspi, sign_in

# Picks by role that make a cricket team within the server's limits.
CRICKET = {"WK": 1, "BAT": 4, "AR": 2, "BOWL": 4}


def players_on_screen(app):
    """The player rows now shown, with their credits, cheapest first."""
    nodes = [n for n in app.nodes() if app._inside(n)]
    rows = []
    for node in nodes:
        about = [n for n in nodes if n.parent is node and n.name == f"About {node.name}"]
        credits = [n for n in nodes if n.parent is node and n.name.endswith(" cr")]
        if node.role == pyatspi.ROLE_CHECK_BOX and about and credits and not node.has(pyatspi.STATE_CHECKED):
            rows.append((float(credits[0].name[:-3]), node.name))
    return sorted(rows)


def pick_team(app, counts):
    for role, wanted in counts.items():
        app.press(re.compile(rf"{role}\(\d+\)"))
        app.find(re.compile(rf"Pick .*"))
        time.sleep(0.5)
        picked = 0
        for _, name in players_on_screen(app):
            if picked == wanted:
                break
            app.press(name)
            picked += 1
            app.find(re.compile(rf"{role}\({picked}\)"))
            if not app.find(name, pyatspi.ROLE_CHECK_BOX).has(pyatspi.STATE_CHECKED):
                raise Failure(f"{name} was picked but does not read as checked")
        if picked < wanted:
            raise Failure(f"only {picked} of {wanted} {role} could be picked")
    app.find("11/11")


def journey():
    with Journey("contest") as j, App() as app:
        sign_in(app)
        pass_welcome(app)
        app.press("Matches")
        app.find("Upcoming")
        app.check_screen("match list")
        app.press("KABADDI")
        app.find(re.compile(r".* vs .*"), pyatspi.ROLE_PUSH_BUTTON)
        app.wait_gone("KAV vs MAL")
        app.check_screen("kabaddi matches")
        # The Matches tab tapped again goes back to cricket's matches.
        app.press("Matches")
        app.find("KAV vs MAL")
        app.check_screen("cricket matches again")
        j.step("the match list shows each sport's matches, in order")

        app.press(re.compile(r"Play, .* vs .*"))
        app.find("Levels")
        app.check_screen("contest levels")
        j.step("a match opens its contest levels")

        app.press("Join, Level 1")
        app.find("Create Team", pyatspi.ROLE_HEADING)
        app.check_screen("team builder")
        pick_team(app, CRICKET)
        app.check_screen("a full team")
        j.step("eleven players are picked")

        app.press("Next")
        captains = app.find_all(re.compile(r".* as captain"), pyatspi.ROLE_RADIO_BUTTON)
        vices = app.find_all(re.compile(r".* as vice captain"), pyatspi.ROLE_RADIO_BUTTON)
        if len(captains) < 2 or len(vices) < 2:
            app.find("a captain's choice")
        app.check_screen("captain choice")
        captain, vice = captains[0].name, vices[1].name
        app.press(captain)
        app.press(vice)
        for name in (captain, vice):
            if not app.find(name, pyatspi.ROLE_RADIO_BUTTON).has(pyatspi.STATE_CHECKED):
                raise Failure(f"{name} was chosen but does not read as checked")
        j.step("a captain and a vice captain are chosen")

        app.press("Save Team")
        app.find("Join Level 1")
        app.find("My Teams(1)")
        app.check_screen("join dialog")
        j.step("the team is saved, and the join asks how many keys")

        app.press("Join", pyatspi.ROLE_PUSH_BUTTON)
        app.wait_gone("Join Level 1")
        if not app.find("Joined Levels").has(pyatspi.STATE_SELECTED):
            raise Failure("the contest screen did not turn to the joined levels")
        app.find(re.compile(r"Level 1.*"))
        app.check_screen("joined levels")
        j.step("a key is staked and the contest is joined")


main(journey)
