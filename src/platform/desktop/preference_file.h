#pragma once

#include "platform/device/storage.h"

#include <QMap>
#include <QSettings>
#include <QThread>

#include <memory>

namespace desktop {

/// Preferences in an INI file. They are read from memory, and the changes of one turn of the event loop go to the
/// disk together on a thread of their own, since writing them took 2 ms of the screen that a sign-in opens and
/// waited for the disk. A clearing is on the disk before it returns, since a sign-out relies on that before anything
/// else it does, and what is still unwritten is written before the object goes.
class PreferenceFile final : public device::Preferences {
public:
    explicit PreferenceFile(const QString& path);
    ~PreferenceFile() override;

    bool has(const QString& key) const override;
    QString text(const QString& key) const override;
    void setText(const QString& key, const QString& value) override;
    void clear() override;

private:
    void writeUnwritten(Qt::ConnectionType connection);

    QMap<QString, QString> _values;
    QMap<QString, QString> _unwritten;
    // The end of the turn, on the app's thread.
    QObject _turnEnd;
    QThread _writer;
    // Lives on `_writer` once it has been read.
    std::unique_ptr<QSettings> _settings;
};

} // namespace desktop
