#include "platform/desktop/browser_sign_in.h"
#include "support/journey.h"

#include <QElapsedTimer>
#include <QTest>

#include <csignal>

namespace {

class StartupJourney : public Journey {
protected:
    ~StartupJourney() override { quit(); }

    /// Taps the Google button, and picks the account on the provider's page as a browser would.
    void signInWithGoogle(const QString& account)
    {
        const device::Device fakes = phone.on(http);
        launchOn({fakes.system, fakes.keyboard, http, fakes.preferences, fakes.credentials, fakes.gallery, fakes.audio,
                  google, fakes.apple, fakes.push, fakes.crashReports, fakes.links, fakes.installer},
                 sandboxBase, sandboxBase);
        tap("ageValidationSignIn");
        tap("Button_Google");
        fetch(phone.system.opened.takeLast().replace("/authorize", "/approve/" + account));
        EXPECT_TRUE(QTest::qWaitFor([this] { return !phone.credentials.stored.isEmpty(); }, patienceMs));
        settle();
    }

    void completeProfile()
    {
        type("IF_Set_Team_Name", "Night Owls");
        choose("state_Dropdown", "Goa");
        tap("Button_SaveTeamName");
        tap("Button_Yes");
        EXPECT_TRUE(isShown("HomeBottomBar")) << qPrintable(popupText());
    }

    desktop::BrowserSignIn google{http,
                                  phone.system,
                                  {"vornik-sandbox", sandboxBase + "oauth/authorize", sandboxBase + "oauth/token",
                                   sandboxBase + "oauth/userinfo"}};
};

TEST_F(StartupJourney, AGoogleUserCompletesTheProfile)
{
    signInWithGoogle("arjun");
    tap("Button_SaveTeamName");
    snap("profile-completion");
    advance(2s);
    tap("Dob_BTn");
    snap("date-picker");
    tap("DatePicker/ok");
    tap("state_Dropdown");
    snap("dropdown");
    pressBack();
    completeProfile();
}

TEST_F(StartupJourney, AGoogleUserOfThePartnerIsAskedForConsent)
{
    signInWithGoogle("meera");
    snap("partner-consent");
    tap("Button_Agree");
    // The partner's date is not taken on the first showing: the picker keeps to the age bound.
    tap("Dob_BTn");
    tap("DatePicker/ok");
    completeProfile();
}

TEST_F(StartupJourney, ANewerVersionIsOfferedAndMaintenanceIsWaitedOut)
{
    postToSandbox("sandbox/version", R"({"version":"1.1.0"})");
    launch();
    snap("update");
    phone.installer.mismatch = "the package is not signed by us.";
    tap("btn_download");
    snap("update-refused");
    pressBack();

    postToSandbox("sandbox/maintenance", R"({"seconds":90})");
    emit phone.system.focusChanged(true);
    settle();
    snap("maintenance");
    advanceWorld(3min);
    tap("m_restartAppButton");
    pressBack();
    EXPECT_TRUE(canTap("Button_SignIn"));
}

/// A sandbox that sleeps or is stopped while a request waits has lost it, and the step fails once it has done nothing
/// for the patience, however long the sandbox took before, and with what it was in.
TEST_F(StartupJourney, AStepFailsOnceTheSandboxHasDoneNothingForItsPatience)
{
    idlePatienceMs = 1000;
    ::kill(pid_t(sandboxProcess()), SIGSTOP);
    QElapsedTimer waited;
    waited.start();
    EXPECT_THAT(
        [this] { fetch("sandbox/otp"); },
        testing::ThrowsMessage<std::runtime_error>(testing::StartsWith("The sandbox does not answer: in state T")));
    EXPECT_LT(waited.elapsed(), 10'000);
    ::kill(pid_t(sandboxProcess()), SIGCONT);
    // Once it goes on, it answers.
    EXPECT_NE(fetch("sandbox/otp").status, 0);
}

} // namespace
