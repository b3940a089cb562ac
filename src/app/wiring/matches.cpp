#include "app/wiring/wiring.h"

#include "core/state/game_manager.h"

namespace app {
namespace {

using lobby::BuyKey;
using lobby::MatchesList;
using lobby::MyContest;
using teambuilder::PlayerList;

void wireKeyPurchase(MyContest* contest, BuyKey* buyKey)
{
    QObject::connect(contest, &MyContest::buyKeysAsked, buyKey, &BuyKey::Key_BuyContest);
    QObject::connect(&contest->ConfirmationPanel, &lobby::ConfirmationJoinContest::buyKeysAsked, buyKey,
                     &BuyKey::Buy_Key_JoinContest);
    QObject::connect(buyKey, &BuyKey::boughtFromLevelRow, contest, &MyContest::keysBought);
    QObject::connect(buyKey, &BuyKey::boughtFromJoinDialog, contest, &MyContest::keysBought);
}

} // namespace

void wireMatches(MainScene& scene)
{
    MatchesList& matches = scene.lobby.matchesPanel;
    MyContest& contest = scene.lobby.contestPanel;
    scene.bottomBar.setPage(core::HomeBottomBar::Matches, matches);
    scene.mainMenu.contestPanel = &contest;
    wireKeyPurchase(&contest, &scene.lobby.key_BuyPanel);

    const auto returnToFreshList = [&] {
        core::Screen::game().gotoMatchScreen = true;
        matches.show();
        scene.mainMenu.MatcheList();
    };

    QObject::connect(&scene.mainMenu, &core::MainMenu::upcomingMatchesArrived, &matches, &MatchesList::ShowUpcoming);
    QObject::connect(&matches, &MatchesList::upcomingMatchOpened, &contest, [&] {
        contest.show();
        matches.hide();
    });

    lobby::LiveMatch& live = scene.lobby.liveMatchPanel;
    QObject::connect(&matches, &MatchesList::startedMatchOpened, &live, [&] {
        live.show();
        matches.hide();
    });
    QObject::connect(&live, &lobby::LiveMatch::left, &matches, &MatchesList::show);
    QObject::connect(&live, &lobby::LiveMatch::myKeysAsked, &scene.bottomBar, [&] { scene.bottomBar.ChangePanel(1); });
    for (teambuilder::Preview* preview :
         std::array<teambuilder::Preview*, 2>{&scene.teams.previewPanel, &scene.teams.m_kabaddiPreviewPanel}) {
        QObject::connect(preview, &teambuilder::Preview::playerPointsAsked, &scene.lobby.playerPointPanel,
                         &lobby::PlayerPointsDetails::show);
    }

    QObject::connect(&contest, &MyContest::left, &matches, &MatchesList::show);
    QObject::connect(&contest, &MyContest::matchStarted, &matches, returnToFreshList);
    QObject::connect(&contest, &MyContest::myKeysAsked, &scene.bottomBar, [&] { scene.bottomBar.ChangePanel(1); });

    for (PlayerList* builder :
         std::array<PlayerList*, 2>{&scene.teams.playerPanel, &scene.teams.m_kabaddiPlayerPanel}) {
        QObject::connect(builder, &PlayerList::opened, &contest, &MyContest::hide);
        QObject::connect(builder, &PlayerList::left, &contest, [&] { contest.returnFromBuilder(false); });
        QObject::connect(builder, &PlayerList::matchStarted, &matches, returnToFreshList);
    }
    QObject::connect(&scene.teams.chooseCaptainPanel, &teambuilder::ChooseCaptian::eventOnSucess, &contest,
                     [&] { contest.returnFromBuilder(true); });
}

} // namespace app
