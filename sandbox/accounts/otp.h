#pragma once

#include "base/world.h"
#include "http/reply.h"

namespace sandbox {

enum class OtpPurpose { SignUp, ResetPassword, VerifyMobile, VerifyEmail };

/// A one-time code that waits to be typed. A user has one at most: a new one replaces it.
struct Otp {
    int userId;
    OtpPurpose purpose;
    QString recipient;
};

constexpr Time otpLifetime = 10 * minute;

void sendOtp(const World& world, const Otp& otp);
/// Sends the code and tells the app so.
Reply otpSentReply(const World& world, const Otp& otp);
/// Refuses the request when the user has no code for any of these purposes.
Otp pendingOtp(const World& world, int userId, const QList<OtpPurpose>& purposes);

/// Uses the code up when it is right. A wrong one costs a try, and so gives a reply to return instead of throwing.
[[nodiscard]] std::optional<Reply> refusalOfCode(const World& world, const Otp& otp, const QString& code);

} // namespace sandbox
