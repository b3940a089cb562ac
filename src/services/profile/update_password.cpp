#include "services/profile/update_password.h"

#include "core/server/api.h"
#include "core/state/constants.h"
#include "core/state/game_manager.h"
#include "core/state/preference_keys.h"
#include "core/util/rules.h"
#include "services/profile/records.h"

namespace services {
namespace {

core::Refusal firstRefusal(const UpdatePasswordRequest& request)
{
    const auto refusal = core::firstFailing({
        {request.old_password.isEmpty(), Constants::MSG_CP_SCREEN_PASS},
        {request.old_password.size() < 6, Constants::MSG_CP_SCREEN_PASS_LENGTH},
    });
    return refusal ? refusal : core::newPasswordRefusal(request.password, request.confirm_password);
}

} // namespace

UpdatePassword::UpdatePassword(Screen* parent)
    : Screen(parent, core::Layer::Page)
{
    core::makePassword(old_password, old_eye_toggle);
    core::makePassword(password, Password_eye_toggle);
    core::makePassword(confirm_Password, confirm_eye_toggle);
    Button_NewPassword.onClick([this] { NewPassword(); });
    backRuns(btn_back, [this] { hide(); });
}

void UpdatePassword::onHide()
{
    for (ui::InputField* field : {&old_password, &password, &confirm_Password})
        field->clear();
}

void UpdatePassword::NewPassword()
{
    // An automatic or a social sign-in leaves the id only among the preferences.
    const int userId = game().user_ID != 0 ? game().user_ID : preferences().number(PreferenceKeys::UserId);
    const UpdatePasswordRequest request{userId, old_password.text(), password.text(), confirm_Password.text()};
    if (const auto refusal = firstRefusal(request))
        return popup(*refusal);

    start(api::post<core::ChangePasswordResponse>(ServerConfig::KEY_UPDATE_PASSWORD, request)
              .holding(Button_NewPassword)
              .evenOnBreak()
              .then([this](const auto& reply) { acknowledge(reply.message, [this] { hide(); }); }));
}

} // namespace services
