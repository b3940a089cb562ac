/*
 * Ties a new user to whoever invited them and pays the inviter keys when that friend reaches a
 * milestone. acceptInvitation adds the row in referrals, and rewardInviter later fills one of its
 * two key columns. Such a column is both the amount paid and the mark that it was paid, and
 * listReferrals builds its totals from the same columns.
 */
#include "accounts/referrals.h"

#include "accounts/users.h"
#include "content/notifications.h"
#include "ladder/keys.h"
#include "routes.h"

namespace sandbox {
namespace {

// The refer screen's reply and the payment both use these two numbers, so what is promised is what
// is paid.
constexpr int keysForKyc = 1;
constexpr int keysForFirstDeposit = 3;

Reply showReferCode(const Call& call)
{
    return answer(QJsonObject{
        {"ReferCode", loadUser(call, call.userId).referCode},
        {"ReferredBonus", keysForKyc},
        {"FirstDepositBonus", keysForFirstDeposit},
        {"WhatsappLink", call.url("/pages/community")},
    });
}

Reply listReferrals(const Call& call)
{
    const Page page = call.page(4);
    const QList<Row> friends = call.db.rows("SELECT * FROM referrals WHERE user_id = ? ORDER BY friend_id DESC "
                                            "LIMIT ? OFFSET ?",
                                            {call.userId, page.size, page.offset()});
    // An aggregate without GROUP BY gives exactly one row, even for a user without referrals, so
    // the result can be dereferenced. The totals cover every friend, not just this page: one
    // friend with both rewards and one with only KYC give 2 friends, 1 deposited, 2 verified and 5
    // keys.
    const Row totals = *call.db.row("SELECT COUNT(*) AS friends, SUM(keys_for_deposit > 0) AS deposited, "
                                    "SUM(keys_for_kyc > 0) AS verified, SUM(keys_for_deposit + keys_for_kyc) AS keys "
                                    "FROM referrals WHERE user_id = ?",
                                    {call.userId});
    const auto describeFriend = [&](const Row& referral) {
        const User user = loadUser(call, referral.integer("friend_id"));
        return QJsonObject{
            {"Name", user.name},
            {"TeamName", user.teamName},
            {"Level", highestLevelNow(call, user.id)},
            {"Deposit", referral.flag("keys_for_deposit")},
            {"KYC", referral.flag("keys_for_kyc")},
        };
    };
    return answer(QJsonObject{
        {"Total_Referral", totals.integer("friends")},
        {"Total_Deposit", totals.integer("deposited")},
        {"KYC", totals.integer("verified")},
        {"Keys_Earned", totals.integer("keys")},
        {"User", jsonList(friends, describeFriend)},
    });
}

} // namespace

void acceptInvitation(const World& world, int friendId, const QString& referCode)
{
    // The code is matched in upper case, so it may be typed in lower case. The second condition
    // keeps users from inviting themselves.
    const Row inviter =
        world.db.rowOr("This referral code is not valid.", "SELECT id FROM users WHERE refer_code = ? AND id <> ?",
                       {referCode.toUpper(), friendId});
    world.db.run("INSERT INTO referrals (friend_id, user_id) VALUES (?, ?)", {friendId, inviter.integer("id")});
}

void rewardInviter(const World& world, int friendId, Milestone milestone)
{
    const bool forKyc = milestone == Milestone::Kyc;
    const int keys = forKyc ? keysForKyc : keysForFirstDeposit;
    // The "= 0" in each statement makes the claim work once: the first deposit turns 0 into 3, and
    // a second call finds no row to change.
    const char* const claim = forKyc
        ? "UPDATE referrals SET keys_for_kyc = ? WHERE friend_id = ? AND keys_for_kyc = 0"
        : "UPDATE referrals SET keys_for_deposit = ? WHERE friend_id = ? AND keys_for_deposit = 0";
    // No row changes when the friend came without an invitation or the milestone is already paid.
    // Both are ordinary cases and end quietly, before any keys move.
    if (world.db.run(claim, {keys, friendId}) == 0)
        return;

    const int inviterId = world.db.value("SELECT user_id FROM referrals WHERE friend_id = ?", {friendId}).toInt();
    moveKeys(world, inviterId, {KeyKind::Referral, 1, keys});
    notify(world, inviterId, Topic::Keys, "Referral reward",
           QString("%1 %2. You get %3.")
               .arg(loadUser(world, friendId).teamName, forKyc ? "completed KYC" : "made a first deposit",
                    counted(keys, "Level 1 key")));
}

void addReferralRoutes(Router& router)
{
    router.api.get("users/refer", showReferCode);
    router.api.get("users/referrals", listReferrals);
}

} // namespace sandbox
