#pragma once

#include "platform/device/http.h"
#include "platform/device/identity.h"
#include "platform/device/system.h"

namespace desktop {

struct OAuthProvider {
    QString clientId;
    QString authorizeUrl;
    QString tokenUrl;
    QString userInfoUrl;
};

/// The authorisation code flow with PKCE and a loopback redirect. The access token reads the account once and is
/// then forgotten, so there is never a sign-in to resume or to end.
class BrowserSignIn final : public device::GoogleSignIn {
public:
    BrowserSignIn(device::Http& http, device::System& system, OAuthProvider provider);

    Hold signIn(Done done) override;
    Hold resume(Done done) override;
    void signOut() override {}

private:
    device::Http& _http;
    device::System& _system;
    const OAuthProvider _provider;
    QObject _calls;
};

} // namespace desktop
