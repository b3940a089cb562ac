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
}

void OtpCountdown::ShowTime(int seconds)
{
    _running.end();
    _text.show();
    _running = _form.countdown(
        {_form.clock(), seconds + 1.0}, [this](qint64 left) { _text.text = QString("Resend OTP- %1s").arg(left); },
        [this] { _text.hide(); });
    _running.keep(_resend.hold());
}

} // namespace core
