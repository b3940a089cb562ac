"""Keys bought from the wallet's balance, and a deposit started on the payment page."""

import os
import re
import time

from screenreader import App, Failure, Journey, main, pass_welcome, pyatspi, sign_in


def journey():
    opened = os.path.join(os.environ["HOME"], "opened")
    browser = os.path.join(os.environ["HOME"], "browser")
    with open(browser, "w") as file:
        # A browser that will not start once there is a file named `refuse` beside it.
        file.write(f'#!/bin/sh\n[ -e {browser}.refuse ] && exit 1\necho "$1" >> {opened}\n')
    os.chmod(browser, 0o755)

    with Journey("wallet") as j, App(env={"BROWSER": browser}) as app:
        sign_in(app)
        pass_welcome(app)
        app.find(re.compile(r"Level 1, 12 keys.*"))
        app.press("Buy Bronze keys")
        app.find("Buy Keys", pyatspi.ROLE_HEADING)
        app.check_screen("key purchase")
        app.press("More", pyatspi.ROLE_PUSH_BUTTON)
        app.find("₹ 50")
        app.press("Buy Keys", pyatspi.ROLE_PUSH_BUTTON)
        app.find(re.compile(r"Level 1, 14 keys.*"), timeout=20)
        j.step("two keys bought at level 1 reach the ladder")

        app.press("Wallet")
        app.find("₹ 33350.00")
        app.check_screen("wallet")
        j.step("the wallet shows the balance less the keys")

        app.press("Add Cash")
        app.find("Add Cash", pyatspi.ROLE_HEADING)
        app.type("Amount (₹)", "500")
        app.press("+100")
        amount = app.text_of(app.find("Amount (₹)"))
        if amount != "600":
            raise Failure(f"+100 on 500 made {amount}")
        app.check_screen("deposit")
        app.press("Pay")
        deadline = time.monotonic() + 20
        while not (os.path.exists(opened) and open(opened).read().strip()):
            if time.monotonic() > deadline:
                raise Failure("the payment page never opened")
            time.sleep(0.1)
        page = open(opened).read().split()[0]
        if not page.startswith(app.sandbox.base):
            raise Failure(f"the payment page is {page}")
        j.step("a deposit of 600 opens the payment page in the browser")

        deposit_without_a_browser(app, browser)
        j.step("with no browser to open, the payment address is given to copy")


def deposit_without_a_browser(app, browser):
    open(browser + ".refuse", "w").close()
    app.press("Add Cash")
    app.type("Amount (₹)", "500")
    app.press("Pay")
    app.find(re.compile(r"No browser could be opened\. Copy the address and open it in one:\s+" +
                        re.escape(app.sandbox.base) + r"\S+"))
    app.check_screen("no browser")
    app.press("Copy address")
    app.find("The address is copied.")


main(journey)
