#include "services/more/setting.h"

#include "core/state/preference_keys.h"

namespace services {

Setting::Setting(Screen* parent)
    : Screen(parent, core::Layer::Page)
{
    Tap_Sound.onToggle([this](bool on) {
        preferences().setNumber(PreferenceKeys::Sound_ON_OFF, on ? 0 : 1);
        device().audio.setMuted(device::Audio::Clip::Click, !on);
    });
    // Home reads this the next time that its music starts.
    Home_Sound.onToggle([this](bool on) { preferences().setNumber(PreferenceKeys::Home_Sound_ON_OFF, on ? 0 : 1); });
    backRuns(btn_back, [this] { hide(); });
}

void Setting::onShow()
{
    Tap_Sound.isOn = preferences().number(PreferenceKeys::Sound_ON_OFF) != 1;
    Home_Sound.isOn = preferences().number(PreferenceKeys::Home_Sound_ON_OFF) != 1;
}

} // namespace services
