"""A new user, by AT-SPI alone: what a screen reader is given, where the focus goes, and what it can press."""

import time

from screenreader import (App, DEMO_MOBILE, DEMO_PASSWORD, Failure, Journey, Listener, main, pass_welcome, pyatspi,
                          sign_in)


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


def journey():
    with Journey("reader") as j, App() as app:
        app.find("Sign In", pyatspi.ROLE_PUSH_BUTTON)
        masked_password(app)
        j.step("the password reaches the bus only as dots")


main(journey)
