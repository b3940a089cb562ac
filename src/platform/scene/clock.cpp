#include "platform/scene/clock.h"

#include <QTimer>

#include <algorithm>

namespace scene {

Hold SystemClock::schedule(Millis delay, std::function<void()> run)
{
    auto* timer = new QTimer;
    timer->setSingleShot(true);
    timer->setTimerType(Qt::PreciseTimer);
    timer->callOnTimeout(std::move(run));
    timer->start(std::clamp(delay, 0ms, Millis(std::numeric_limits<int>::max())));
    // Qt keeps a slot alive while it runs, so the callback may drop its own hold.
    return Hold([timer] { delete timer; });
}

Deadline::Deadline(const Clock& clock, double seconds)
    : Deadline(clock, clock.elapsed(), seconds)
{
}

Deadline::Deadline(const Clock& clock, Millis now, double seconds)
    : _clock(&clock)
    , _at(now + Millis(qRound64(std::clamp(seconds, -1e12, 1e12) * 1000)))
{
}

} // namespace scene
