#include "platform/desktop/preference_file.h"

#include <QFile>
#include <QTimer>

namespace desktop {
namespace {

void save(QSettings& settings)
{
    settings.sync();
    // The user's record is in here, and the data folder may be one that others can enter.
    QFile::setPermissions(settings.fileName(), QFile::ReadOwner | QFile::WriteOwner);
}

} // namespace

PreferenceFile::PreferenceFile(const QString& path)
    : _settings(std::make_unique<QSettings>(path, QSettings::IniFormat))
{
    // One app runs on a folder, so a lock is what a killed one left, and Qt would wait half a minute for it.
    QFile::remove(path + ".lock");
    QFile::remove(path + ".lock.rmlock");

    // Qt parses a section, and so notices its damage, only when its keys are asked for.
    const QStringList keys = _settings->allKeys();
    if (_settings->status() == QSettings::FormatError) {
        _settings->clear();
        save(*_settings);
    } else {
        for (const QString& key : keys)
            _values.insert(key, _settings->value(key).toString());
    }
    _writer.setObjectName("Preferences");
    _settings->moveToThread(&_writer);
    _writer.start();
}

PreferenceFile::~PreferenceFile()
{
    // Blocking even with nothing unwritten, so that all that was given to the writer before is on the disk too.
    writeUnwritten(Qt::BlockingQueuedConnection);
    _writer.quit();
    _writer.wait();
}

bool PreferenceFile::has(const QString& key) const
{
    return _values.contains(key);
}

QString PreferenceFile::text(const QString& key) const
{
    return _values.value(key);
}

void PreferenceFile::setText(const QString& key, const QString& value)
{
    if (has(key) && text(key) == value)
        return;
    _values.insert(key, value);
    // A sign-in changes several at once, and each writing is a round trip to the disk.
    if (_unwritten.isEmpty())
        QTimer::singleShot(0, &_turnEnd, [this] {
            if (!_unwritten.isEmpty())
                writeUnwritten(Qt::QueuedConnection);
        });
    _unwritten.insert(key, value);
}

void PreferenceFile::clear()
{
    _values.clear();
    _unwritten.clear();
    QMetaObject::invokeMethod(
        _settings.get(),
        [settings = _settings.get()] {
            settings->clear();
            save(*settings);
        },
        Qt::BlockingQueuedConnection);
}

void PreferenceFile::writeUnwritten(Qt::ConnectionType connection)
{
    QMetaObject::invokeMethod(
        _settings.get(),
        [settings = _settings.get(), values = std::exchange(_unwritten, {})] {
            for (const auto& [key, value] : values.asKeyValueRange())
                settings->setValue(key, value);
            save(*settings);
        },
        connection);
}

} // namespace desktop
