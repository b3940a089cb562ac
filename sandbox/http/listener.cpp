#include "http/listener.h"

#include <QHttpServerRequest>
#include <QHttpServerResponse>
#include <QMetaEnum>
#include <QTcpServer>
#include <QTcpSocket>

namespace sandbox {
namespace {

QString bearerTokenOf(const QHttpServerRequest& request)
{
    const QString header = QString::fromLatin1(request.value("Authorization"));
    return (header.startsWith("Bearer") ? header.mid(qstrlen("Bearer")) : header).trimmed();
}

QByteArray methodOf(const QHttpServerRequest& request)
{
    const QMetaEnum methods = QMetaEnum::fromType<QHttpServerRequest::Method>();
    return QByteArray(methods.valueToKey(static_cast<int>(request.method()))).toUpper();
}

} // namespace

Listener::Listener(quint16 port, Respond respond)
    : _respond(std::move(respond))
{
    auto* socket = new QTcpServer(this);
    if (!socket->listen(QHostAddress::LocalHost, port)) {
        const QString reason = socket->errorString();
        throw std::runtime_error(QString("cannot listen on port %1: %2").arg(port).arg(reason).toStdString());
    }
    bind(socket);
}

QString Listener::baseUrl() const
{
    return QString("http://127.0.0.1:%1").arg(servers().constFirst()->serverPort());
}

bool Listener::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket)
{
    const Reply reply =
        _respond({methodOf(request), request.url().path(), request.query(), bearerTokenOf(request), request.body()});

    QHttpServerResponse response(reply.contentType, reply.body,
                                 static_cast<QHttpServerResponse::StatusCode>(reply.status));
    response.setHeader("Cache-Control", "no-store");
    if (!reply.location.isEmpty())
        response.setHeader("Location", reply.location);
    // A reply goes out in a few writes, and the last of them waited for the app to acknowledge the others, which it
    // may put off for 40 ms: a news cover of 44 KB came in 44 ms, and 0.8 ms once this was set.
    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    response.write(makeResponder(request, socket));
    return true;
}

} // namespace sandbox
