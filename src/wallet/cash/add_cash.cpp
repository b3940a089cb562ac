#include "wallet/cash/add_cash.h"

#include "core/records/money.h"
#include "core/server/api.h"
#include "core/startup/deep_link_manager.h"
#include "core/state/constants.h"
#include "core/state/game_manager.h"
#include "core/util/addresses.h"
#include "core/util/formats.h"
#include "wallet/cash/amount_rules.h"
#include "wallet/cash/records.h"

namespace wallet {

AddCash::AddCash(const core::Context& context)
    : Screen(context, core::Layer::Page)
{
    amount_InputField.accept(ui::InputField::Digits);
    Button_AddCash.onClick([this] { Add_Cash(); });
    Button_applyCode.onClick([this] { Apply_Code(); });
    Clear_Coupon.onClick([this] { Clear_Code(); });
    backRuns(Button_Back, [this] { Back(); });

    connect(core::DeepLinkManager::instance, &core::DeepLinkManager::eventArrived, this, &AddCash::OnDeepLinkActivated);
    // The link may be what started the app.
    OnDeepLinkActivated();
}

void AddCash::onShow()
{
    amount_InputField.text = "10";
    Clear_Code();
    offer({});
    AddCashDetails();
}

void AddCash::AddCashData(double amount)
{
    amount_InputField.text = core::shortest(wholeRupeesFor(amount));
}

void AddCash::AddCashDetails()
{
    start(api::get<CashDetailsResponse>(ServerConfig::KEY_ADD_CASH_DETAILS).then([this](const auto& reply) {
        deposit_Amount.text = "₹" + core::twoDecimals(reply.data->Deposit);
        winnning_Amount.text = "₹" + core::twoDecimals(reply.data->Winning);
        offer(reply.data->CashOptions);
    }));
}

void AddCash::offer(const CashOptions& options)
{
    QStringList captions;
    for (const int amount : {options.A, options.B, options.C, options.D})
        captions.append(QString("+%1").arg(amount));
    cashOption = captions;
}

void AddCash::AddAmount(int value)
{
    const qint64 added = core::numberIn(cashOption().value(value - 1));
    amount_InputField.text = QString::number(core::numberIn(amount_InputField.text()) + added);
}

void AddCash::Copy()
{
    if (!coupon_InputField.isEmpty())
        device().system.setClipboard(coupon_InputField.text());
}

void AddCash::Paste()
{
    coupon_InputField.text = device().system.clipboard();
}

void AddCash::Apply_Code()
{
    if (coupon_InputField.isEmpty())
        return popup(Constants::MSG_ADDCASH_COUPON_CODE);
    if (amount_InputField.isEmpty())
        return redToast(Constants::MSG_ADDCASH_SCREEN_AMOUNT);

    bool fits = false;
    const ApplyCuponCodeRequest request{double(amount_InputField.text().toInt(&fits)), coupon_InputField.text()};
    if (!fits)
        return popup(boundsText("deposit", game().min_Deposit, game().max_Deposit));

    start(api::post<core::ApplyCuponCodeResponse>(ServerConfig::KEY_APPLY_COUPON_CODE_REQUEST, request)
              .readsOnly()
              .holding(loading())
              .holding(Button_applyCode)
              .then([this](const auto& reply) {
                  couponCode = reply.data->Coupon;
                  benefit.text = reply.data->Benefit;
                  Button_applyCode.hide();
                  Clear_Coupon.show();
                  greenToast(reply.message);
              }));
}

void AddCash::Clear_Code()
{
    coupon_InputField.clear();
    couponCode.clear();
    benefit.text = QString();
    Button_applyCode.show();
    Clear_Coupon.hide();
}

void AddCash::Add_Cash()
{
    const AddCashRequest request{amount_InputField.text(), couponCode};
    if (request.order_amount.isEmpty())
        return redToast(Constants::MSG_ADDCASH_SCREEN_AMOUNT);
    if (!isWithin(request.order_amount, game().min_Deposit, game().max_Deposit))
        return popup(boundsText("deposit", game().min_Deposit, game().max_Deposit));

    start(api::post<CashFreeOrderResponse>(ServerConfig::KEY_ADD_CASH_REQUEST, request)
              // An order that is not paid moves no money: one left before its page opened is dropped.
              .readsOnly()
              .holding(loading())
              .holding(Button_AddCash)
              .onBreak(addcashBreak.opener())
              .then([this](const auto& reply) { openPaymentPage(reply.data->WebHookUrl); })
              .orElse([this](const QString& message) {
                  coupon_InputField.clear();
                  popup(message);
              }));
}

void AddCash::openPaymentPage(const QString& address)
{
    if (!core::isWebAddress(QUrl(address.trimmed())))
        return popup(Constants::MSG_UNEXPECTED_ERROR);
    Back();
    openAddress(address);
}

void AddCash::OnDeepLinkActivated()
{
    const auto event = core::DeepLinkManager::instance->takeEvent();
    if (!event)
        return;
    if (event->queryItemValue("status", QUrl::FullyDecoded) == "success")
        greenToast("Payment Success !");
    else
        redToast("Payment Faild !");

    if (isShown())
        Back();
    else
        emit paymentEnded();
}

void AddCash::Back()
{
    coupon_InputField.clear();
    static constexpr std::array logged{"contestPanel", "keyPanel", "homePanel", "walletPanel"};
    const auto opener = size_t(game().add_selectedPanel);
    if (opener >= 1 && opener <= logged.size())
        qDebug().noquote() << QString("GameManager.instance.add_selectedPanel=") + logged.at(opener - 1);
    if (game().add_selectedPanel == core::addcash::none)
        return;
    hide();
    emit closed();
}

} // namespace wallet
