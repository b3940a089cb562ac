#include "accounts/otp.h"
#include "accounts/partner.h"
#include "accounts/sessions.h"
#include "money/wallet.h"
#include "routes.h"

namespace sandbox {
namespace {

enum class LogInMode { Google = 1, Email = 3, Mobile = 4, Apple = 5 };

const QList<OtpPurpose> signInPurposes = {OtpPurpose::SignUp, OtpPurpose::ResetPassword};

QJsonObject describeLogin(const World& world, int userId, LogInMode mode, const QString& token = {})
{
    const User user = loadUser(world, userId);
    const Balances wallet = balancesOf(world, userId);
    const auto asText = [](Paise amount) { return QString::number(inRupees(amount), 'f', 2); };
    return {
        {"Access", token},
        {"IsExistInQuorlex", partnerAccountOf(user) != nullptr},
        {"User",
         QJsonObject{
             {"ID", user.id},
             {"Email", user.email},
             {"mobile", user.mobile},
             {"password", ""},
             {"token", ""},
             {"Image", user.pictureUrl},
             {"name", user.name},
             {"team_name", user.teamName},
             {"logInMode", static_cast<int>(mode)},
             {"UserWallet",
              QJsonObject{{"balance", asText(wallet.deposit)},
                          {"winning", asText(wallet.winning)},
                          {"bonus", asText(wallet.bonus)}}},
             {"provider_id", ""},
         }},
    };
}

Reply signedIn(const World& world, int userId, LogInMode mode)
{
    return done("Signed in successfully.", describeLogin(world, userId, mode, startSession(world, userId)));
}

Reply logIn(const Call& call)
{
    const Body body = call.body({{"email", Text}, {"password", Text}, {"fcm_token", Text}, {"device_type", Whole}});
    const auto user = findUser(call, body.text("email"));
    require(user && isPasswordOf(call, user->id, body.text("password")), "Incorrect mobile number, email or password.");
    return signedIn(call, user->id, LogInMode::Email);
}

Reply signUp(const Call& call)
{
    const QString mobile = call.body({{"mobile", Text}, {"fcm_token", Text}, {"branch_install", Text}}).text("mobile");
    requireFreeContact(call, Contact::Mobile, mobile);

    const auto earlierTry = call.db.row("SELECT user_id FROM otps WHERE purpose = ? AND recipient = ?",
                                        {static_cast<int>(OtpPurpose::SignUp), mobile});
    const int userId = earlierTry ? earlierTry->integer("user_id") : createUser(call);
    sendOtp(call, {userId, OtpPurpose::SignUp, mobile});
    return done("OTP sent successfully.", describeLogin(call, userId, LogInMode::Mobile));
}

Reply forgotPassword(const Call& call)
{
    const QString contact = call.body({{"email", Text}}).text("email");
    const auto user = findUser(call, contact);
    require(user.has_value(), "No account has this mobile number or email.");
    return otpSentReply(call, {user->id, OtpPurpose::ResetPassword, contact});
}

Reply resendOtp(const Call& call)
{
    return otpSentReply(call, pendingOtp(call, call.id(0), signInPurposes));
}

Reply verifyOtp(const Call& call)
{
    const QString code = call.body({{"otp", Text}}).text("otp");
    const Otp otp = pendingOtp(call, call.id(0), signInPurposes);
    if (const auto refusal = refusalOfCode(call, otp, code))
        return *refusal;

    if (otp.purpose == OtpPurpose::SignUp) {
        setContact(call, otp.userId, Contact::Mobile, otp.recipient);
        return signedIn(call, otp.userId, LogInMode::Mobile);
    }
    call.db.run("UPDATE users SET reset_until = ? WHERE id = ?", {call.now + otpLifetime, otp.userId});
    return done("OTP verified successfully.", describeLogin(call, otp.userId, LogInMode::Mobile));
}

Reply resetPassword(const Call& call)
{
    const Body body = call.body({{"user_id", Whole}, {"password", Text}, {"confirm_password", Text}});
    const int userId = body.whole("user_id");
    // The request carries no proof of its own, so it counts only once, and only just after the OTP.
    require(call.db.run("UPDATE users SET reset_until = 0 WHERE id = ? AND reset_until > ?", {userId, call.now}) == 1,
            "Please verify your OTP first.");
    setPassword(call, userId, body.text("password"), body.text("confirm_password"));
    endSessions(call, userId);
    return done("Your password has been changed. Please sign in.");
}

// Neither social request proves anything, so one can never enter an account that it did not create.
int socialUser(const World& world, const QString& socialId, const QString& email, const QString& name)
{
    if (const auto known = world.db.row("SELECT id FROM users WHERE social_id = ?", {socialId}))
        return known->integer("id");

    const int userId = createUser(world);
    world.db.run("UPDATE users SET social_id = ?, name = ? WHERE id = ?", {socialId, name, userId});
    if (!email.isEmpty())
        setContact(world, userId, Contact::Email, email);
    return userId;
}

Reply signInWithGoogle(const Call& call)
{
    const Body body = call.body({{"email", Text},
                                 {"name", Text},
                                 {"fcm_token", Text},
                                 {"provider_id", Text},
                                 {"login_type", Text},
                                 {"branch_install", Text},
                                 {"device_type", Whole}});
    const QString email = body.filled("email", "The account has no email address.").toLower();
    return signedIn(call, socialUser(call, "google:" + email, email, body.text("name")), LogInMode::Google);
}

Reply signInWithApple(const Call& call)
{
    const Body body = call.body({{"Id", Text},
                                 {"FcmToken", Text},
                                 {"device_id", Text},
                                 {"device_type", Text},
                                 {"device_model", Text},
                                 {"email", Text}});
    const QString id = body.filled("Id", "The Apple user id is missing.");
    return signedIn(call, socialUser(call, "apple:" + id, body.text("email"), {}), LogInMode::Apple);
}

} // namespace

void addSignInRoutes(Router& router)
{
    router.guestApi.post("auth/login", logIn);
    router.guestApi.post("auth/register", signUp);
    router.guestApi.post("auth/register/verify/{}", verifyOtp);
    router.guestApi.post("auth/resend-otp/{}", resendOtp);
    router.guestApi.post("auth/forgot-password", forgotPassword);
    router.guestApi.post("auth/update-password", resetPassword);
    router.guestApi.post("auth/register/social", signInWithGoogle);
    router.guestApi.post("auth/register/apple", signInWithApple);
}

} // namespace sandbox
