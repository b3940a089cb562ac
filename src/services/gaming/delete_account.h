#pragma once

#include "core/widgets/poup_panel.h"

namespace services {

/// Deletes the account after a confirmation, and then signs the user out.
class DeleteAccount : public core::Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by a screen")

    UI_CONTROL(ui::Button, btn_paneldelete)
    UI_CONTROL(ui::Button, btn_back)

public:
    explicit DeleteAccount(core::Screen* parent);

private:
    void Account_Delete();
    void Got_It();

    core::PoupPanel confirm_Popup{this};
    core::PoupPanel gotit_panel{this};
    ui::Button& Button_Confirm = confirm_Popup.accept_btn;
    ui::Button& Button_Cancle = confirm_Popup.cancle_btn;
    ui::Button& Button_GotIt = gotit_panel.accept_btn;
};

} // namespace services
