#pragma once

#include "platform/desktop/data_folder.h"

#include <QLocalServer>

#include <optional>

namespace desktop {

/// Where later starts on a data folder hand their links to the app that runs on it: a socket in a folder that only the
/// user can enter, the runtime folder or else the data folder itself. Empty when neither is such a folder, or the
/// path would be too long for a socket.
QString linkSocketPath(const DataFolder& folder);

/// The data folder, held for this process: a lock on it, which the kernel gives back however the process ends, and
/// the socket that links reach the process through, bound at once so that a start a moment later already finds it.
class FolderClaim {
public:
    /// Empty while another process holds the folder.
    static std::optional<FolderClaim> take(const DataFolder& folder);

    FolderClaim(FolderClaim&& other) noexcept;
    FolderClaim& operator=(FolderClaim&&) = delete;
    ~FolderClaim();

    /// The listening socket, for the inbox to take over; -1 when links cannot reach this process.
    int takeSocket() { return std::exchange(_socket, -1); }

private:
    FolderClaim(int lock, int socket);

    int _lock;
    int _socket;
};

/// Where later starts of the app on the same data folder leave their links: the other end of `handToRunningApp`.
class LinkInbox final : public QObject {
    Q_OBJECT

public:
    /// Takes over a socket that a claim bound, or binds one itself when there is none.
    LinkInbox(const DataFolder& folder, int listening);

signals:
    /// `link` is empty when that start had none.
    void startedAgain(const QString& link);

private:
    void receive(QLocalSocket* socket);

    QLocalServer _server;
};

} // namespace desktop
