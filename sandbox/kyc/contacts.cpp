#include "accounts/otp.h"
#include "accounts/users.h"
#include "routes.h"

namespace sandbox {
namespace {

OtpPurpose purposeOf(Contact kind)
{
    return kind == Contact::Mobile ? OtpPurpose::VerifyMobile : OtpPurpose::VerifyEmail;
}

Contact kindInPath(const Call& call)
{
    const auto kind = static_cast<Contact>(call.id(0));
    require(kind == Contact::Mobile || kind == Contact::Email, "The kind must be 1 for a mobile or 2 for an email.");
    return kind;
}

Otp otpSentTo(const Call& call, const QString& recipient)
{
    const Otp otp = pendingOtp(call, call.userId, {purposeOf(kindInPath(call))});
    require(otp.recipient == recipient, "No OTP has been sent to this number or address.");
    return otp;
}

Reply requestCode(const Call& call, Contact kind, const QString& key)
{
    const Body body = call.body({{key, Text}});
    requireFreeContact(call, kind, body.text(key));
    sendOtp(call, {call.userId, purposeOf(kind), body.text(key)});
    return done("OTP sent successfully.", body.echo());
}

Reply resendCode(const Call& call)
{
    return otpSentReply(call, otpSentTo(call, call.body({{"Username", Text}}).text("Username")));
}

Reply verifyCode(const Call& call)
{
    const Body body = call.body({{"otp", Text}, {"Username", Text}});
    const Otp otp = otpSentTo(call, body.text("Username"));
    if (const auto refusal = refusalOfCode(call, otp, body.text("otp")))
        return *refusal;

    const Contact kind = kindInPath(call);
    setContact(call, call.userId, kind, otp.recipient);
    return done(kind == Contact::Mobile ? "Your mobile number has been verified." : "Your email has been verified.",
                QJsonObject{{"Username", otp.recipient}});
}

} // namespace

void addContactRoutes(Router& router)
{
    router.api.post("users/verify/mobile/request",
                    [](const Call& call) { return requestCode(call, Contact::Mobile, "mobile"); });
    router.api.post("users/verify/email/request",
                    [](const Call& call) { return requestCode(call, Contact::Email, "email"); });
    router.api.post("users/verify/mobile/resend/{}", resendCode);
    router.api.post("users/verify/mobile/verify/{}", verifyCode);
}

} // namespace sandbox
