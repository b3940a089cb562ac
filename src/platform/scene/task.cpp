#include "platform/scene/task.h"

namespace scene {

void Task::end() const
{
    // The holds go last, when the task no longer reads as running.
    std::vector<Hold> kept;
    if (const auto holds = _holds.lock()) {
        kept = std::move(holds->kept);
        holds->disown(holds.get());
    }
}

void Task::keep(Hold hold) const
{
    if (const auto holds = _holds.lock())
        holds->kept.push_back(std::move(hold));
}

} // namespace scene
