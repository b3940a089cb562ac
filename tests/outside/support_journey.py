"""A support ticket raised and followed, and the ticket lists' tabs."""

import re

from screenreader import App, Failure, Journey, main, pass_welcome, pyatspi, sign_in

ISSUE = "My deposit of 600 shows as pending."


def journey():
    with Journey("support") as j, App() as app:
        sign_in(app)
        pass_welcome(app)
        app.press("More")
        app.press("Contact Us")
        app.press("Support")
        app.find("Support", pyatspi.ROLE_HEADING)
        app.find("Deposits and withdrawals, open")
        app.check_screen("tickets")
        j.step("the tickets are listed")

        app.press("Closed")
        app.wait_gone("Deposits and withdrawals, open")
        app.find("KYC verification, close")
        app.check_screen("closed tickets")
        app.press("All")
        app.find("Deposits and withdrawals, open")
        app.check_screen("all tickets again")
        j.step("the tabs show their tickets and only theirs")

        app.press("Chat With Us")
        app.find("New Ticket", pyatspi.ROLE_HEADING)
        app.press("Issue concern Account and sign-in", pyatspi.ROLE_COMBO_BOX)
        app.find("KYC verification")
        # Under the open options, what a tap cannot reach reads as disabled, and a press does nothing.
        if app.find("Submit").has(pyatspi.STATE_SENSITIVE):
            raise Failure("the page under the open options reads as if it could be pressed")
        app.find("Submit").acc.queryAction().doAction(0)
        app.settle()
        if app.find_all(re.compile(".+"), pyatspi.ROLE_ALERT):
            raise Failure("a press reached the page under the open options")
        app.press("KYC verification")
        app.find("Issue concern KYC verification", pyatspi.ROLE_COMBO_BOX)
        app.type("Your issue", ISSUE)
        app.check_screen("new ticket")
        app.press("Submit")
        app.find(ISSUE, timeout=20)
        app.check_screen("after the ticket")
        j.step("a new ticket is sent and shown")

        app.press(re.compile(r"KYC verification, open"))
        app.find(ISSUE)
        app.check_screen("the ticket's messages")
        j.step("the ticket opens with its message")


main(journey)
