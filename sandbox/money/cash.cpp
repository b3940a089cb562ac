/*
 * Takes cash into the wallet and pays winnings out. A deposit has two steps: orderDeposit checks
 * the request and opens an order with the gateway, and deposit credits the wallet, uses up the
 * coupon and looks after the inviter's reward. A withdrawal is done in one step by withdraw, which
 * needs a completed KYC. The checks at the top are shared, so the request handlers and the
 * functions that move money apply the same rules.
 */
#include "money/cash.h"

#include "accounts/gaming_controls.h"
#include "accounts/referrals.h"
#include "accounts/users.h"
#include "content/notifications.h"
#include "kyc/kyc.h"
#include "money/coupons.h"
#include "money/tax.h"
#include "money/wallet.h"
#include "outside/gateway.h"
#include "routes.h"

namespace sandbox {
namespace {

// Bounds are in whole rupees and both ends are allowed, while the amount is in Paise, hence the
// conversion. The verb completes the refusal's sentence.
void requireWithin(Bounds bounds, Paise amount, const QString& verb)
{
    require(amount >= rupees(bounds.least) && amount <= rupees(bounds.most),
            QString("You can %1 between INR %2 - INR %3").arg(verb).arg(bounds.least).arg(bounds.most));
}

// Runs when the order is opened and again when the cash is credited, so a break begun or a limit
// reached in between still stops the deposit.
void requireMayDeposit(const World& world, int userId, Paise amount)
{
    require(!isOnBreak(world, userId), "You are on a break.");
    requireWithin(depositBounds, amount, "deposit");
    requireWithinDepositLimits(world, userId, amount);
}

// Full verification includes the bank account, so its details are on record for whoever passes.
void requireMayWithdraw(const World& world, int userId)
{
    require(isFullyVerified(world, userId), "Please complete your KYC to withdraw.");
}

Reply showWallet(const Call& call)
{
    const Balances wallet = balancesOf(call, call.userId);
    return answer(QJsonObject{
        {"ID", call.userId},
        {"Name", loadUser(call, call.userId).name},
        {"IsVerified", isFullyVerified(call, call.userId)},
        {"UserWallet",
         QJsonObject{{"ID", call.userId},
                     {"balance", inRupees(wallet.deposit)},
                     {"winning", inRupees(wallet.winning)},
                     {"bonus", inRupees(wallet.bonus)}}},
    });
}

Reply showDepositChoices(const Call& call)
{
    const Balances wallet = balancesOf(call, call.userId);
    return answer(QJsonObject{
        {"Deposit", inRupees(wallet.deposit)},
        {"Winning", inRupees(wallet.winning)},
        {"GSTRate", gstPercent},
        {"CashOptions", QJsonObject{{"A", 100}, {"B", 250}, {"C", 500}, {"D", 1000}}},
    });
}

Reply previewCoupon(const Call& call)
{
    const Body body = call.body({{"Amount", Number}, {"Coupon", Text}});
    const Paise amount = body.money("Amount");
    // forDeposit stands where the key shop passes a level number. The preview only checks the
    // coupon and does not use it up.
    return couponPreview(checkCoupon(call, call.userId, body.text("Coupon"), forDeposit, amount), amount);
}

Reply orderDeposit(const Call& call)
{
    const Body body = call.body({{"order_amount", Text}, {"coupon_code", Text}, {"DeviceType", Whole}});
    // The amount arrives as text and is read as a whole number of rupees, unlike the preview,
    // which takes a number.
    const Paise amount = rupees(parseWhole(body.text("order_amount"), "amount"));
    const QString coupon = body.text("coupon_code");
    requireMayDeposit(call, call.userId, amount);
    // Called only for its refusals, so that a bad coupon is turned down before the user pays. The
    // coupon is used up later, in deposit.
    if (!coupon.isEmpty())
        checkCoupon(call, call.userId, coupon, forDeposit, amount);

    // The coupon is handed over with the order, and the order's code serves as both the order id
    // and the session id.
    const Order order = openOrder(call, call.userId, amount, coupon);
    return done("Order created.",
                QJsonObject{
                    {"OrderID", order.code},
                    {"PaymentSessionId", order.code},
                    {"WebHookUrl", order.pageUrl},
                    {"ReturnUrl", paymentReturnLink},
                });
}

Reply showWithdrawalDetails(const Call& call)
{
    requireMayWithdraw(call, call.userId);
    const Document bank = kycEntry(call, call.userId, KycItem::Bank).document;
    // Only winnings can be withdrawn, so the other balances are left out. The balance is divided
    // down to rupees, while the bounds are in rupees already.
    return answer(QJsonObject{
        {"WithdrawalAmount", balancesOf(call, call.userId).winning / rupees(1)},
        {"MinWithdrawAmount", withdrawalBounds.least},
        {"MaxWithdrawAmount", withdrawalBounds.most},
        {"Bank", QJsonObject{{"BankName", bank.bankName}, {"AccountNumber", bank.number}, {"IfscCode", bank.ifsc}}},
    });
}

Reply requestWithdrawal(const Call& call)
{
    const Paise amount = call.body({{"amount", Number}, {"withdraw_type", Whole}}).money("amount");
    withdraw(call, call.userId, amount);
    return done(QString("Your withdrawal of %1 is on its way.").arg(readableMoney(amount)));
}

} // namespace

void deposit(const World& world, int userId, Paise amount, const QString& coupon)
{
    requireMayDeposit(world, userId, amount);
    // The coupon is settled before any money moves, so a refusal here leaves the wallet as it was.
    const Paise bonus = useCoupon(world, userId, coupon, forDeposit, amount);

    // The full amount goes to the deposit balance, with the GST contained in it passed along as a
    // separate figure. The bonus is a move of its own, which gives it its own kind and
    // description.
    moveMoney(world, userId, {MoneyKind::AddCash, "Cash added", {.deposit = amount}, gstIn(amount)});
    if (bonus > 0)
        moveMoney(world, userId, {MoneyKind::Bonus, "Bonus for coupon " + coupon.toUpper(), {.bonus = bonus}});
    notify(world, userId, Topic::Money, "Cash added", readableMoney(amount) + " has been added to your wallet.");
    // Called after every deposit; whether this was the first is not decided here.
    rewardInviter(world, userId, Milestone::FirstDeposit);
}

void withdraw(const World& world, int userId, Paise amount)
{
    requireMayWithdraw(world, userId);
    requireWithin(withdrawalBounds, amount, "withdraw");
    // Worked out before the winnings leave, so this withdrawal is not yet among the user's moves
    // when the tax is calculated.
    const Paise tds = tdsOnWithdrawing(world, userId, amount);

    // The wallet loses the full amount and the tax comes out of what reaches the bank: with 1,000
    // withdrawn and 300 tax, winnings fall by 1,000 and the notification says 700.
    moveMoney(world, userId, {MoneyKind::Withdrawal, "Withdrawal to bank", {.winning = -amount}, tds});
    notify(
        world, userId, Topic::Money, "Withdrawal sent",
        QString("%1 is on its way to your bank, after %2 TDS.").arg(readableMoney(amount - tds), readableMoney(tds)));
}

void addCashRoutes(Router& router)
{
    router.api.get("users/my-wallet", showWallet);
    router.api.get("users/add-cash", showDepositChoices);
    router.api.post("payment/apply-coupon", previewCoupon);
    // A break blocks new orders, but the withdrawal routes below are not wrapped, so a user on a
    // break can still take winnings out.
    router.api.post("payment/cashfree/request", unlessOnBreak(orderDeposit));
    router.api.get("payment/withdraw/info", showWithdrawalDetails);
    router.api.post("payment/withdraw", requestWithdrawal);
}

} // namespace sandbox
