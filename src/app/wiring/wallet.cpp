#include "app/wiring/wiring.h"

#include "core/state/game_manager.h"

namespace app {
namespace {

using wallet::MyBalance;

/// The wallet gives way to the pages that it opens, so that it loads afresh when it comes back.
void openInPlaceOf(MyBalance& balances, void (MyBalance::*requested)(), scene::Screen& page)
{
    QObject::connect(&balances, requested, &page, [&] {
        page.show();
        balances.hide();
    });
}

void wireDeposit(MainScene& scene)
{
    wallet::AddCash& deposit = scene.wallet.add_cash;
    MyBalance& balances = scene.wallet.myBalancePanel;
    scene.mainMenu.add_cash = &deposit;

    openInPlaceOf(balances, &MyBalance::depositRequested, deposit);
    QObject::connect(&deposit, &wallet::AddCash::closed, &balances, [&] {
        if (core::Screen::game().add_selectedPanel == core::addcash::walletPanel)
            balances.show();
    });
    // A desktop need not give the window the focus when the link arrives.
    QObject::connect(&deposit, &wallet::AddCash::paymentEnded, &balances, &MyBalance::MyBalanceRequest);
}

void wireVerification(wallet::Screens& screens)
{
    MyBalance& balances = screens.myBalancePanel;
    openInPlaceOf(balances, &MyBalance::verificationRequested, screens.verifyAccountPanel);
    QObject::connect(&screens.verifyAccountPanel, &wallet::VerifyAccount::closed, &balances, [&] {
        if (core::Screen::game().verifyAccount == core::VerifyAccountScreen::myBalance)
            balances.show();
    });
}

} // namespace

void wireWallet(MainScene& scene)
{
    wallet::Screens& screens = scene.wallet;
    MyBalance& balances = screens.myBalancePanel;
    scene.bottomBar.setPage(core::HomeBottomBar::Wallet, balances);
    scene.mainMenu.myBalancePanel = &balances;

    openInPlaceOf(balances, &MyBalance::withdrawalRequested, screens.withdrawalPanel);
    openInPlaceOf(balances, &MyBalance::transactionHistoryRequested, screens.panel_transaction);
    openInPlaceOf(balances, &MyBalance::keyHistoryRequested, screens.panel_keyhistory);
    QObject::connect(&screens.withdrawalPanel, &wallet::Withdrawal::closed, &balances, &MyBalance::show);
    QObject::connect(&screens.panel_transaction, &wallet::History::closed, &balances, &MyBalance::show);
    QObject::connect(&screens.panel_keyhistory, &wallet::History::closed, &balances, &MyBalance::show);

    QObject::connect(&screens.panel_keyhistory.winningContestkeyDetales_Panel,
                     &wallet::KeyHistoryDetails::comparisonArrived, &scene.lobby.teamComparePanel,
                     [&scene](const core::TeamsResponseData& teams, const QString& opponentImage) {
                         scene.lobby.teamComparePanel.CompareTeamData(teams, opponentImage);
                     });

    // Once a filter has been opened, the focus that its date pickers give back no longer reloads Home.
    for (wallet::History* history : {static_cast<wallet::History*>(&screens.panel_transaction),
                                     static_cast<wallet::History*>(&screens.panel_keyhistory)}) {
        QObject::connect(history, &wallet::History::filterOpened, &scene.lobby.home,
                         [&scene] { scene.lobby.home.selectedScren = lobby::Home::SelecetdScreen::other; });
    }

    wireDeposit(scene);
    wireVerification(screens);
}

} // namespace app
