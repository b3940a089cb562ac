#pragma once

#include "core/widgets/show_break_time.h"
#include "services/gaming/delete_account.h"
#include "services/gaming/set_deposit_limit.h"
#include "services/gaming/take_a_break.h"

namespace services {

/// The responsible-gaming hub: a break, deposit limits and the deletion of the account.
class GamingControls : public core::Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by a screen")

    UI_CONTROL(ui::Button, Take_Break)
    UI_CONTROL(ui::Button, btn_depositlimit)
    UI_CONTROL(ui::Button, btn_deletemyaccount)
    UI_CONTROL(ui::Button, btn_back)

public:
    explicit GamingControls(core::Screen* parent);

private:
    void Break();
    void CheckForTime();

    Teak_A_Break break_Panel{this};
    SetDepositLimit panel_depositlimit{this};
    DeleteAccount panel_delteaccount{this};
    core::ShowBreakTime breatTimePanel{this};
};

} // namespace services
