#pragma once

#include "platform/device/storage.h"

#include <QSettings>

namespace desktop {

/// Preferences in an INI file, written through at each change.
class PreferenceFile final : public device::Preferences {
public:
    explicit PreferenceFile(const QString& path);

    bool has(const QString& key) const override;
    QString text(const QString& key) const override;
    void setText(const QString& key, const QString& value) override;
    void clear() override;

private:
    QSettings _settings;
};

} // namespace desktop
