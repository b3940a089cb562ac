/*
 * Timers wait in a map ordered by due time, then by order of scheduling, and run one at a time.
 */
#include "support/manual_clock.h"

Hold ManualClock::schedule(scene::Millis delay, std::function<void()> run)
{
    const std::pair key(_elapsed + std::max(delay, 0ms), ++_scheduled);
    _timers[key] = std::move(run);
    return Hold([this, key] { _timers.erase(key); });
}

bool ManualClock::runNext(scene::Millis limit)
{
    if (_timers.empty() || _timers.begin()->first.first > limit) {
        _elapsed = limit;
        return false;
    }
    // Taken out first, so the callback may schedule or erase timers.
    const auto due = _timers.extract(_timers.begin());
    _elapsed = due.key().first;
    due.mapped()();
    return true;
}
