#pragma once

#include "core/screen.h"

namespace signin {

/// The Google button of the sign-in panel: signs in through the browser, then with the server.
class GoogleSignInDemo : public core::Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the scene")

    UI_CONTROL(ui::Button, Button_Google)

public:
    explicit GoogleSignInDemo(core::Screen* parent);

    void SignInWithGoogle();

private:
    void onShow() override;

    void SignIn();
    void OnSignIns(const std::optional<device::GoogleAccount>& account);
    void SendDataForAuthentication(const device::GoogleAccount& account);
};

} // namespace signin
