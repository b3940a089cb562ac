#pragma once

#include "core/screen.h"

namespace signin {

/// The Apple button of the sign-in panel, shown where the device supports Sign in with Apple.
class AppleSignInManager : public core::Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the scene")

    UI_CONTROL(ui::Button, withapleBtn)

public:
    explicit AppleSignInManager(core::Screen* parent);

    void SignInWithApple();
    /// Renews the stored Apple user id from the credentials already granted; it shows nothing and signs nobody in.
    void AttemptQuickLogin();

private:
    bool keepUserId(const std::optional<device::AppleCredential>& credential, int errorCode);
    void StartAppleLogin(const QString& ID, const QString& email);
};

} // namespace signin
