#pragma once

#include "platform/device/cloud.h"

namespace desktop {

/// No push service reaches a desktop, but the servers expect a token: this is a random one, kept in a file.
class LocalPush final : public device::Push {
public:
    explicit LocalPush(QString tokenPath);

    Hold checkDependencies(std::function<void(const QString& failure)> done) override;
    Hold fetchToken(std::function<void(const QString& token)> done) override;
    Hold subscribe() override { return {}; }

private:
    const QString _tokenPath;
};

} // namespace desktop
