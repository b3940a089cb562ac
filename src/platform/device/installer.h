#pragma once

#include "platform/device/service.h"
#include "platform/hold.h"

#include <QString>

namespace device {

/// Installs a downloaded package of this app.
class Installer : public Service {
public:
    /// `error` is a short reason, empty on success.
    using Done = std::function<void(const QString& error)>;

    virtual bool hasPermission() const = 0;
    virtual void requestPermission() = 0;
    /// Succeeds only when the package is intact and signed with the app's own certificate.
    virtual Hold verify(const QString& path, Done done) = 0;
    /// Hands the package to the system; returns the reason when that could not be started.
    virtual QString install(const QString& path) = 0;
};

} // namespace device
