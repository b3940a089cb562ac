/*
 * Tracks each user's identity documents in the kyc table, from submission through approval or
 * rejection, with a rejected item open for sending in again. Every check reads the status through
 * kycEntry, so a status just written to the table is what the next check sees. reviewKyc settles
 * pending items by calling approveKyc, which also tells the user and looks whether the person who
 * invited them has earned a reward.
 */
#include "kyc/kyc.h"

#include "accounts/referrals.h"
#include "accounts/users.h"
#include "content/notifications.h"

namespace sandbox {
namespace {

// The list follows the order of the KycItem enumerators, since the cast value is the index: Pan is
// 1 and gives "PAN card". A new item needs its name at the same position.
QString nameOf(KycItem item)
{
    static const QStringList names = {"address", "PAN card", "bank account"};
    return names[static_cast<int>(item)];
}

bool isVerified(const World& world, int userId, KycItem item)
{
    return kycEntry(world, userId, item).status == KycStatus::Verified;
}

} // namespace

KycEntry kycEntry(const World& world, int userId, KycItem item)
{
    const auto row = world.db.row("SELECT * FROM kyc WHERE user_id = ? AND item = ?", {userId, static_cast<int>(item)});
    if (!row)
        return {};
    return {static_cast<KycStatus>(row->integer("status")),
            {row->text("number"), row->text("bank_name"), row->text("ifsc")},
            row->text("comment")};
}

bool isKycOpen(const World& world, int userId, KycItem item)
{
    const KycStatus status = kycEntry(world, userId, item).status;
    return status == KycStatus::ToDo || status == KycStatus::Rejected;
}

bool isFullyVerified(const World& world, int userId)
{
    return std::ranges::all_of(std::array{KycItem::Address, KycItem::Pan, KycItem::Bank},
                               [&](KycItem item) { return isVerified(world, userId, item); });
}

void requireKycTurn(const World& world, int userId, KycItem item)
{
    const User user = loadUser(world, userId);
    require(!user.email.isEmpty(), "You need to verify email id first");
    require(!user.mobile.isEmpty(), "You need to verify mobile number first");
    require(isKycOpen(world, userId, item), QString("Your %1 has already been submitted.").arg(nameOf(item)));
    // The bank account comes last, and the other two must be verified by then; pending is not
    // enough.
    if (item == KycItem::Bank) {
        require(isVerified(world, userId, KycItem::Address) && isVerified(world, userId, KycItem::Pan),
                "You need to verify your address and PAN card first.");
    }
}

void submitKyc(const World& world, int userId, KycItem item, const Document& document)
{
    // This must come before the REPLACE, which would otherwise overwrite a pending or verified
    // item.
    requireKycTurn(world, userId, item);
    // REPLACE writes a whole new row, so the comment of an earlier rejection does not survive a
    // new submission.
    world.db.run("REPLACE INTO kyc (user_id, item, status, number, bank_name, ifsc, submitted_at) "
                 "VALUES (?, ?, ?, ?, ?, ?, ?)",
                 {userId, static_cast<int>(item), static_cast<int>(KycStatus::Pending), document.number,
                  document.bankName, document.ifsc, world.now});
}

void approveKyc(const World& world, int userId, KycItem item)
{
    world.db.run("UPDATE kyc SET status = ? WHERE user_id = ? AND item = ?",
                 {static_cast<int>(KycStatus::Verified), userId, static_cast<int>(item)});
    notify(world, userId, Topic::Account, "Verification complete",
           QString("Your %1 has been verified.").arg(nameOf(item)));
    // The update above has to come first, because this reads the statuses back from the table.
    if (isFullyVerified(world, userId))
        rewardInviter(world, userId, Milestone::Kyc);
}

void rejectKyc(const World& world, int userId, KycItem item, const QString& comment)
{
    // REPLACE rather than UPDATE, so that a rejection is recorded even for a user with no row for
    // the item.
    world.db.run("REPLACE INTO kyc (user_id, item, status, comment) VALUES (?, ?, ?, ?)",
                 {userId, static_cast<int>(item), static_cast<int>(KycStatus::Rejected), comment});
    notify(world, userId, Topic::Account, "Verification rejected",
           QString("Your %1 was rejected: %2").arg(nameOf(item), comment));
}

void reviewKyc(const World& world)
{
    for (const Row& row :
         world.db.rows("SELECT * FROM kyc WHERE status = ? AND submitted_at <= ? ORDER BY submitted_at",
                       {static_cast<int>(KycStatus::Pending), world.now - kycReviewTime})) {
        // The approval is dated to when the review fell due, not to this run: an item submitted at
        // 100 is approved as of 130, even if the review runs at 200.
        approveKyc(world.at(row.time("submitted_at") + kycReviewTime), row.integer("user_id"),
                   static_cast<KycItem>(row.integer("item")));
    }
}

} // namespace sandbox
