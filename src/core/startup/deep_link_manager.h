#pragma once

#include "core/context.h"

#include <QUrlQuery>

namespace core {

/// Receives the links that open or reach the app, for as long as the process lives.
class DeepLinkManager : public QObject, public scene::Single<DeepLinkManager> {
    Q_OBJECT

public:
    explicit DeepLinkManager(device::System& system);

    /// The query of the latest link with the host "event", the launch link included. Each is handed out once.
    std::optional<QUrlQuery> takeEvent() { return std::exchange(_event, std::nullopt); }

    /// The last link received.
    QString deeplinkURL;

signals:
    void eventArrived();

private:
    void handle(const QString& link);

    std::optional<QUrlQuery> _event;
};

} // namespace core
