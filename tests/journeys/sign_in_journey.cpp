#include "support/journey.h"

#include <QDirIterator>

namespace {

using SignInJourney = Journey;

TEST_F(SignInJourney, TheDemoUserSignsInAndIsRememberedAfterARestart)
{
    launch();
    snap("sign-in");
    signIn(demoMobile, "wrong-password");
    snap("popup");
    tap("Button_Close");
    signIn();
    for (const char* tab : {"home", "coontest", "mykeys", "wallet", "menu"})
        EXPECT_TRUE(canTap(QString("HomeBottomBar/") + tab)) << tab;

    // Only the credential store has the token, and nothing has the password.
    QStringList kept = phone.preferences.values.values() + phone.crashReports.reports + log;
    for (QDirIterator files(phone.system.dataFolder(), QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
        QFile file(files.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        kept.append(QString::fromLatin1(file.readAll()));
    }
    ASSERT_FALSE(keptToken().isEmpty());
    EXPECT_FALSE(kept.join(u' ').contains(keptToken())) << "the token";
    EXPECT_FALSE(kept.join(u' ').contains(demoPassword)) << "the password";

    launch();
    snap("start");
    advance(2s);
    EXPECT_TRUE(isShown("HomeBottomBar"));
}

TEST_F(SignInJourney, ANewUserSignsUpAndReachesHome)
{
    launch();
    signUp("9811122233");
    EXPECT_TRUE(isShown("HomeBottomBar")) << qPrintable(popupText());
}

TEST_F(SignInJourney, AForgottenPasswordIsResetAndThenWorks)
{
    launch();
    tap("Button_OpenSignUp");
    snap("sign-up");
    tap("Button_OpenSignIn");
    tap("Button_OpenForgotPassword");
    type("Forget_email_mobile_InputText", demoMobile);
    snap("forgot-password");
    tap("Button_Forgot_Password");
    type("OTP_Inputfiled", lastOtp());
    snap("otp");
    tap("Button_Submit");
    type("password", "Fresh#567");
    type("confirm_Password", "Fresh#567");
    snap("new-password");
    tap("Button_NewPassword");
    tap("Button_Yes");

    signIn(demoMobile, "Fresh#567");
    EXPECT_TRUE(isShown("HomeBottomBar")) << qPrintable(popupText());
}

} // namespace
