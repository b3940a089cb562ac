#pragma once

#include <QString>

namespace desktop {

/// The folder that holds everything the app keeps but the token.
class DataFolder {
public:
    explicit DataFolder(const QString& path);
    /// Makes a missing folder, closed to other users.
    static DataFolder create(const QString& path);

    QString path() const { return _path; }
    QString file(const QString& name) const { return _path + '/' + name; }
    /// Short, and the same however the path was spelt.
    QString id() const;

private:
    QString _path;
};

} // namespace desktop
