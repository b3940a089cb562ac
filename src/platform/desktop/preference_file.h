#pragma once

#include "platform/device/storage.h"

#include <QSettings>

namespace desktop {

/// Preferences in an INI file. The changes of one turn of the event loop are written together at its end, and a
/// clearing at once, since a sign-out relies on it being on the disk before anything else it does.
class PreferenceFile final : public device::Preferences {
public:
    explicit PreferenceFile(const QString& path);
    ~PreferenceFile() override;

    bool has(const QString& key) const override;
    QString text(const QString& key) const override;
    void setText(const QString& key, const QString& value) override;
    void clear() override;

private:
    void write();

    QSettings _settings;
    bool _writeDue = false;
};

} // namespace desktop
