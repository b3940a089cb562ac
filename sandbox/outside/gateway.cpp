/*
 * Stands in for a payment gateway. openOrder stores an order without an outcome and returns the
 * address of its page, where the user chooses to pay or to fail. Both choices go through
 * forOpenOrder and finish in closeOrder, which stores the outcome and sends the user back to the
 * app.
 */
#include "outside/gateway.h"

#include "base/secrets.h"
#include "http/html.h"
#include "money/cash.h"
#include "routes.h"

namespace sandbox {
namespace {

// These words are stored as an order's outcome and also sent to the app as the status. outcomePage
// treats anything other than the first as a failure.
const QString paid = "success";
const QString failed = "failed";

Row orderInPath(const Call& call)
{
    return call.db.rowOr("Order not found.", "SELECT * FROM orders WHERE code = ?", {call.arguments[0]});
}

Reply outcomePage(const Call& call, const QString& outcome, const QString& text)
{
    return html::pageToApp(call.host, outcome == paid ? "Payment successful" : "Payment failed", text,
                           paymentReturnLink + "?status=" + outcome);
}

/// An order ends once. Whatever is asked of it afterwards only repeats how it ended.
Handler forOpenOrder(Reply (*handler)(const Call&, const Row&))
{
    // The order is read on each request, not when the route is added, so the handler sees the
    // current outcome. A second press of Pay after a success repeats the result page and does not
    // deposit again.
    return [handler](const Call& call) {
        const Row order = orderInPath(call);
        const QString outcome = order.text("outcome");
        return outcome.isEmpty() ? handler(call, order) : outcomePage(call, outcome, "This order is already closed.");
    };
}

Reply closeOrder(const Call& call, const Row& order, const QString& outcome, const QString& text)
{
    call.db.run("UPDATE orders SET outcome = ? WHERE code = ?", {outcome, order.text("code")});
    return outcomePage(call, outcome, text);
}

// The call is not needed here, but forOpenOrder expects this signature.
Reply showOrder(const Call&, const Row& order)
{
    const QString path = "/gateway/" + order.text("code");
    const QString coupon = order.text("coupon");
    return html::page("Payment gateway",
                      html::paragraph("No money changes hands. Choose how this payment ends.")
                          + html::figure(readableMoney(order.paise("amount")))
                          + html::table({{"To", "Fantasy Vornik"},
                                         {"Order", order.text("code")},
                                         {"Coupon", coupon.isEmpty() ? "None" : coupon}})
                          + html::postButton("pay", "Pay", path + "/pay")
                          + html::postButton("fail", "Fail", path + "/fail", html::Look::Plain));
}

// Credits the user named in the order and closes it as paid. A refusal closes it as failed and
// shows its reason, so trying again takes a new order. Any other exception passes through and
// leaves the order open.
Reply pay(const Call& call, const Row& order)
{
    const Paise amount = order.paise("amount");
    try {
        deposit(call, order.integer("user_id"), amount, order.text("coupon"));
    } catch (const Refusal& refusal) {
        // Since the order was opened, a break has begun, or another order has used up the limit or the coupon.
        return closeOrder(call, order, failed, refusal.message);
    }
    return closeOrder(call, order, paid, readableMoney(amount) + " has been added to your wallet.");
}

Reply fail(const Call& call, const Row& order)
{
    return closeOrder(call, order, failed, "Nothing has been added to your wallet.");
}

} // namespace

Order openOrder(const World& world, int userId, Paise amount, const QString& coupon)
{
    const QString code = randomCode(16);
    // The outcome is left out, and an empty outcome is what marks an order as open. The coupon is
    // just noted here; its use is counted on payment.
    world.db.run("INSERT INTO orders (code, user_id, amount, coupon) VALUES (?, ?, ?, ?)",
                 {code, userId, amount, coupon});
    return {code, world.url("/gateway/" + code)};
}

void addGatewayRoutes(Router& router)
{
    router.pages.get("gateway/{}", forOpenOrder(showOrder));
    router.pages.post("gateway/{}/pay", forOpenOrder(pay));
    router.pages.post("gateway/{}/fail", forOpenOrder(fail));
}

} // namespace sandbox
