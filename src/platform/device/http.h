#pragma once

#include "platform/device/service.h"
#include "platform/hold.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace device {

struct HttpRequest {
    QByteArray method = "GET";
    QString url;
    QList<std::pair<QByteArray, QByteArray>> headers = {};
    QByteArray body = {};
};

struct HttpReply {
    /// 0 when no complete reply arrived.
    int status = 0;
    QByteArray body = {};
    QString error = {};

    bool connected() const { return status != 0; }
    bool succeeded() const { return connected() && status < 400; }
};

/// The network. A write reaches the server at most once, and an "Authorization" header never leaves its origin.
class Http : public Service {
public:
    using Done = std::function<void(const HttpReply&)>;

    virtual bool reachable() const = 0;
    virtual Hold send(const HttpRequest& request, Done done) = 0;

    /// Streams `url` into the file at `path`, which exists afterwards only if the download succeeded.
    /// `progress` runs from 0 to 1.
    virtual Hold download(const QString& url, const QString& path, std::function<void(double)> progress, Done done) = 0;
};

} // namespace device
