#pragma once

#include "core/screen.h"

namespace core {

/// A screen's member that shows how long is left until the match starts. It stops when the screen is hidden.
class StartCountdown {
public:
    StartCountdown(scene::Screen& screen, ui::Label& text);

    /// In place of any countdown that runs.
    void run(double seconds, std::function<void()> started);
    void stop() { _running.end(); }
    double secondsLeft() const { return _deadline.secondsLeft(); }

private:
    scene::Screen& _screen;
    ui::Label& _text;
    scene::Deadline _deadline;
    scene::Task _running;
};

} // namespace core
