#include "platform/desktop/preference_file.h"

#include <QFile>
#include <QTimer>

namespace desktop {

PreferenceFile::PreferenceFile(const QString& path)
    : _settings(path, QSettings::IniFormat)
{
    // One app runs on a folder, so a lock is what a killed one left, and Qt would wait half a minute for it.
    QFile::remove(path + ".lock");
    QFile::remove(path + ".lock.rmlock");

    // Qt parses a section, and so notices its damage, only when its keys are asked for.
    _settings.allKeys();
    if (_settings.status() == QSettings::FormatError)
        clear();
}

PreferenceFile::~PreferenceFile()
{
    if (_writeDue)
        write();
}

bool PreferenceFile::has(const QString& key) const
{
    return _settings.contains(key);
}

QString PreferenceFile::text(const QString& key) const
{
    return _settings.value(key).toString();
}

void PreferenceFile::setText(const QString& key, const QString& value)
{
    if (has(key) && text(key) == value)
        return;
    _settings.setValue(key, value);
    // A sign-in changes several at once, and each writing is a round trip to the disk.
    if (!std::exchange(_writeDue, true))
        QTimer::singleShot(0, &_settings, [this] {
            if (_writeDue)
                write();
        });
}

void PreferenceFile::clear()
{
    _settings.clear();
    write();
}

void PreferenceFile::write()
{
    _writeDue = false;
    _settings.sync();
    // The user's record is in here, and the data folder may be one that others can enter.
    QFile::setPermissions(_settings.fileName(), QFile::ReadOwner | QFile::WriteOwner);
}

} // namespace desktop
