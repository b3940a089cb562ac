#include "platform/ui/list.h"

namespace ui {

void ListBase::onRefresh(std::function<void()> action)
{
    _refresh = std::move(action);
    refreshable = static_cast<bool>(_refresh);
}

void ListBase::refresh()
{
    if (const auto action = _refresh; action && !busy())
        action();
}

} // namespace ui
