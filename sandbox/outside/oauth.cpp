/*
 * Plays the part of Google's sign-in, using the OAuth authorization code flow with PKCE. The
 * browser goes through showAccounts and approve, which redirects to the client with a code. The
 * client trades that code for an access token in exchangeCode and reads the profile with it in
 * showUserInfo. Codes and tokens are both passes, told apart by their kind.
 */
#include "content/pictures.h"
#include "http/html.h"
#include "outside/passes.h"
#include "routes.h"

#include <QCryptographicHash>
#include <QHostAddress>

namespace sandbox {
namespace {

const QString clientId = "vornik-sandbox";
const QString codePass = "oauth code";
const QString accessPass = "oauth access";

struct Account {
    int id;
    QString handle;
    QString name;
    QString remark;

    QString email() const { return handle + "@example.com"; }
};

const QList<Account> accounts = {
    {901, "arjun", "Arjun Nair", ""},
    {902, "meera", "Meera Iyer", " (partner account)"},
};

// The reference stays valid because it points into the constant list, which lives as long as the
// program.
const Account& accountNamed(const QString& handle)
{
    const auto account = std::ranges::find(accounts, handle, &Account::handle);
    require(account != accounts.end(), "Account not found.");
    return *account;
}

void checkAuthorizationRequest(const Call& call)
{
    const QUrl target(call.query("redirect_uri"));
    const bool isLoopback = target.host() == "localhost" || QHostAddress(target.host()).isLoopback();
    require(call.query("client_id") == clientId, "The client_id must be " + clientId + ".");
    require(call.query("response_type") == "code", "The response_type must be code.");
    require(target.scheme() == "http" && isLoopback, "The redirect_uri must be an http address on loopback.");
    require(call.query("code_challenge_method") == "S256" && !call.query("code_challenge").isEmpty(),
            "A code_challenge made with the method S256 is required.");
}

QUrl backToClient(const Call& call, const QString& key, const QString& value)
{
    QUrl target(call.query("redirect_uri"));
    QUrlQuery query(target);
    query.addQueryItem(key, value);
    // QUrlQuery expects values that are already percent-encoded and leaves a plus sign alone,
    // which many clients read as a space. Encoding turns a+b into a%2Bb, so the client gets back
    // the state it sent.
    query.addQueryItem("state", QUrl::toPercentEncoding(call.query("state")));
    target.setQuery(query);
    return target;
}

Reply showAccounts(const Call& call)
{
    checkAuthorizationRequest(call);
    // The whole query travels on with each account link, because approve needs the same parameters
    // and no request is stored in between.
    const QString query = call.request.query.toString(QUrl::FullyEncoded);
    QString markup = html::paragraph("This stands in for Google. Choose an account to continue to Fantasy Vornik.");
    for (const Account& account : accounts) {
        markup += html::link(account.handle, account.name + account.remark,
                             call.url("/oauth/approve/" + account.handle + '?' + query));
    }
    const QUrl denied = backToClient(call, "error", "access_denied");
    return html::page("Sign in", markup + html::link("cancel", "Cancel", denied.toEncoded(), html::Look::Plain));
}

Reply approve(const Call& call)
{
    // This page receives the parameters afresh from its own address, so they are checked again
    // before a code is issued.
    checkAuthorizationRequest(call);
    // The challenge and the redirect address are kept with the code, so that exchangeCode can
    // compare them with what the client sends later.
    const QString code = issuePass(call, codePass,
                                   {{"account", accountNamed(call.arguments[0]).handle},
                                    {"challenge", call.query("code_challenge")},
                                    {"redirect_uri", call.query("redirect_uri")}});
    return redirect(backToClient(call, "code", code));
}

Reply oauthError(const QString& error, HttpStatus status = HttpStatus::BadRequest)
{
    return json({{"error", error}}, status);
}

QString challengeOf(const QString& verifier)
{
    // The S256 form is unpadded base64url, 43 characters for the 32 bytes of the hash. With
    // padding or the ordinary alphabet, the comparison with the client's challenge would fail.
    return QCryptographicHash::hash(verifier.toUtf8(), QCryptographicHash::Sha256)
        .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
}

Reply exchangeCode(const Call& call)
{
    const QUrlQuery form(QString::fromUtf8(call.request.content));
    const auto field = [&](const char* name) { return form.queryItemValue(name, QUrl::FullyDecoded); };
    if (field("grant_type") != "authorization_code")
        return oauthError("unsupported_grant_type");
    if (field("client_id") != clientId)
        return oauthError("invalid_client");

    const auto grant = claimsOfPass(call, codePass, field("code"));
    // The code is used up before its details are compared, so a wrong verifier costs the client
    // its code. The claims were read beforehand and remain available in grant.
    revokePass(call, field("code"));
    if (!grant || grant->value("challenge") != challengeOf(field("code_verifier"))
        || grant->value("redirect_uri") != field("redirect_uri"))
        return oauthError("invalid_grant");
    return json({{"access_token", issuePass(call, accessPass, {{"account", grant->value("account")}})},
                 {"token_type", "Bearer"},
                 {"expires_in", passLifetime}});
}

Reply showUserInfo(const Call& call)
{
    // Asking for the access kind means that an authorization code is not accepted as a token. The
    // pass is not revoked here, so the token works repeatedly until it expires.
    const auto access = claimsOfPass(call, accessPass, call.request.bearerToken);
    if (!access)
        return oauthError("invalid_token", HttpStatus::Unauthorized);
    const Account& account = accountNamed(access->value("account").toString());
    return json({
        {"sub", QString::number(account.id)},
        {"name", account.name},
        {"email", account.email()},
        {"email_verified", true},
        {"picture", pictureUrl(call, Art::Avatar, account.id)},
    });
}

} // namespace

void addOAuthRoutes(Router& router)
{
    router.pages.get("oauth/authorize", showAccounts);
    router.pages.get("oauth/approve/{}", approve);
    router.services.post("oauth/token", exchangeCode);
    router.services.get("oauth/userinfo", showUserInfo);
}

} // namespace sandbox
