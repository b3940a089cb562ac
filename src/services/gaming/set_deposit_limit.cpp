#include "services/gaming/set_deposit_limit.h"

#include "core/records/money.h"
#include "core/server/api.h"
#include "core/util/formats.h"
#include "core/util/rules.h"
#include "services/gaming/records.h"

namespace services {
namespace {

constexpr int longestLimit = 9;

QString limitText(int rupees)
{
    return rupees == 0 ? QString() : "₹" + QString::number(rupees);
}

} // namespace

SetDepositLimit::SetDepositLimit(Screen* parent)
    : Screen(parent, core::Layer::Page)
{
    for (ui::InputField* field : {&Hr24_InputField, &day7_InputField, &day30_inputField})
        field->accept(ui::InputField::Digits, longestLimit);
    change_btn.onClick([this] { ChangeLimit(); });
    save_Change_btn.onClick([this] { DepositLimitSet(); });
    backRuns(btn_back, [this] { hide(); });
}

void SetDepositLimit::ShowDepositLimit()
{
    showlimit.show();
    setlimit.hide();
    start(api::get<DepositLimitResponce>(ServerConfig::KEY_DEPOSIT_LIMIT)
              .holding(change_btn)
              .then([this](const auto& reply) {
                  hr_24.text = limitText(reply.data->Limit1Day);
                  day_7.text = limitText(reply.data->Limit7Day);
                  day_30.text = limitText(reply.data->Limit30Day);
              }));
}

void SetDepositLimit::ChangeLimit()
{
    setlimit.show();
    showlimit.hide();
    Hr24_InputField.edit(hr_24.text());
    day7_InputField.edit(day_7.text());
    day30_inputField.edit(day_30.text());
}

void SetDepositLimit::DepositLimitSet()
{
    const auto refusal = core::firstFailing({
        {Hr24_InputField.isEmpty(), "Please enter your deposit limit of 24 hours"},
        {day7_InputField.isEmpty(), "Please enter your deposit limit of 7 days"},
        {day30_inputField.isEmpty(), "Please enter your deposit limit of 30 days"},
    });
    if (refusal)
        return redToast(*refusal);

    const DepositLimit limits{core::numberIn(Hr24_InputField.text()), core::numberIn(day7_InputField.text()),
                              core::numberIn(day30_inputField.text())};
    start(api::post<core::Buy_KeyResponse>(ServerConfig::KEY_DEPOSIT_SET, limits)
              .holding(save_Change_btn)
              .evenOnBreak()
              .then([this](const auto&) { ShowDepositLimit(); }));
}

} // namespace services
