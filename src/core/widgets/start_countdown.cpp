#include "core/widgets/start_countdown.h"

#include "core/util/formats.h"

namespace core {

StartCountdown::StartCountdown(scene::Screen& screen, ui::Label& text)
    : _screen(screen)
    , _text(text)
    , _deadline(screen.clock(), 0)
{
}

void StartCountdown::run(double seconds, std::function<void()> started)
{
    stop();
    _deadline = {_screen.clock(), seconds};
    _running = _screen.countdown(
        _deadline, [this](qint64 left) { _text.text = startCountdownText(left); }, std::move(started));
}

} // namespace core
