#include "socket_server.h"

#include "desktop_test.h"

#include <QSslKey>
#include <QSslSocket>

SocketServer::SocketServer()
{
    EXPECT_TRUE(listen(QHostAddress::LocalHost));
    answerWith({reply(200, "ok")});
}

QByteArray SocketServer::reply(int status, const QByteArray& body, const QByteArray& headers)
{
    return "HTTP/1.1 " + QByteArray::number(status) + " Status\r\n" + headers
        + "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

QByteArray SocketServer::redirect(int status, const QString& location)
{
    return reply(status, {}, "Location: " + location.toUtf8() + "\r\n");
}

QSslCertificate SocketServer::secure(const QString& folder)
{
    const QString key = folder + "/tls-key.pem";
    const QSslCertificate certificate(run("openssl",
                                          {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", key, "-subj",
                                           "/CN=test", "-addext", "subjectAltName=IP:127.0.0.1"}));
    _tls.emplace();
    _tls->setLocalCertificate(certificate);
    _tls->setPrivateKey(QSslKey(readFile(key), QSsl::Rsa));
    _tls->setPeerVerifyMode(QSslSocket::VerifyNone);
    return certificate;
}

QString SocketServer::url(const QString& path) const
{
    return QString("%1://127.0.0.1:%2/").arg(_tls ? "https" : "http").arg(serverPort()) + path;
}

void SocketServer::answerWith(QByteArrayList replies)
{
    respond = [replies](QTcpSocket& socket) mutable {
        socket.write(replies.size() > 1 ? replies.takeFirst() : replies.first());
    };
}

void SocketServer::incomingConnection(qintptr descriptor)
{
    QTcpSocket* socket = _tls ? new QSslSocket(this) : new QTcpSocket(this);
    socket->setSocketDescriptor(descriptor);
    if (auto* secured = qobject_cast<QSslSocket*>(socket)) {
        secured->setSslConfiguration(*_tls);
        secured->startServerEncryption();
    }
    connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(*socket); });
}

void SocketServer::read(QTcpSocket& socket)
{
    const QByteArray received = socket.peek(socket.bytesAvailable());
    const qsizetype headEnd = received.indexOf("\r\n\r\n");
    if (headEnd < 0)
        return;

    QByteArrayList lines = received.left(headEnd).split('\n');
    const QByteArrayList requestLine = lines.takeFirst().split(' ');
    SeenRequest request{requestLine.value(0), requestLine.value(1), {}, received.mid(headEnd + 4)};
    for (const QByteArray& line : lines)
        request.headers[line.left(line.indexOf(':')).toLower()] = line.mid(line.indexOf(':') + 1).trimmed();
    if (request.body.size() < request.headers.value("content-length").toInt())
        return;

    socket.skip(received.size());
    requests << request;
    respond(socket);
}
