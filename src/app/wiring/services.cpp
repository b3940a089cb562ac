#include "app/wiring/wiring.h"

#include "core/state/game_manager.h"

namespace app {
namespace {

using services::MoreScreens;
using services::ProfileInfo;

void wireMore(MoreScreens& more, wallet::Screens& wallet)
{
    QObject::connect(&more, &MoreScreens::gstReportRequested, &wallet.gst_Panel, &scene::Screen::show);
    QObject::connect(&more, &MoreScreens::verificationRequested, &wallet.verifyAccountPanel, &scene::Screen::show);
    QObject::connect(&wallet.verifyAccountPanel, &wallet::VerifyAccount::closed, &more, [&more] {
        if (core::Screen::game().verifyAccount == core::VerifyAccountScreen::more)
            more.show();
    });
}

void wireProfile(ProfileInfo& profile, lobby::Home& home, wallet::Screens& wallet)
{
    QObject::connect(&home, &lobby::Home::profileRequested, &profile, &scene::Screen::show);
    QObject::connect(&profile, &ProfileInfo::closed, &home, &lobby::Home::HomeAudioPLay);
    QObject::connect(&profile, &ProfileInfo::profileSaved, &home, &lobby::Home::UpdateProfile);

    QObject::connect(&profile, &ProfileInfo::mobileVerificationRequested, &wallet.mobileVerify, &scene::Screen::show);
    QObject::connect(&profile, &ProfileInfo::emailVerificationRequested, &wallet.emailVerify, &scene::Screen::show);
    QObject::connect(&wallet.OTP_Verify_Panel, &wallet::Otp_Verify::verifiedForProfile, &profile,
                     &ProfileInfo::UserInfo);
}

} // namespace

void wireServices(MainScene& scene)
{
    scene.bottomBar.setPage(core::HomeBottomBar::More, scene.services.moreScreen);
    wireMore(scene.services.moreScreen, scene.wallet);
    wireProfile(scene.services.profilePanel, scene.lobby.home, scene.wallet);
}

} // namespace app
