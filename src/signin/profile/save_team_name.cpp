#include "signin/profile/save_team_name.h"

#include "core/server/api.h"
#include "core/state/constants.h"
#include "core/state/game_manager.h"
#include "core/state/preference_keys.h"
#include "signin/records.h"

namespace signin {

SaveTeamName::SaveTeamName(Screen* parent)
    : Screen(parent, core::Layer::Page)
{
    core::makePassword(IF_Password, Password_eye_toggle);
    core::makePassword(IF_Confirm_Password, confirm_eye_toggle);
    state_Dropdown.options = {Constants::MSG_USER_DETAILS_SCREEN_STATE};
    // Choosing from a list that never arrived asks for it again.
    state_Dropdown.onChoose([this](int) { GetStateName(); });
    Dob_BTn.onClick([this] { pickDateOfBirth([this](QDate date) { DOB_text.text = date.toString("yyyy-MM-dd"); }); });
    Button_SaveTeamName.onClick([this] { SetTeamName(); });
    Button_Logout.onClick([] { server().Logout(); });
}

void SaveTeamName::SetTeamName()
{
    if (const auto refusal = firstRefusal())
        return redToast(*refusal);
    confirm("Please make sure to choose your state correctly, as this selection will be final and cannot be modified "
            "later.",
            [this] { Submit(); });
}

void SaveTeamName::onShow()
{
    IF_Refer_Code.text = preferences().text(PreferenceKeys::refercode_id);
    IF_Password.visible = hasPassword();
    IF_Confirm_Password.visible = hasPassword();

    // An empty date shows the placeholder. The partner's date is offered only from the second showing on: the
    // first always asks for a date from the picker, which keeps to the age bound.
    const bool firstShowing = !std::exchange(_shownBefore, true);
    DOB_text.text = QString();
    if (!game().user_Name.isEmpty()) {
        IF_Name.text = game().user_Name;
        if (!firstShowing)
            DOB_text.text = game().dob;
        state_Dropdown.caption = game().state;
    }

    const QString socialName = preferences().text(PreferenceKeys::UserName);
    IF_Name.enabled = socialName.isEmpty();
    if (!socialName.isEmpty())
        IF_Name.text = socialName;

    GetStateName();
}

bool SaveTeamName::hasPassword() const
{
    return game().GetLogInMode() != core::LogInMode::Google;
}

core::Refusal SaveTeamName::firstRefusal() const
{
    const auto teamNameLength = IF_Set_Team_Name.text().size();
    auto refusal = core::firstFailing({
        {IF_Name.isEmpty(), Constants::MSG_USER_DETAILS_SCREEN_NAME},
        {teamNameLength == 0, Constants::MSG_USER_DETAILS_SCREEN_TEAM_NAME},
        {teamNameLength < 3 || teamNameLength > 15, Constants::MSG_USER_DETAILS_SCREEN_TEAM_NAME_LENGTH},
        {DOB_text.text().isEmpty(), Constants::MSG_USER_DETAILS_SCREEN_DOB},
        {state_Dropdown.index() == 0, Constants::MSG_USER_DETAILS_SCREEN_STATE},
    });
    if (refusal || !hasPassword())
        return refusal;
    return core::newPasswordRefusal(IF_Password.text(), IF_Confirm_Password.text());
}

void SaveTeamName::GetStateName()
{
    if (state_Dropdown.options().size() > 1)
        return;
    start(api::get<core::StateNameResponse>(ServerConfig::KEY_STATE_NAME)
              .holding(loading())
              .then([this](const auto& reply) {
                  QStringList options = {Constants::MSG_USER_DETAILS_SCREEN_STATE};
                  for (const core::StateResponse& each : reply.data->States)
                      options.append(each.state);
                  state_Dropdown.options = options;
              }));
}

void SaveTeamName::Submit()
{
    const SetTeamNameRequest request{
        .name = IF_Name.text(),
        .dob = DOB_text.text(),
        .password = IF_Password.text(),
        .confirm_password = IF_Confirm_Password.text(),
        .team_name = IF_Set_Team_Name.text(),
        .ReferCode = IF_Refer_Code.text(),
        // The server expects the option's position, not the state's id.
        .state = state_Dropdown.index(),
    };
    start(api::post<SetTeamNameResponse>(ServerConfig::KEY_SET_TEAM_NAME, request)
              .holding(loading())
              .then([this](const auto& reply) {
                  preferences().setText(PreferenceKeys::team_name, reply.data->team_name);
                  preferences().setText(PreferenceKeys::UserName, {});
                  greenToast(reply.message);
                  context().scenes.load(core::SceneId::MainMenu);
              }));
}

} // namespace signin
