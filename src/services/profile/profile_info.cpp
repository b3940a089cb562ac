#include "services/profile/profile_info.h"

#include "core/server/api.h"
#include "core/state/game_manager.h"
#include "core/state/preference_keys.h"
#include "services/profile/records.h"

namespace services {
namespace {

constexpr int totalLevels = 22;

void showContact(ui::Button& line, const QString& contact, const QString& invitation)
{
    line.text = contact.isEmpty() ? invitation : contact;
    line.enabled = contact.isEmpty();
}

} // namespace

ProfileInfo::ProfileInfo(const core::Context& context)
    : Screen(context, core::Layer::Page)
{
    mobileNumber.enabled = false;
    mobileNumber.onClick([this] {
        game().selectedway = core::KYCMobile::PROFILE;
        emit mobileVerificationRequested();
    });
    email.enabled = false;
    email.onClick([this] {
        game().selected_way = core::KYCEmail::PROFILE;
        emit emailVerificationRequested();
    });
    btn_edit.onClick([this] { editProfile.show(); });
    Button_Logout.onClick([this] { signOut(); });
    backRuns(Button_Back, [this] {
        hide();
        emit closed();
    });
    connect(&editProfile, &EditProfile::saved, this, [this] {
        emit profileSaved();
        UserInfo();
    });
    reloadsAfterWrites([this] { UserInfo(); });
}

void ProfileInfo::UserInfo()
{
    player_Image.picture = game().user_Image;
    start(api::get<UserInfoResponse>(ServerConfig::KEY_USER_INFO)
              .holding(loading())
              .needingData()
              .then([this](const auto& reply) { showProfile(*reply.data); }));
}

void ProfileInfo::showProfile(const UserInfoResponseData& profile)
{
    const auto& [user, experience] = profile;
    preferences().setText(PreferenceKeys::user_Image, user.Image);
    player_Image.picture = game().user_Image;
    userName.text = user.name;
    teamName.text = user.team_name;
    showContact(mobileNumber, user.mobile, "Verify your mobile.");
    showContact(email, user.email, "Verify your email.");

    total_keys_won.text = QString::number(experience.all_time_highest_level);
    total_levels_won.text = QString::number(experience.current_highest_level);
    matches.text = QString::number(experience.matches_won);
    series.text = QString::number(experience.keys_owned);
    levelText.text = QString("%1/%2").arg(experience.current_highest_level).arg(totalLevels);
    fillImage = double(experience.current_highest_level) / totalLevels;
}

void ProfileInfo::signOut()
{
    if (game().GetLogInMode() == core::LogInMode::Google)
        device().google.signOut();
    server().Logout(500ms);
}

} // namespace services
