#include "lobby/contests/my_contest.h"

#include "core/server/api.h"
#include "core/state/constants.h"
#include "core/state/game_manager.h"
#include "teambuilder/screens.h"

namespace lobby {
namespace {

using core::CreateTeam;
using teambuilder::SelectTeam;

ContestPrefab levelRowOf(const LevelData& level)
{
    return {
        .level = level.Ladder.title,
        .key = QString("%1 Keys").arg(level.Quantity),
        .keyGroup = int(core::keyGroupOf(level.Ladder.ID)),
        .hasKeys = level.Quantity > 0,
        .purchasable = level.Ladder.is_purchasable,
        .opponentAvailable = level.Contest.IsAvailable ? QString::number(level.Contest.ContestCount) : QString(),
    };
}

} // namespace

MyContest::MyContest(const core::Context& context)
    : Screen(context, core::Layer::Page)
    , joinedLevels(this)
    , myTeams(this)
{
    Contest_MyTeam.onChoose([this](int tab) {
        showTab(Tab(tab));
        if (tab == Levels) {
            Level_Container.clear();
            LevelListRequest();
        }
    });
    Button_PlayerList.onClick([this] { PlayerListView(CreateTeam::None); });
    Button_MyKeys.onClick([this] {
        hide();
        emit myKeysAsked();
    });
    backRuns(btn_back, [this] {
        hide();
        emit left();
    });

    connect(&myTeams, &teambuilder::MyTeam::teamsListed, this, &MyContest::labelTabs);
    connect(&select_TeamPanel, &SelectTeam::joinAsked, this, &MyContest::confirmJoin);
    connect(&joinedLevels, &JoinedContestList::switchAsked, &select_TeamPanel, &SelectTeam::show);
    connect(&select_TeamPanel, &SelectTeam::teamSwitched, &joinedLevels, &JoinedContestList::JoinedContestListRequest);
    connect(&select_TeamPanel, &SelectTeam::newTeamAsked, this, [this] { PlayerListView(CreateTeam::SwitchTeam); });
    connect(&ConfirmationPanel, &ConfirmationJoinContest::joined, this, [this] {
        select_TeamPanel.hide();
        Level_Container.clear();
        showTab(JoinedLevels);
    });
    reloadsAfterWrites([this] {
        LevelListRequest();
        myTeams.GetMyTeam();
    });
}

void MyContest::LevelListRequest()
{
    No_Data.hide();
    _request.end();
    _request = start(api::get<LevelListResponse>(api::path(ServerConfig::KEY_Level_LIST_REQUEST, game().matche_ID))
                         .holding(loading())
                         .then([this](const auto& reply) { showLevels(reply); }));
}

void MyContest::JoinContest_Confirmation(int row)
{
    if (!Level_Container.at(row))
        return;
    const LevelData level = _levels[row];
    if (level.Quantity <= 0) {
        if (!level.Ladder.is_purchasable)
            return redToast(Constants::MSG_JOIN_CONTEST_SCREEN_LEVEL_UNLOCK);
        emit buyKeysAsked(level);
        return;
    }

    game().Contest_Team = core::Switch_Join::Join_Contest;
    game().ladder_ID = level.LadderId;
    game().Level_ID = level.Ladder.ID;
    if (game().myTeam_Count <= 0)
        PlayerListView(CreateTeam::JoinCreateTeam);
    else if (game().myTeam_Count == 1)
        confirmJoin();
    else
        select_TeamPanel.show();
}

void MyContest::returnFromBuilder(bool teamSaved)
{
    const CreateTeam purpose = std::exchange(game().createTeam, CreateTeam::None);
    show();
    if (purpose == CreateTeam::SwitchTeam)
        select_TeamPanel.show();
    else if (purpose == CreateTeam::JoinCreateTeam && teamSaved)
        confirmJoin();
}

void MyContest::keysBought()
{
    // The match may have started while the user was paying.
    if (!isShown())
        return;
    LevelListRequest();
    if (game().key_selectedPanel == core::KeyBuy::contestjoinPanel)
        confirmJoin();
}

void MyContest::onShow()
{
    teames_Name.text = teambuilder::matchTitle();
    time_Reminning.text = QString();
    labelTabs();
    if (std::exchange(game().gotoContestScreen, false))
        showTab(Levels);
    LevelListRequest();
}

void MyContest::onHide()
{
    Level_Container.clear();
}

void MyContest::showTab(Tab tab)
{
    Contest_MyTeam.index = tab;
    Level_Container.visible = tab == Levels;
    joinedLevels.setShown(tab == JoinedLevels);
    myTeams.setShown(tab == MyTeams);
    Button_PlayerList.visible = tab == MyTeams;
}

void MyContest::labelTabs()
{
    Contest_MyTeam.options = {"Levels", "Joined Levels", QString("My Teams(%1)").arg(game().myTeam_Count)};
}

void MyContest::showLevels(const LevelListResponse& reply)
{
    _levels = reply.data->Levels;
    Level_Container.assign(ui::rowsOf(_levels, levelRowOf));
    No_Data.visible = _levels.empty();
    if (reply.data)
        _countdown.run(reply.data->TimeRemaining, [this] { Time_Out(); });
}

void MyContest::confirmJoin()
{
    ConfirmationPanel.SetDetails(game().Level_ID);
}

void MyContest::PlayerListView(CreateTeam purpose)
{
    teambuilder::builder().OpenNew(*this, purpose);
}

void MyContest::Time_Out()
{
    acknowledge(teambuilder::matchStartedText, [this] {
        teambuilder::preview().hide();
        hide();
        emit matchStarted();
    });
}

} // namespace lobby
