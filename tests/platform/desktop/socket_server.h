#pragma once

#include <QSslConfiguration>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrlQuery>

struct SeenRequest {
    QByteArray method;
    QByteArray target;
    /// By lower-case name.
    QMap<QByteArray, QByteArray> headers;
    QByteArray body;
};

/// A server on a real loopback socket that writes whatever bytes a test tells it to, and so can also misbehave.
class SocketServer : public QTcpServer {
public:
    SocketServer();

    static QByteArray reply(int status, const QByteArray& body, const QByteArray& headers = {});
    static QByteArray redirect(int status, const QString& location);

    /// Speaks TLS from now on, with a self-signed certificate that is made in `folder`.
    QSslCertificate secure(const QString& folder);
    QString url(const QString& path = {}) const;
    /// Answers each later request with the next of these, and the rest with the last.
    void answerWith(QByteArrayList replies);

    std::function<void(QTcpSocket&)> respond;
    QList<SeenRequest> requests;

private:
    void incomingConnection(qintptr descriptor) override;
    void read(QTcpSocket& socket);

    std::optional<QSslConfiguration> _tls;
};
