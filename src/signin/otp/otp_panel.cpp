#include "signin/otp/otp_panel.h"

#include "core/server/api.h"
#include "core/state/constants.h"
#include "core/state/game_manager.h"
#include "signin/login/login_controller.h"

namespace signin {
namespace {

constexpr int codeLength = 6;

void handOver(const LoginResponseData& verified)
{
    LoginController& login = *LoginController::instance;
    core::GameManager& game = LoginController::game();
    game.SetLoginMode(core::LogInMode::Mobile);

    if (game.Verify_OTP == core::OTP_Verify::forgetPassword) {
        login.Otp_Panel.hide();
        return login.change_Password_Panel.show();
    }
    game.SetToken(verified.Access);
    if (verified.IsExistInQuorlex)
        return login.quorlex_Popup.show();
    login.Otp_Panel.hide();
    login.setTeamNamePanel.show();
}

} // namespace

OtpPanel::OtpPanel(Screen* parent)
    : Screen(parent, core::Layer::Page)
{
    OTP_Inputfiled.accept(ui::InputField::Digits, codeLength);
    Button_Submit.onClick([this] { OnSubmitOtp(); });
    Resend_OTP.onClick([this] { ResendOtp(); });
    backRuns(Button_Back, [this] { hide(); });
}

void OtpPanel::OnSubmitOtp()
{
    const VerifyOtpRequest request{OTP_Inputfiled.text()};
    if (request.otp.size() != codeLength)
        return popup(request.otp.isEmpty() ? Constants::MSG_OTP_SCREEN_OTP : Constants::MSG_OTP_SCREEN_OTP_VALID);

    auto verify = api::post<LoginResponse>(api::path(ServerConfig::KEY_VERIFY_OTP, game().user_ID), request);
    if (game().Verify_OTP == core::OTP_Verify::register_)
        verify.needingData();
    start(verify.withoutToken().holding(loading()).then([](const auto& reply) { handOver(*reply.data); }));
}

void OtpPanel::ResendOtp()
{
    start(api::post<core::ResendOtpResponse>(api::path(ServerConfig::KEY_RESEND_OTP, game().user_ID))
              .withoutToken()
              .holding(Resend_OTP)
              .then([this](const auto& reply) { acknowledge(reply.message, [this] { _countdown.ShowTime(); }); }));
}

} // namespace signin
