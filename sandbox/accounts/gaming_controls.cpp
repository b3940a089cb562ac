/*
 * Lets users put themselves on a break or cap their deposits, and holds other requests to those
 * choices. A break lives in the user's own row as a start and an end, and the limits live in
 * deposit_limits by window length. The routes write these, while isOnBreak and
 * requireWithinDepositLimits read them afresh at each call, so a break ends by itself once
 * world.now reaches its end.
 */
#include "accounts/gaming_controls.h"

#include "money/wallet.h"
#include "routes.h"

namespace sandbox {
namespace {

constexpr int longestBreakInDays = 15;

struct LimitWindow {
    const char* key;
    int days;
    const char* name;
};

constexpr LimitWindow limitWindows[] = {
    {"Limit1Day", 1, "24 hours"},
    {"Limit7Day", 7, "7 days"},
    {"Limit30Day", 30, "30 days"},
};

QJsonObject describeBreak(const World& world, int userId)
{
    // A break that is over matches no row here, so it is described like no break at all: empty
    // dates and 0 left.
    const auto running =
        world.db.row("SELECT break_start, break_end FROM users WHERE id = ? AND break_end > ?", {userId, world.now});
    return {
        {"OnBreak", running.has_value()},
        {"StartDate", running ? timestamp(running->time("break_start")) : ""},
        {"EndDate", running ? timestamp(running->time("break_end")) : ""},
        {"RemaningTime", running ? running->time("break_end") - world.now : 0},
    };
}

Reply showBreak(const Call& call)
{
    return answer(describeBreak(call, call.userId));
}

Reply takeBreak(const Call& call)
{
    const int days = call.body({{"Days", Whole}}).whole("Days");
    require(days >= 1 && days <= longestBreakInDays, QString("A break lasts 1 to %1 days.").arg(longestBreakInDays));
    // The break runs from this moment and not from midnight: 3 days taken at noon end at noon
    // three days later.
    call.db.run("UPDATE users SET break_start = ?, break_end = ? WHERE id = ?",
                {call.now, call.now + days * day, call.userId});
    return done(QString("Your break of %1 has started.").arg(counted(days, "day")));
}

/// 0 when no limit is set.
Paise limitOf(const World& world, int userId, const LimitWindow& window)
{
    return world.db.value("SELECT amount FROM deposit_limits WHERE user_id = ? AND days = ?", {userId, window.days})
        .toLongLong();
}

Reply showLimits(const Call& call)
{
    QJsonObject limits;
    // Limits are stored in paise and shown in whole rupees. Nothing is lost in the division, since
    // setLimits takes whole rupees.
    for (const LimitWindow& window : limitWindows)
        limits[window.key] = limitOf(call, call.userId, window) / rupees(1);
    return answer(limits);
}

Reply setLimits(const Call& call)
{
    const Body body = call.body({{"Limit1Day", Whole}, {"Limit7Day", Whole}, {"Limit30Day", Whole}});
    // The largest limit so far, which relies on limitWindows running from the shortest to the
    // longest. A 0 means no limit and leaves it as it is: with 500, 0 and 300, the 300 for 30 days
    // is still compared with 500 and refused.
    Paise shorterLimit = 0;
    for (const LimitWindow& window : limitWindows) {
        const Paise limit = rupees(body.whole(window.key));
        require(limit >= 0, "A limit cannot be negative.");
        require(limit == 0 || limit >= shorterLimit,
                QString("The limit for %1 cannot be lower than the limit for a shorter time.").arg(window.name));
        call.db.run("REPLACE INTO deposit_limits VALUES (?, ?, ?)", {call.userId, window.days, limit});
        shorterLimit = std::max(shorterLimit, limit);
    }
    return done("Your deposit limits have been saved.");
}

} // namespace

bool isOnBreak(const World& world, int userId)
{
    // A break that ends exactly now is over, the same edge as in describeBreak.
    return world.db.value("SELECT break_end FROM users WHERE id = ?", {userId}).toLongLong() > world.now;
}

Handler unlessOnBreak(Handler handler)
{
    return [handler = std::move(handler)](const Call& call) {
        if (isOnBreak(call, call.userId))
            return json(envelope(Verdict::OnBreak, "You are on a break.", describeBreak(call, call.userId)));
        return handler(call);
    };
}

void requireWithinDepositLimits(const World& world, int userId, Paise amount)
{
    for (const LimitWindow& window : limitWindows) {
        const Paise limit = limitOf(world, userId, window);
        // The window slides with the clock. With a limit of 1000 rupees and 800 added in the last
        // 7 days, 200 more passes and 201 does not. This goes below zero when the limit was
        // lowered after the deposits, so the message shows at least 0.
        const Paise left = limit - totalMoved(world, userId, MoneyKind::AddCash, world.now - window.days * day);
        require(limit == 0 || amount <= left,
                QString("This would pass your deposit limit of %1 in %2. You can add %3 more.")
                    .arg(readableMoney(limit), window.name, readableMoney(std::max<Paise>(left, 0))));
    }
}

void addGamingControlRoutes(Router& router)
{
    router.api.get("users/break/time", showBreak);
    // The wrapper keeps a running break from being replaced by a shorter one.
    router.api.post("users/break/apply", unlessOnBreak(takeBreak));
    router.api.get("users/deposit-limit/limit", showLimits);
    router.api.post("users/deposit-limit/apply", setLimits);
}

} // namespace sandbox
