#include "core/widgets/forms.h"

#include "platform/ui/input_field_manager.h"

namespace core {

void KeptText::listen()
{
    connect(ui::InputFieldManager::instance, &ui::InputFieldManager::onclosed, this, &KeptText::OnkeyBoardClosed);
    connect(&_form.stage(), &scene::Stage::pausedChanged, this,
            [this](bool paused) { paused ? copyAside() : writeBack(); });
    connect(&_form, &scene::Screen::shownChanged, this, [this] { _kept.clear(); });
}

void KeptText::OnkeyBoardClosed(bool st)
{
    if (!st)
        return;
    copyAside();
    writeBack();
}

void KeptText::copyAside()
{
    _kept.clear();
    if (!_form.isShown())
        return;
    for (const ui::InputField* field : _fields)
        _kept.append(field->text());
}

void KeptText::writeBack()
{
    if (_kept.isEmpty())
        return;
    _form.atEndOfFrame([this, kept = std::exchange(_kept, {})] {
        for (qsizetype index = 0; index < kept.size(); ++index)
            _fields[index]->text = kept[index];
    });
}

void makePassword(ui::InputField& field, ui::Toggle& eye)
{
    field.accept(ui::InputField::NoBlanks);
    QObject::connect(&eye, &ui::Toggle::isOnChanged, &field, [&] { field.masked = eye.isOn(); });
    eye.isOn = true;
}

OtpCountdown::OtpCountdown(scene::Screen& form, ui::Label& text, ui::Button& resend)
    : _form(form)
    , _text(text)
    , _resend(resend)
{
    QObject::connect(&form.stage(), &scene::Stage::pausedChanged, &form,
                     [this](bool paused) { paused ? pause() : resume(); });
}

void OtpCountdown::ShowTime(int seconds)
{
    _running.end();
    _pausedAt.reset();
    _mainTime = seconds;
    if (seconds < 0)
        return _text.hide();
    _text.show();
    _running = _form.countdown(
        {_form.clock(), seconds + 1.0},
        [this](qint64 left) {
            _mainTime = left;
            _text.text = QString("Resend OTP- %1s").arg(left);
        },
        [this] { _text.hide(); });
    _running.keep(_resend.hold());
}

void OtpCountdown::pause()
{
    if (!_running.running())
        return;
    _pausedAt = _form.clock().now();
    _countAtPause = _mainTime;
}

void OtpCountdown::resume()
{
    const auto pausedAt = std::exchange(_pausedAt, std::nullopt);
    if (!pausedAt || !_form.isShown())
        return;
    const qint64 elapsed = std::max<qint64>(pausedAt->secsTo(_form.clock().now()), 0);
    ShowTime(int(_countAtPause - elapsed));
}

} // namespace core
