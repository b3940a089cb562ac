#pragma once

#include "platform/hold.h"

#include <memory>
#include <vector>

namespace scene {

/// A handle to work that a `Component` owns. However the work ends, everything it keeps is given back.
class Task {
public:
    /// A task that is not running.
    Task() = default;

    bool running() const { return !_holds.expired(); }
    void end() const;

    /// Keeps `hold` until the task ends.
    void keep(Hold hold) const;

    /// Wraps `callback` so that calling it ends the task first, and does nothing when the task had already ended.
    template <class Callback>
    auto endingWith(Callback callback) const
    {
        return [task = *this, shared = std::make_shared<Callback>(std::move(callback))](const auto&... arguments) {
            if (!task.running())
                return;
            // Ending the task may destroy this very closure.
            const auto run = shared; // NOLINT(performance-unnecessary-copy-initialization)
            Task(task).end();
            (*run)(arguments...);
        };
    }

private:
    friend class Component;

    struct Holds {
        std::vector<Hold> kept;
        std::function<void(const Holds*)> disown;
    };
    std::weak_ptr<Holds> _holds;
};

} // namespace scene
