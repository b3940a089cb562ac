#pragma once

#include "wallet/history/history.h"
#include "wallet/history/key_history_details.h"

namespace wallet {

/// The keys that came and went. A row of keys won leads to the contests that won them.
class KeyHistory : public wallet::History {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the scene")

public:
    explicit KeyHistory(const core::Context& context);

    void showDetails(int index) override;

    /// Where a row of keys won leads.
    KeyHistoryDetails winningContestkeyDetales_Panel{this};

private:
    scene::Task fetch(const QString& query) override;
};

} // namespace wallet
