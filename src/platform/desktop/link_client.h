#pragma once

#include "platform/device/cloud.h"
#include "platform/device/http.h"
#include "platform/device/system.h"

#include <memory>

namespace desktop {

/// The client of the link service. A short link leads to "fantasyvornik://open?link=<id>", and the service tells
/// what the id stands for.
class LinkClient final : public QObject, public device::LinkService {
public:
    LinkClient(device::Http& http, device::System& system, const QString& base);

    Hold createShortLink(const device::LinkContent& content, const device::LinkProperties& properties,
                         Created done) override;
    Hold listen(Opened opened) override;

private:
    void receive(const QString& link);
    void resolveNext();
    void deliver(const device::HttpReply& reply);

    device::Http& _http;
    const QString _base;
    /// The ids that no listener has been told of yet.
    QStringList _waiting;
    std::weak_ptr<Opened> _listener;
    Hold _request;
};

} // namespace desktop
