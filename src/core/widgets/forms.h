#pragma once

#include "core/screen.h"

namespace core {

/// A form's member that keeps what was typed through a dismissed keyboard and a pause of the app.
class KeptText : public QObject {
public:
    template <class... Fields>
    KeptText(scene::Screen& form, Fields&... fields)
        : _form(form)
        , _fields{&fields...}
    {
        listen();
    }

private:
    void listen();
    void OnkeyBoardClosed(bool st);
    void copyAside();
    void writeBack();

    scene::Screen& _form;
    std::vector<ui::InputField*> _fields;
    QStringList _kept;
};

/// Makes `field` a password without blanks, masked while `eye` is on.
void makePassword(ui::InputField& field, ui::Toggle& eye);

/// A form's member that holds Resend back for half a minute and says how long is left.
///
/// A resume goes on from the count shown at the pause, less the whole seconds that the pause lasted, so that a count
/// of 20 paused for 10.7 seconds goes on at 10.
class OtpCountdown {
public:
    OtpCountdown(scene::Screen& form, ui::Label& text, ui::Button& resend);

    /// Shows every count from `seconds` down to 0, in place of any countdown that runs.
    void ShowTime(int seconds = 30);

private:
    void pause();
    void resume();

    scene::Screen& _form;
    ui::Label& _text;
    ui::Button& _resend;
    scene::Task _running;
    qint64 _mainTime = 0;
    qint64 _countAtPause = 0;
    std::optional<QDateTime> _pausedAt;
};

} // namespace core
