/*
 * Issues one-time codes and checks what the user types. One row in otps carries the state: sendOtp
 * writes it, pendingOtp tells whom and what it is for, and refusalOfCode counts down its tries or
 * deletes it. The row holds only a digest, and the code itself goes out through world.host.
 */
#include "accounts/otp.h"

#include "base/secrets.h"

namespace sandbox {
namespace {

constexpr int triesPerCode = 5;

} // namespace

void sendOtp(const World& world, const Otp& otp)
{
    const QString code = randomDigits(6);
    world.db.run("REPLACE INTO otps VALUES (?, ?, ?, ?, ?, ?)",
                 {otp.userId, static_cast<int>(otp.purpose), otp.recipient, digest(code), world.now + otpLifetime,
                  triesPerCode});
    world.host.sendOtp(otp.recipient, code);
}

Reply otpSentReply(const World& world, const Otp& otp)
{
    sendOtp(world, otp);
    return done("OTP sent successfully.", QJsonObject{{"user_id", otp.userId}});
}

Otp pendingOtp(const World& world, int userId, const QList<OtpPurpose>& purposes)
{
    const QString none = "No OTP has been requested.";
    // Neither expiry nor tries are looked at here, as refusalOfCode does that.
    const Row row = world.db.rowOr(none, "SELECT purpose, recipient FROM otps WHERE user_id = ?", {userId});
    const auto purpose = static_cast<OtpPurpose>(row.integer("purpose"));
    require(purposes.contains(purpose), none);
    return {userId, purpose, row.text("recipient")};
}

std::optional<Reply> refusalOfCode(const World& world, const Otp& otp, const QString& code)
{
    // An expired code and one without tries left get the same answer. After five wrong codes even
    // the right one is refused.
    const Row row =
        world.db.rowOr("This OTP has expired. Please ask for a new one.",
                       "SELECT code_digest FROM otps WHERE user_id = ? AND expires_at > ? AND tries_left > 0",
                       {otp.userId, world.now});
    if (row.text("code_digest") != digest(code)) {
        world.db.run("UPDATE otps SET tries_left = tries_left - 1 WHERE user_id = ?", {otp.userId});
        return refused("Invalid OTP.");
    }
    world.db.run("DELETE FROM otps WHERE user_id = ?", {otp.userId});
    return std::nullopt;
}

} // namespace sandbox
