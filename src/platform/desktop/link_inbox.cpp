/*
 * Keeps one app per data folder and passes the links of later starts to it over a local socket.
 * `FolderClaim::take` locks the folder and binds the socket, whose descriptor a `LinkInbox` can
 * take over; a later start calls `handToRunningApp`, which finds the same path through
 * `linkSocketPath`. A message has no length or end mark: the sender writes the link and closes,
 * and the inbox reads it when the channel finishes.
 */
#include "platform/desktop/link_inbox.h"

#include "platform/desktop/desktop.h"

#include <QFile>
#include <QLocalSocket>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace desktop {
namespace {

constexpr qint64 longestLink = 8192;
constexpr int patienceMs = 2000;

/// A folder that only this user can enter, so that nobody else can take or reach a socket in it.
bool isPrivate(const QString& path)
{
    struct stat facts {};
    return !path.isEmpty() && stat(QFile::encodeName(path).constData(), &facts) == 0 && S_ISDIR(facts.st_mode)
        && facts.st_uid == geteuid() && (facts.st_mode & (S_IRWXG | S_IRWXO)) == 0;
}

/// Each end also checks who is at the other.
bool isSameUser(const QLocalSocket& socket)
{
    // The kernel supplies the peer's user id; a failed query counts as another user.
    ucred peer{};
    socklen_t size = sizeof peer;
    return getsockopt(int(socket.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0
        && peer.uid == geteuid();
}

} // namespace

QString linkSocketPath(const DataFolder& folder)
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    const QString path = isPrivate(runtime) ? QString("%1/fantasy-vornik-%2").arg(runtime, folder.id())
        : isPrivate(folder.path())          ? folder.file("links")
                                            : QString();
    // Counted in encoded bytes, with one left for the closing zero: `sun_path` has 108 on Linux,
    // so 107 is the longest path.
    return QFile::encodeName(path).size() < qsizetype(sizeof(sockaddr_un::sun_path)) ? path : QString();
}

std::optional<FolderClaim> FolderClaim::take(const DataFolder& folder)
{
    // `O_CLOEXEC` matters for the lock: `flock` belongs to the open file, so a program started
    // from here would otherwise inherit it and could hold the folder after this process ends.
    const int lock = open(QFile::encodeName(folder.path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (lock < 0)
        return FolderClaim(-1, -1);
    if (flock(lock, LOCK_EX | LOCK_NB) != 0) {
        close(lock);
        return std::nullopt;
    }

    const QByteArray path = QFile::encodeName(linkSocketPath(folder));
    int socket = path.isEmpty() ? -1 : ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
    std::copy(path.begin(), path.end(), address.sun_path);
    // What is there is left from an app that ended without removing it: a running one would hold the lock.
    unlink(path.constData());
    if (socket >= 0
        && (bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0
            || listen(socket, 16) != 0)) {
        close(socket);
        socket = -1;
    }
    return FolderClaim(lock, socket);
}

FolderClaim::FolderClaim(int lock, int socket)
    : _lock(lock)
    , _socket(socket)
{
}

// The source is left with -1 for both, so its destructor closes neither descriptor that moved.
FolderClaim::FolderClaim(FolderClaim&& other) noexcept
    : _lock(std::exchange(other._lock, -1))
    , _socket(std::exchange(other._socket, -1))
{
}

FolderClaim::~FolderClaim()
{
    if (_socket >= 0)
        close(_socket);
    if (_lock >= 0)
        close(_lock);
}

bool handToRunningApp(const QString& dataFolder, const QString& link)
{
    const QString path = linkSocketPath(DataFolder(dataFolder));
    if (path.isEmpty())
        return false;
    QLocalSocket socket;
    socket.connectToServer(path);
    if (!socket.waitForConnected(patienceMs) || !isSameUser(socket))
        return false;
    socket.write(link.toUtf8());
    // Each pass waits up to 2000 ms; the loop ends when all is written or a wait fails.
    while (socket.bytesToWrite() > 0 && socket.waitForBytesWritten(patienceMs)) {
    }
    return true;
}

LinkInbox::LinkInbox(const DataFolder& folder, int listening)
{
    connect(&_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = _server.nextPendingConnection())
            receive(socket);
    });
    _server.setSocketOptions(QLocalServer::UserAccessOption);
    const QString path = linkSocketPath(folder);
    // A descriptor that is already bound wins over the path, which then serves only the message
    // below.
    const bool listens = listening >= 0 ? _server.listen(listening) : !path.isEmpty() && _server.listen(path);
    if (!listens) {
        qWarning("Links cannot reach this window: %s",
                 path.isEmpty() ? "no folder that only this user can enter holds their socket"
                                : qUtf8Printable(_server.errorString()));
    }
}

void LinkInbox::receive(QLocalSocket* socket)
{
    if (!isSameUser(*socket))
        return socket->deleteLater();

    // Nothing is read before the end, so the buffered size is all that has come so far, and a
    // sender past 8192 bytes is dropped early.
    connect(socket, &QLocalSocket::readyRead, this, [socket] {
        if (socket->bytesAvailable() > longestLink)
            socket->deleteLater();
    });
    connect(socket, &QLocalSocket::readChannelFinished, this, [this, socket] {
        socket->disconnect(this);
        // Deletion waits for the event loop, so the text can still be read below.
        socket->deleteLater();
        // An empty message still counts as a start and is announced without a link; one above the
        // limit is not announced.
        if (const qint64 size = socket->bytesAvailable(); size <= longestLink)
            emit startedAgain(size > 0 ? QString::fromUtf8(socket->readAll()) : QString());
    });
}

} // namespace desktop
