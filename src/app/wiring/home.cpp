#include "app/wiring/wiring.h"

namespace app {
namespace {

using core::HomeBottomBar;
using lobby::BuyKey;
using lobby::Home;

void wireBottomBar(MainScene& scene)
{
    Home* home = &scene.lobby.home;
    HomeBottomBar* bar = &scene.bottomBar;

    QObject::connect(bar, &HomeBottomBar::homeActivated, home, [home] {
        home->HomeAudioPLay();
        home->GetDetails();
        home->GetLeaderBoardList();
    });
    QObject::connect(bar, &HomeBottomBar::pageChosen, home, &Home::SwitchPanel);
    QObject::connect(bar, &HomeBottomBar::pageOpened, home, &Home::HomeAudioStop);
    QObject::connect(home, &Home::matchesRequested, bar, [bar] { bar->ChangePanel(0); });
    QObject::connect(home, &Home::playNowRequested, &scene.mainMenu, &core::MainMenu::MatcheList);
}

void wireKeys(MainScene& scene)
{
    lobby::Screens& screens = scene.lobby;
    BuyKey* buyKey = &screens.key_BuyPanel;

    scene.bottomBar.setPage(HomeBottomBar::MyKeys, screens.myKeysPanel);
    scene.mainMenu.myKeysPanel = &screens.myKeysPanel;
    scene.mainMenu.key_BuyPanel = buyKey;
    QObject::connect(&scene.mainMenu, &core::MainMenu::returnedToKeys, buyKey, &BuyKey::MyBalanceRequest);
    QObject::connect(buyKey, &BuyKey::closed, &screens.home, [&screens] {
        if (!screens.myKeysPanel.isShown())
            screens.home.HomeAudioPLay();
    });
}

/// The purchase stays open beneath the deposit screen, and so is what that screen returns to.
void wireShortBalance(BuyKey* buyKey, wallet::AddCash* deposit)
{
    QObject::connect(buyKey, &BuyKey::depositNeeded, deposit, [deposit](double missing) {
        deposit->show();
        deposit->AddCashData(missing);
    });
    const auto reloadBalance = [buyKey] {
        if (buyKey->isShown())
            buyKey->MyBalanceRequest();
    };
    QObject::connect(deposit, &wallet::AddCash::closed, buyKey, reloadBalance);
    QObject::connect(deposit, &wallet::AddCash::paymentEnded, buyKey, reloadBalance);
}

} // namespace

void wireHome(MainScene& scene)
{
    wireBottomBar(scene);
    wireKeys(scene);
    wireShortBalance(&scene.lobby.key_BuyPanel, &scene.wallet.add_cash);
    scene.lobby.home.show();
}

} // namespace app
