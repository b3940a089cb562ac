#include "wallet/cash/withdrawal.h"

#include "core/server/api.h"
#include "core/state/constants.h"
#include "core/state/game_manager.h"
#include "wallet/cash/amount_rules.h"
#include "wallet/cash/records.h"

namespace wallet {

Withdrawal::Withdrawal(const core::Context& context)
    : Screen(context, core::Layer::Page)
{
    amount.accept(ui::InputField::Digits);
    Button_Withdraw.onClick([this] { Withdraw(); });
    backRuns(btn_back, [this] { Close(); });
}

void Withdrawal::WithdrawDetails()
{
    start(api::get<WithdrawDetailsResponce>(ServerConfig::KEY_WITHDRAWAL_DETAILS)
              .then([this](const auto& reply) {
                  const WithdrawalData& details = *reply.data;
                  balance.text = QString::number(details.WithdrawalAmount);
                  bank_Name.text = details.Bank.BankName;
                  account_Number.text = details.Bank.AccountNumber;
                  ifsc_Code.text = details.Bank.IfscCode;
                  withdrawal_Limit.text = QString("Withdrawal Limit ₹%1(Min) - ₹%2(Max)")
                                              .arg(details.MinWithdrawAmount)
                                              .arg(details.MaxWithdrawAmount);
              })
              .orElse([this](const QString& message) {
                  popup(message);
                  balance.text = "₹ 0.0";
                  for (ui::Label* detail : {&bank_Name, &account_Number, &ifsc_Code})
                      detail->text = QString(20, u'-');
              }));
}

void Withdrawal::Withdraw()
{
    if (amount.isEmpty())
        return popup(Constants::MSG_WITHDROW_SCREEN_AMOUNT);
    if (!isWithin(amount.text(), game().min_Withdrow, game().max_Withdrow))
        return popup(boundsText("withdraw", game().min_Withdrow, game().max_Withdrow));

    start(api::post<WithdrawResponce>(ServerConfig::KEY_WITHDRAWAL_REQUEST, WithdrawRequest{amount.text().toDouble()})
              .holding(Button_Withdraw)
              .then([this](const auto& reply) {
                  // A late failure of the details would replace the popup, and leave a paid-out amount ready to send.
                  endTasks();
                  acknowledge(reply.message, [this] { Close(); });
              }));
}

void Withdrawal::Close()
{
    hide();
    emit closed();
}

} // namespace wallet
