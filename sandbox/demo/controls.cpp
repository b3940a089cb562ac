#include "accounts/users.h"
#include "content/releases.h"
#include "demo/maintenance.h"
#include "game/contests.h"
#include "kyc/kyc.h"
#include "routes.h"

namespace sandbox {
namespace {

template <typename Value>
Value choiceIn(const Body& body, const QString& key, const QMap<QString, Value>& choices)
{
    require(choices.contains(body.text(key)),
            QString("The field \"%1\" must be one of: %2.").arg(key, choices.keys().join(", ")));
    return choices[body.text(key)];
}

Time secondsIn(const Call& call, const QString& key)
{
    const Time seconds = call.body({{key, Whole}}).whole(key);
    require(seconds >= 0, QString("The field \"%1\" cannot be negative.").arg(key));
    return seconds;
}

Reply advanceClock(const Call& call)
{
    const Time seconds = secondsIn(call, "advance");
    call.advanceClock(seconds);
    return done("The clock has moved on.", QJsonObject{{"now", timestamp(call.now + seconds)}});
}

Reply showLastOtp(const Call& call)
{
    const QString recipient = call.query("to");
    const auto& sent = call.host.sentOtps;
    const auto last = std::find_if(sent.rbegin(), sent.rend(), [&](const Host::SentOtp& otp) {
        return recipient.isEmpty() || otp.recipient == recipient;
    });
    require(last != sent.rend(), "No OTP has been sent.");
    return answer(QJsonObject{{"to", last->recipient}, {"otp", last->code}});
}

Reply setMaintenance(const Call& call)
{
    const Time seconds = secondsIn(call, "seconds");
    startMaintenance(call, seconds);
    return done(seconds > 0 ? "Maintenance has started." : "Maintenance has ended.");
}

Reply setVersion(const Call& call)
{
    const Body body = call.body({{"version", Text}, {"url", Text}});
    require(matchesWhole(R"([0-9]+(\.[0-9]+){1,3})", body.text("version")), "A version is written like 1.1.0.");
    publishVersion(call, body.text("version"), body.text("url"));
    return done("The version has been published.");
}

Reply rejectKycItem(const Call& call)
{
    const Body body = call.body({{"user", Text}, {"item", Text}, {"comment", Text}});
    const auto user = findUser(call, body.text("user"));
    require(user.has_value(), "User not found.");
    const auto item = choiceIn<KycItem>(
        body, "item", {{"address", KycItem::Address}, {"pan", KycItem::Pan}, {"bank", KycItem::Bank}});
    const QString comment = body.text("comment");
    rejectKyc(call, user->id, item, comment.isEmpty() ? "The photo is too blurred to read." : comment);
    return done("The item has been rejected.");
}

Reply rigContests(const Call& call)
{
    rigResults(call,
               choiceIn<Result>(
                   call.body({{"result", Text}}), "result",
                   {{"win", Result::Won}, {"lose", Result::Lost}, {"draw", Result::Drawn}, {"chance", Result::Open}}));
    return done("This holds for contests joined from now on.");
}

Reply setRows(const Call& call)
{
    const Body body = call.body({{"path", Text}, {"rows", Whole}, {"field", Text}});
    const QString path = body.text("path");
    require(!path.isEmpty() && !path.startsWith('/'), "The field \"path\" is a path such as users/leaderboard.");
    const int rows = body.whole("rows");
    require(rows >= 0 && rows <= 1'000'000, "The field \"rows\" must be from 0 to 1000000.");
    if (rows == 0)
        call.host.rowsOfPath.remove(path);
    else
        call.host.rowsOfPath[path] = {rows, body.text("field")};
    return done(rows == 0 ? "The list is as it was." : "The list now holds that many rows.");
}

} // namespace

void addControlRoutes(Router& router)
{
    router.services.post("sandbox/clock", advanceClock);
    router.services.get("sandbox/otp", showLastOtp);
    router.services.post("sandbox/maintenance", setMaintenance);
    router.services.post("sandbox/version", setVersion);
    router.services.post("sandbox/kyc/reject", rejectKycItem);
    router.services.post("sandbox/contests", rigContests);
    router.services.post("sandbox/rows", setRows);
}

} // namespace sandbox
