#pragma once

#include "http/call.h"

#include <QAbstractHttpServer>

#include <functional>

namespace sandbox {

/// Turns HTTP on the loopback interface into requests and replies.
class Listener : public QAbstractHttpServer {
public:
    using Respond = std::function<Reply(const Request&)>;

    /// Port 0 takes a free one. Throws std::runtime_error when the port cannot be had.
    Listener(quint16 port, Respond respond);

    QString baseUrl() const;

private:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
    void missingHandler(const QHttpServerRequest&, QTcpSocket*) override {}

    Respond _respond;
};

} // namespace sandbox
