#pragma once

#include "wallet/history/history.h"

namespace wallet {

/// The keys that came and went. A row of keys won leads to the contests that won them.
class KeyHistory : public wallet::History {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the scene")

public:
    explicit KeyHistory(const core::Context& context);

    void showDetails(int index) override;

signals:
    /// The selected sport and the match status have been set for it.
    void wonContestChosen(int ladder_ID, int matche_ID);

private:
    scene::Task fetch(const QString& query) override;
};

} // namespace wallet
