#pragma once

#include "platform/device/http.h"

#include <QObject>
#include <QUrl>

#include <memory>

class QNetworkAccessManager;

namespace desktop {

/// HTTP and HTTPS through Qt's network stack, which is started by the first request.
class NetworkHttp final : public device::Http {
public:
    /// `reachable()` consults the machine's network state only when `server` is on another machine.
    explicit NetworkHttp(const QString& server = {});
    ~NetworkHttp() override;

    bool reachable() const override;
    Hold send(const device::HttpRequest& request, Done done) override;
    Hold download(const QString& url, const QString& path, std::function<void(double)> progress, Done done) override;

private:
    QNetworkAccessManager& network();

    QUrl _server;
    std::unique_ptr<QNetworkAccessManager> _network;
    QObject _calls;
};

} // namespace desktop
