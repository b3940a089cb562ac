#include "platform/desktop/crash_file.h"

#include <QDateTime>
#include <QFile>
#include <QScopedValueRollback>

namespace desktop {
namespace {

constexpr qsizetype longestEntry = 8192;

void keepNewerHalf(QFile& file)
{
    file.seek(file.size() - CrashFile::largestSize / 2);
    file.readLine();
    const QByteArray newer = file.readAll();
    file.resize(0);
    file.write(newer);
}

} // namespace

CrashFile::CrashFile(QString path)
    : _path(std::move(path))
{
}

void CrashFile::append(const char* kind, const QString& text)
{
    const std::scoped_lock lock(_mutex);
    // A warning that Qt logs while the file is being written comes back here.
    if (!_enabled || _appending)
        return;
    const QScopedValueRollback inside(_appending, true);

    // Further lines are indented, so that text from a server cannot pose as an entry.
    const QByteArray entry = QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs).toUtf8() + ' ' + kind + ": "
        + text.left(longestEntry).toUtf8().replace('\n', "\n\t") + '\n';

    QFile file(_path);
    if (!file.open(QIODevice::ReadWrite | QIODevice::Append, QFile::ReadOwner | QFile::WriteOwner))
        return;
    if (file.size() + entry.size() > largestSize)
        keepNewerHalf(file);
    file.write(entry);
}

} // namespace desktop
