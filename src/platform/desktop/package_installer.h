#pragma once

#include "platform/device/installer.h"

#include <QObject>

namespace desktop {

/// Checks a package with `apksigner`, and opens it with whatever the desktop has for its type.
class PackageInstaller final : public device::Installer {
public:
    /// The digest may be in either letter case, with or without colons.
    explicit PackageInstaller(const QString& certificateSha256);

    bool hasPermission() const override { return true; }
    void requestPermission() override {}
    Hold verify(const QString& path, Done done) override;
    /// Refuses any package but the one that last passed `verify`.
    QString install(const QString& path) override;

private:
    const QString _certificate;
    QString _verified;
    QObject _calls;
};

} // namespace desktop
