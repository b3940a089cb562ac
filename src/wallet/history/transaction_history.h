#pragma once

#include "wallet/history/history.h"

namespace wallet {

/// The money that came and went. A row expands in place, and its transaction id can be copied.
class TransactionHistory : public wallet::History {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the scene")

public:
    explicit TransactionHistory(const core::Context& context);

    void showDetails(int index) override;
    Q_INVOKABLE void copyId(int index);

private:
    scene::Task fetch(const QString& query) override;
};

} // namespace wallet
