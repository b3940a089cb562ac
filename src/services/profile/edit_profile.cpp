#include "services/profile/edit_profile.h"

#include "core/server/api.h"
#include "core/state/constants.h"
#include "core/state/game_manager.h"
#include "core/state/preference_keys.h"
#include "core/util/formats.h"
#include "core/util/rules.h"
#include "services/profile/records.h"

namespace services {
namespace {

constexpr int male = 1;
constexpr int female = 2;
constexpr int pinCodeLength = 6;
/// What the rest of the main scene runs at.
constexpr int usualFrameRate = 60;

int frameRateFor(const device::Facts& facts)
{
    const bool lowEnd = facts.systemMemoryMb <= 1024 || facts.refreshRate < usualFrameRate;
    return lowEnd ? facts.refreshRate : std::max(facts.refreshRate, usualFrameRate);
}

} // namespace

EditProfile::EditProfile(Screen* parent)
    : Screen(parent, core::Layer::Page)
{
    pin_Code.accept(ui::InputField::Digits, pinCodeLength);
    select_Gender.options = {"Male", "Female"};
    select_Gender.onChoose([this](int option) { gender_Value = option == 0 ? male : female; });
    dob_btn.onClick([this] { pickDateOfBirth([this](QDate date) { dob.text = date.toString("yyyy-MM-dd"); }); });
    connect(&uploadImage_btn, &wallet::PhotoSlot::cropped, this,
            [this] { player_Image.picture = uploadImage_btn.photo.picture(); });
    channge_password_object.onClick([this] { _updatePassword.show(); });
    update_btn.onClick([this] { UpdateProfile(); });
    backRuns(back_btn, [this] { hide(); });
}

void EditProfile::onShow()
{
    fillForm({});
    channge_password_object.visible = preferences().number(PreferenceKeys::isSocial) != 1;
    device().system.setTargetFrameRate(frameRateFor(device().system.facts()));
    ShowUserDetails();
}

void EditProfile::onHide()
{
    uploadImage_btn.clear();
    device().system.setTargetFrameRate(usualFrameRate);
}

void EditProfile::ShowUserDetails()
{
    start(api::get<UserInfoResponse>(ServerConfig::KEY_USER_INFO)
              .holding(loading())
              .needingData()
              .then([this](const auto& reply) { fillForm(reply.data->User); }));
}

void EditProfile::fillForm(const UserInfo_App& user)
{
    player_Image.picture = game().user_Image;
    userName.text = user.name;
    email.text = user.email;
    team_Name.text = user.team_name;
    mobile.text = user.mobile;
    dob.text = user.dob;
    pin_Code.text = user.pincode;
    state.text = user.state;
    city.text = user.city;
    gender_Value = user.gender != 0 ? user.gender : male;
    select_Gender.index = gender_Value == male ? 0 : 1;
}

void EditProfile::UpdateProfile()
{
    const auto refusal = core::firstFailing({
        {userName.isEmpty(), Constants::MSG_EDIT_SCREEN_USERNAME},
        {dob.text().isEmpty(), Constants::MSG_EDIT_SCREEN_DOB},
        {city.isEmpty(), Constants::MSG_EDIT_SCREEN_CITY},
        {pin_Code.isEmpty(), Constants::MSG_EDIT_SCREEN_PINCODE},
    });
    if (refusal)
        return redToast(*refusal);

    const EditProfileRequest request{
        .Name = userName.text(),
        .Image = uploadImage_btn.imageBase64(),
        .Dob = dob.text(),
        .Gender = gender_Value,
        .City = city.text(),
        .Pincode = core::numberIn(pin_Code.text()),
    };
    start(api::post<UserInfoResponse>(ServerConfig::KEY_USER_INFO, request)
              .holding(loading())
              .then([this](const auto& reply) { finish(reply.message); }));
}

void EditProfile::finish(const QString& message)
{
    greenToast(message);
    if (!uploadImage_btn.photo.picture().isNull())
        game().user_Image = uploadImage_btn.photo.picture();
    hide();
    emit saved();
}

} // namespace services
