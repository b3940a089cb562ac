#pragma once

#include "platform/desktop/call.h"
#include "platform/device/identity.h"

namespace desktop {

/// Linux has no Sign in with Apple.
class NoAppleSignIn final : public device::AppleSignIn {
public:
    bool supported() const override { return false; }
    Hold login(Done done) override { return answerSoon(std::bind_front(std::move(done), std::nullopt, notHandled)); }
    Hold quickLogin(Done done) override { return login(std::move(done)); }

private:
    /// Apple's error code for a request that was not handled.
    static constexpr int notHandled = 1003;
};

} // namespace desktop
