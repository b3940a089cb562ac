"""The KYC hub's gate, and an e-mail verified with the OTP that the server sent."""

import datetime
import re

from screenreader import (App, Failure, Journey, birth_day_to_pick, latest_date_of_birth, main, pass_welcome,
                          picture_in_home, pyatspi, sign_in)

NIKHIL = "9000000003"
MAIL = "nikhil@example.org"


def journey():
    picture_in_home("pan.jpg")
    with Journey("kyc") as j, App() as app:
        sign_in(app, NIKHIL)
        pass_welcome(app)
        app.press("More")
        app.press("Verify Account")
        app.find("Verify Account", pyatspi.ROLE_HEADING)
        app.check_screen("KYC hub")
        app.press("Verify PAN card")
        app.find("You need to verify email id first")
        app.check_screen("the hub's gate")
        app.press("Close")
        app.wait_gone("You need to verify email id first")
        j.step("the PAN form waits for the e-mail")

        app.press("Verify E-mail")
        app.find("Verify E-mail", pyatspi.ROLE_HEADING)
        app.type("E-mail", MAIL)
        app.check_screen("e-mail form")
        app.press("Send OTP")
        app.find(f"We have sent a 6-digit OTP to {MAIL}.")
        app.type("OTP", app.sandbox.otp(MAIL))
        app.check_screen("OTP form")
        app.press("Verify")
        app.find("Verify Account", pyatspi.ROLE_HEADING, timeout=20)
        app.find(MAIL)
        app.wait_gone("Verify E-mail", pyatspi.ROLE_PUSH_BUTTON)
        app.check_screen("hub after the e-mail")
        j.step("the e-mail is verified with its OTP")

        app.visit("Verify PAN card", "Verify your PAN card", pyatspi.ROLE_DIALOG, "PAN choices")
        app.press("Upload manually")
        app.wait_gone("Verify your PAN card", pyatspi.ROLE_DIALOG)
        app.type("Name on the card", "Nikhil Bose")
        app.type("PAN number", "ABCDE1234F")
        app.check_screen("PAN form")
        app.visit("Date of birth Date of Birth", re.compile(r"\w{3}, \d+ \w{3} \d{4}"), pyatspi.ROLE_DIALOG,
                  "date picker")
        # The picker opens on the month of the latest date of birth; the day after it, if that month has one, is shut.
        latest = latest_date_of_birth()
        after = latest + datetime.timedelta(days=1)
        if not app.find(str(latest.day), pyatspi.ROLE_PUSH_BUTTON).has(pyatspi.STATE_SENSITIVE):
            raise Failure("the latest date of birth reads as one that cannot be picked")
        if after.month == latest.month and app.find(str(after.day), pyatspi.ROLE_PUSH_BUTTON).has(
                pyatspi.STATE_SENSITIVE):
            raise Failure("a day after the latest date of birth reads as one that can be picked")
        picked = birth_day_to_pick()
        app.press(str(picked.day), pyatspi.ROLE_PUSH_BUTTON)
        app.press("OK")
        app.wait_gone("OK")
        app.find(f"Date of birth {picked.isoformat()}")
        app.press("Submit")
        app.find("Please upload an image.", pyatspi.ROLE_ALERT)
        app.visit("Upload PAN Card Image", "pan.jpg", label="picture picker")
        app.find("Choose a picture", pyatspi.ROLE_DIALOG)
        app.visit("pan.jpg", "Crop Photo", pyatspi.ROLE_HEADING, "cropper")
        app.press("Use Photo")
        app.find("Verify PAN Card", pyatspi.ROLE_HEADING)
        app.press("Submit")
        app.find("Verify Account", pyatspi.ROLE_HEADING, timeout=20)
        app.find("ABCDE1234F")
        app.find("Pending")
        app.check_screen("hub after the PAN card")
        j.step("the PAN card, its fields and its photo are sent for review")


main(journey)
