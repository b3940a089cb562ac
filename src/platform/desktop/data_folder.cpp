/*
 * Settles the folder's path once, so that file names and the id derive from the same spelling.
 */
#include "platform/desktop/data_folder.h"

#include <QCryptographicHash>
#include <QDir>

namespace desktop {

// `canonicalPath` resolves links but is empty for a missing folder.
DataFolder::DataFolder(const QString& path)
    : _path(QDir(path).exists() ? QDir(path).canonicalPath() : QDir(path).absolutePath())
{
}

DataFolder DataFolder::create(const QString& path)
{
    if (!QDir(path).exists() && QDir().mkpath(path))
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return DataFolder(path);
}

QString DataFolder::id() const
{
    // 16 of the 32 bytes, as 32 hex digits.
    return QCryptographicHash::hash(_path.toUtf8(), QCryptographicHash::Sha256).left(16).toHex();
}

} // namespace desktop
