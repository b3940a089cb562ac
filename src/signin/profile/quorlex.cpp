#include "signin/profile/quorlex.h"

#include "core/server/api.h"
#include "core/state/game_manager.h"
#include "signin/login/login_controller.h"

namespace signin {

Quorlex::Quorlex(Screen* parent)
    : Screen(parent, core::Layer::Dialog)
{
    Button_Agree.onClick([this] { answer(true); });
    Button_Decline.onClick([this] { answer(false); });
}

void Quorlex::answer(bool agreed)
{
    start(api::post<ConsentResponse>(ServerConfig::KEY_QUORLEX_DATA, QuorlexRequest{agreed ? "1" : "0"})
              .holding(Button_Agree)
              .holding(Button_Decline)
              .then([this, agreed](const auto& reply) {
                  if (agreed) {
                      game().user_Name = reply.data->username;
                      game().dob = reply.data->dob;
                      game().state = reply.data->state;
                  }
                  JoinWithQuorlex();
              }));
}

void Quorlex::JoinWithQuorlex()
{
    hide();
    LoginController::instance->Otp_Panel.hide();
    LoginController::instance->setTeamNamePanel.show();
}

} // namespace signin
