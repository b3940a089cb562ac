#pragma once

#include "platform/device/service.h"
#include "platform/hold.h"

#include <QString>

#include <optional>

namespace device {

struct GoogleAccount {
    QString email;
    QString name;
    QString picture = {};
};

/// Google sign-in through the browser.
class GoogleSignIn : public Service {
public:
    /// No account means that the user cancelled or the sign-in failed.
    using Done = std::function<void(const std::optional<GoogleAccount>&)>;

    virtual Hold signIn(Done done) = 0;
    /// Finishes a sign-in that was under way when the app was last ended.
    virtual Hold resume(Done done) = 0;
    virtual void signOut() = 0;
};

struct AppleName {
    QString given;
    QString family;
};

/// Apple gives the name and the e-mail address on the first authorisation only.
struct AppleCredential {
    QString userId;
    QString email = {};
    std::optional<AppleName> fullName = {};
};

class AppleSignIn : public Service {
public:
    using Done = std::function<void(const std::optional<AppleCredential>&, int errorCode)>;

    virtual bool supported() const = 0;
    virtual Hold login(Done done) = 0;
    /// Uses the credentials already granted and shows nothing.
    virtual Hold quickLogin(Done done) = 0;
};

} // namespace device
