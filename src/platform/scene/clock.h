#pragma once

#include "platform/hold.h"

#include <QDateTime>
#include <QElapsedTimer>

#include <chrono>

using namespace std::chrono_literals;

namespace scene {

using Millis = std::chrono::milliseconds;

/// The one source of time, so that tests can drive it by hand.
class Clock {
public:
    virtual ~Clock() = default;

    /// The device's local date and time.
    virtual QDateTime now() const = 0;
    /// Time since the start; unlike `now()` it never jumps.
    virtual Millis elapsed() const = 0;
    virtual Hold schedule(Millis delay, std::function<void()> run) = 0;
};

class SystemClock : public Clock {
public:
    SystemClock() { _sinceStart.start(); }

    QDateTime now() const override { return QDateTime::currentDateTime(); }
    Millis elapsed() const override { return Millis(_sinceStart.elapsed()); }
    Hold schedule(Millis delay, std::function<void()> run) override;

private:
    QElapsedTimer _sinceStart;
};

/// A moment some seconds ahead that a countdown runs towards.
class Deadline {
public:
    Deadline(const Clock& clock, double seconds);
    /// The same from `now`, the clock's `elapsed()` read once for many deadlines.
    Deadline(const Clock& clock, Millis now, double seconds);

    Millis left() const { return _at - _clock->elapsed(); }
    double secondsLeft() const { return std::chrono::duration<double>(left()).count(); }
    bool passed() const { return left() <= 0ms; }
    /// The second now running is already spent, so a deadline 60 s ahead reads 59. Never negative.
    qint64 wholeSecondsLeft() const { return passed() ? 0 : (left().count() - 1) / 1000; }
    /// When it falls, on the clock's `elapsed()`: for many deadlines against one reading of the clock.
    Millis at() const { return _at; }

private:
    const Clock* _clock;
    Millis _at;
};

} // namespace scene
