#pragma once

#include <QObject>

#include <optional>

namespace ui {

/// Lets one finger at a time touch what it filters. Another finger that lands meanwhile is ignored until every finger
/// has been lifted, so that two controls are never pressed at once.
class OneFinger : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* target, QEvent* event) override;

private:
    std::optional<int> _finger;
};

} // namespace ui
