#include "services/gaming/delete_account.h"

#include "core/server/api.h"

namespace services {

DeleteAccount::DeleteAccount(Screen* parent)
    : Screen(parent, core::Layer::Page)
{
    btn_paneldelete.onClick([this] { confirm_Popup.show(); });
    backRuns(btn_back, [this] { hide(); });

    confirm_Popup.titile.text = "Delete your account?";
    confirm_Popup.mesage.text = "This cannot be undone.";
    confirm_Popup.backKeyRuns([this] { hide(); });
    Button_Cancle.text = "Cancel";
    Button_Confirm.text = "Delete";
    Button_Confirm.onClick([this] { Account_Delete(); });

    gotit_panel.titile.text = "Account deleted";
    gotit_panel.mesage.text = "You will now be signed out.";
    gotit_panel.cancle_btn.hide();
    Button_GotIt.text = "Got It";
    gotit_panel.backRuns(Button_GotIt, [this] { Got_It(); });
}

void DeleteAccount::Account_Delete()
{
    start(api::remove<core::Acknowledgement>(ServerConfig::KEY_ACCOUNT_DELETE)
              .holding(Button_Confirm)
              .holding(Button_Cancle)
              .then([this](const auto&) {
                  confirm_Popup.hide();
                  gotit_panel.show();
              }));
}

void DeleteAccount::Got_It()
{
    gotit_panel.hide();
    server().Logout();
}

} // namespace services
