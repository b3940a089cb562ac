/*
 * Plays the part of DigiLocker for verifying an address. The app starts a visit and gets a link
 * whose secret stands for the user; the sign-in, consent and callback pages hand that secret on in
 * their query. Each page looks the user up from it again, and the callback submits the document
 * and ends the visit.
 */
#include "accounts/users.h"
#include "http/html.h"
#include "kyc/kyc.h"
#include "outside/passes.h"
#include "routes.h"

namespace sandbox {
namespace {

const QString visitPass = "digilocker";

QString aadhaarOf(const User& user)
{
    // Twelve digits made from the user id, so that users get different numbers: id 42 gives
    // 999900000042.
    return QString("9999%1").arg(user.id, 8, 10, QChar('0'));
}

User visitor(const Call& call)
{
    // The kind keeps passes issued for other purposes from opening a visit. Moving between pages
    // does not extend the pass, so the whole visit has to fit in its lifetime.
    const auto claims = claimsOfPass(call, visitPass, call.query("visit"));
    require(claims.has_value(), "This DigiLocker visit has ended. Please start again from the app.");
    return loadUser(call, claims->value("user").toInt());
}

QString nextStep(const Call& call, const QString& page)
{
    return QString("/digilocker/%1?visit=%2").arg(page, call.query("visit"));
}

Reply startVisit(const Call& call)
{
    requireKycTurn(call, call.userId, KycItem::Address);
    const QString visit = issuePass(call, visitPass, {{"user", call.userId}});
    return answer(QJsonObject{{"RedirectUrl", call.url("/digilocker/sign-in?visit=" + visit)}});
}

Reply showSignIn(const Call& call)
{
    return html::page("DigiLocker",
                      html::paragraph("This stands in for the government's document service.")
                          + html::link("continue", "Continue as " + visitor(call).name, nextStep(call, "consent")));
}

Reply showConsent(const Call& call)
{
    const User user = visitor(call);
    return html::page("Share your Aadhaar?",
                      html::paragraph("Fantasy Vornik asks for this document to verify your address.")
                          + html::table({{"Name", user.name}, {"Aadhaar", aadhaarOf(user)}, {"State", user.state}})
                          + html::link("allow", "Allow", nextStep(call, "callback")));
}

Reply finishVisit(const Call& call)
{
    const User user = visitor(call);
    submitKyc(call, user.id, KycItem::Address, {aadhaarOf(user)});
    // The user was read from the pass above, so it can go now. Loading this page again is then
    // refused instead of submitting the document twice.
    revokePass(call, call.query("visit"));
    return html::page("Document shared", html::paragraph("Your address is being verified."));
}

} // namespace

void addDigiLockerRoutes(Router& router)
{
    router.api.post("users/kyc/request/id", startVisit);
    router.pages.get("digilocker/sign-in", showSignIn);
    router.pages.get("digilocker/consent", showConsent);
    router.pages.get("digilocker/callback", finishVisit);
}

} // namespace sandbox
