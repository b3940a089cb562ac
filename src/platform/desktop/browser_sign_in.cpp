/*
 * Signs a user in through the system's browser. An `Attempt` listens on a local port, opens the
 * provider's page and waits for the redirect that brings a code; it trades the code for an access
 * token, and the token for the account. Each step starts from the reply to the one before, and a
 * step that yields nothing ends the attempt with no account.
 */
#include "platform/desktop/browser_sign_in.h"

#include "platform/desktop/call.h"
#include "platform/desktop/json_reply.h"
#include "platform/desktop/random_text.h"

#include <QCryptographicHash>
#include <QHostAddress>
#include <QOAuthHttpServerReplyHandler>

namespace desktop {
namespace {

// Only the values are encoded, so names must be plain: a scope of "openid email" becomes
// scope=openid%20email.
QByteArray formOf(std::initializer_list<std::pair<QByteArray, QString>> fields)
{
    QByteArrayList pairs;
    for (const auto& [name, value] : fields)
        pairs << name + '=' + QUrl::toPercentEncoding(value);
    return pairs.join('&');
}

/// The server knows a user by the address alone, so one that the provider has not verified is no account.
std::optional<device::GoogleAccount> accountIn(const QJsonObject& user)
{
    const QString email = user["email"].toString();
    if (email.isEmpty() || !user["email_verified"].toBool(true))
        return std::nullopt;
    return device::GoogleAccount{email, user["name"].toString(), user["picture"].toString()};
}

/// One sign-in, from the opening of the browser to the account.
class Attempt final : public Call {
public:
    Attempt(QObject& owner, device::Http& http, OAuthProvider provider, device::GoogleSignIn::Done done)
        : Call(owner)
        , _http(http)
        , _provider(std::move(provider))
        , _done(std::move(done))
    {
        _redirects.setCallbackText("You can close this page and return to Fantasy Vornik.");
        connect(&_redirects, &QOAuthHttpServerReplyHandler::callbackReceived, this, &Attempt::redeem);
        // Runs however the attempt ends, answered or abandoned, so the port does not stay open.
        connect(this, &Call::ended, this, [this] {
            _redirects.close();
            _request.release();
        });
    }

    void start(device::System& system)
    {
        // Without a port the browser would have nowhere to return to, so it is not opened.
        if (!_redirects.isListening())
            return finish(std::nullopt);
        // Kept because the token request must repeat the very address that the page was given.
        _redirectUrl = _redirects.callback();
        // The page gets only the hash, 43 characters for its 32 bytes; the verifier itself goes
        // out with the token request, which proves that both came from here.
        const QByteArray challenge = QCryptographicHash::hash(_verifier, QCryptographicHash::Sha256)
                                         .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
        QUrl page(_provider.authorizeUrl);
        page.setQuery(formOf({{"response_type", "code"},
                              {"client_id", _provider.clientId},
                              {"redirect_uri", _redirectUrl},
                              {"scope", "openid email profile"},
                              {"state", _state},
                              {"code_challenge", challenge},
                              {"code_challenge_method", "S256"}}));
        system.open(page);
    }

private:
    void redeem(const QVariantMap& redirect)
    {
        // Any page or program can call the port, and must be able neither to finish nor to spoil the sign-in.
        if (!open() || _request || redirect["state"].toByteArray() != _state)
            return;
        // Decoded because `formOf` encodes it again: a code that arrives as 4%2F0 would otherwise
        // go out as 4%252F0.
        const QString code = QUrl::fromPercentEncoding(redirect["code"].toByteArray());
        // A redirect with the right state but no code, as when the user declines, ends the
        // attempt.
        if (code.isEmpty())
            return finish(std::nullopt);

        _request =
            _http.send({.method = "POST",
                        .url = _provider.tokenUrl,
                        .headers = {{"Content-Type", "application/x-www-form-urlencoded"}},
                        .body = formOf({{"grant_type", "authorization_code"},
                                        {"code", code},
                                        {"client_id", _provider.clientId},
                                        {"redirect_uri", _redirectUrl},
                                        {"code_verifier", _verifier}})},
                       [this](const auto& reply) { readAccount(jsonIn(reply).value("access_token").toString()); });
    }

    void readAccount(const QString& accessToken)
    {
        if (accessToken.isEmpty())
            return finish(std::nullopt);
        // Takes the place of the token request in `_request`, which stays set, so later redirects
        // are still ignored.
        _request =
            _http.send({.url = _provider.userInfoUrl, .headers = {{"Authorization", "Bearer " + accessToken.toUtf8()}}},
                       [this](const auto& reply) { finish(accountIn(jsonIn(reply))); });
    }

    // The account is bound by copy, as the answer is given later, when the reply it was read from
    // may be gone.
    void finish(const std::optional<device::GoogleAccount>& account) { answer(std::bind_front(_done, account)); }

    device::Http& _http;
    const OAuthProvider _provider;
    const device::GoogleSignIn::Done _done;
    // New for each attempt, so a redirect left over from an earlier one does not match.
    const QByteArray _state = randomText();
    const QByteArray _verifier = randomText();
    // The bare enumerator would be taken for a port number, and every interface would be listened on.
    QOAuthHttpServerReplyHandler _redirects{QHostAddress(QHostAddress::LocalHost), 0};
    QString _redirectUrl;
    Hold _request;
};

} // namespace

BrowserSignIn::BrowserSignIn(device::Http& http, device::System& system, OAuthProvider provider)
    : _http(http)
    , _system(system)
    , _provider(std::move(provider))
{
}

Hold BrowserSignIn::signIn(Done done)
{
    // With any setting missing, the answer is no account, still given later and not from inside
    // this call.
    if (_provider.clientId.isEmpty() || _provider.authorizeUrl.isEmpty() || _provider.tokenUrl.isEmpty()
        || _provider.userInfoUrl.isEmpty())
        return answerSoon(std::bind_front(std::move(done), std::nullopt));

    // Owned by `_calls` until it deletes itself. Even if `start` finishes at once, the answer is
    // only queued, so the attempt still exists when its hold is taken.
    auto* attempt = new Attempt(_calls, _http, _provider, std::move(done));
    attempt->start(_system);
    return attempt->hold();
}

Hold BrowserSignIn::resume(Done done)
{
    return answerSoon(std::bind_front(std::move(done), std::nullopt));
}

} // namespace desktop
