#include "core/startup/deep_link_manager.h"

#include <QLoggingCategory>

namespace core {
namespace {

Q_LOGGING_CATEGORY(links, "vornik.links", QtInfoMsg)

} // namespace

DeepLinkManager::DeepLinkManager(device::System& system)
{
    connect(&system, &device::System::linkReceived, this, &DeepLinkManager::handle);
    if (const QString link = system.launchLink(); !link.isEmpty())
        handle(link);
}

void DeepLinkManager::handle(const QString& link)
{
    deeplinkURL = link;
    const QUrl address(link);
    qCInfo(links).noquote() << "Deep link URL: " + link;
    if (address.host() != "event") {
        qCWarning(links).noquote() << "Unknown action: " + address.host();
        return;
    }
    _event = QUrlQuery(address);
    emit eventArrived();
}

} // namespace core
