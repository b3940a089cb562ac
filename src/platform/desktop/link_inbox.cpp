#include "platform/desktop/link_inbox.h"

#include "platform/desktop/desktop.h"

#include <QLocalSocket>

#include <sys/socket.h>
#include <unistd.h>

namespace desktop {
namespace {

constexpr qint64 longestLink = 8192;
constexpr int patienceMs = 2000;

/// An abstract socket goes with its process, so a crash leaves nothing stale behind.
QString socketName(const DataFolder& folder)
{
    return QString("fantasy-vornik-%1-%2").arg(geteuid()).arg(folder.id());
}

/// An abstract socket has no permissions, so each end checks who is at the other.
bool isSameUser(const QLocalSocket& socket)
{
    ucred peer{};
    socklen_t size = sizeof peer;
    return getsockopt(int(socket.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0
        && peer.uid == geteuid();
}

} // namespace

bool handToRunningApp(const QString& dataFolder, const QString& link)
{
    QLocalSocket socket;
    socket.setSocketOptions(QLocalSocket::AbstractNamespaceOption);
    socket.connectToServer(socketName(DataFolder(dataFolder)));
    if (!socket.waitForConnected(patienceMs) || !isSameUser(socket))
        return false;
    socket.write(link.toUtf8());
    while (socket.bytesToWrite() > 0 && socket.waitForBytesWritten(patienceMs)) {
    }
    return true;
}

LinkInbox::LinkInbox(const DataFolder& folder)
{
    connect(&_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = _server.nextPendingConnection())
            receive(socket);
    });
    _server.setSocketOptions(QLocalServer::AbstractNamespaceOption);
    if (!_server.listen(socketName(folder)))
        qWarning("Links cannot reach this window: %s", qUtf8Printable(_server.errorString()));
}

void LinkInbox::receive(QLocalSocket* socket)
{
    if (!isSameUser(*socket))
        return socket->deleteLater();

    connect(socket, &QLocalSocket::readyRead, this, [socket] {
        if (socket->bytesAvailable() > longestLink)
            socket->deleteLater();
    });
    connect(socket, &QLocalSocket::readChannelFinished, this, [this, socket] {
        socket->disconnect(this);
        socket->deleteLater();
        if (const qint64 size = socket->bytesAvailable(); size <= longestLink)
            emit startedAgain(size > 0 ? QString::fromUtf8(socket->readAll()) : QString());
    });
}

} // namespace desktop
