#pragma once

#include "platform/desktop/data_folder.h"

#include <QLocalServer>

namespace desktop {

/// Where later starts of the app on the same data folder leave their links: the other end of `handToRunningApp`.
class LinkInbox final : public QObject {
    Q_OBJECT

public:
    explicit LinkInbox(const DataFolder& folder);

signals:
    /// `link` is empty when that start had none.
    void startedAgain(const QString& link);

private:
    void receive(QLocalSocket* socket);

    QLocalServer _server;
};

} // namespace desktop
