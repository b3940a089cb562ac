#pragma once

#include "platform/scene/clock.h"

#include <map>

/// A clock that moves only when it is told to.
class ManualClock : public scene::Clock {
public:
    QDateTime now() const override { return start.addMSecs(_elapsed.count()); }
    scene::Millis elapsed() const override { return _elapsed; }
    Hold schedule(scene::Millis delay, std::function<void()> run) override;

    /// Moves to the next timer that is due by `limit` and runs it; with none, moves to `limit` and returns false.
    bool runNext(scene::Millis limit);
    std::size_t timerCount() const { return _timers.size(); }

    QDateTime start{{2026, 3, 14}, {10, 24}};

private:
    scene::Millis _elapsed{0};
    int _scheduled = 0;
    std::map<std::pair<scene::Millis, int>, std::function<void()>> _timers;
};
