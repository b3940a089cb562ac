#include "wallet/cash/my_balance.h"

#include "core/records/money.h"
#include "core/server/api.h"
#include "core/shell/home_bottom_bar.h"
#include "core/state/game_manager.h"
#include "core/util/formats.h"

namespace wallet {

MyBalance::MyBalance(const core::Context& context)
    : Screen(context, core::Layer::Tab)
{
    // Which of the two is offered is the server's verdict.
    Button_Verify.hide();
    Button_Withdrawal.hide();

    Button_AddCash.onClick([this] { AddCash(); });
    Button_Verify.onClick([this] { VerifyScreenOpen(); });
    Button_Withdrawal.onClick([this] { emit withdrawalRequested(); });
    btn_keyHistory.onClick([this] { emit keyHistoryRequested(); });
    btn_transactionHistory.onClick([this] { emit transactionHistoryRequested(); });
    Button_Back.onClick([] { core::HomeBottomBar::instance->HomeActive(); });
    // The key does nothing here, but for a way out from under the overlay of a load that hangs: that leaves for
    // Home, so that the wallet is never left showing without the figures and the buttons that the load decides.
    backKeyRuns([this] {
        if (!_load.running())
            return;
        endTasks();
        core::HomeBottomBar::instance->HomeActive();
    });
    reloadsAfterWrites([this] { MyBalanceRequest(); });
}

void MyBalance::MyBalanceRequest()
{
    if (!isShown())
        return;
    endTasks();
    _load = start(api::get<core::MyWalletResponce>(ServerConfig::KEY_USER_WALLET)
                      .needingData()
                      .holding(loading())
                      .then([this](const auto& reply) {
                          Button_Withdrawal.visible = reply.data->IsVerified;
                          Button_Verify.visible = !reply.data->IsVerified;

                          const core::UserWalletResponce& money = reply.data->UserWallet;
                          depositBalance.text = core::twoDecimals(money.balance);
                          bonus.text = core::twoDecimals(money.bonus);
                          winning.text = core::twoDecimals(money.winning);
                          totalBalance.text = core::twoDecimals(money.balance + money.bonus + money.winning);
                      }));
}

void MyBalance::onFocus(bool focused)
{
    if (focused)
        MyBalanceRequest();
}

void MyBalance::AddCash()
{
    game().add_selectedPanel = core::addcash::walletPanel;
    emit depositRequested();
}

void MyBalance::VerifyScreenOpen()
{
    game().verifyAccount = core::VerifyAccountScreen::myBalance;
    emit verificationRequested();
}

} // namespace wallet
