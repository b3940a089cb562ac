#include "lobby/keys/buy_key.h"

#include "core/records/money.h"
#include "core/server/api.h"
#include "core/state/constants.h"
#include "core/state/game_manager.h"
#include "core/util/formats.h"
#include "core/util/rules.h"

namespace lobby {
namespace {

using core::addcash;
using core::KeyBuy;

core::Refusal quantityRefusal(int quantity, int cap)
{
    return core::firstFailing({
        {quantity > cap, core::fill(Constants::MSG_KEY_BUY_SCREEN_KEY_VALID, cap)},
        {quantity <= 0, Constants::MSG_KEY_BUY_SCREEN_KEY},
    });
}

/// Only the first level of a group has a cap of its own.
std::optional<int> capOf(int level, const core::GameManager& game)
{
    switch (level) {
    case 1:
        return game.max_key_purchaseable_level_1;
    case 5:
        return game.max_key_purchaseable_level_5;
    case 10:
        return game.max_key_purchaseable_level_10;
    default:
        return {};
    }
}

/// In whole paise, so that two balances that add up to the total exactly are never a hair short of it.
double shortfall(qint64 total, double balance)
{
    return std::round((double(total) - balance) * 100) / 100;
}

CouponRow rowOf(const CouponListResponseData& coupon)
{
    return {coupon.code, coupon.Description,
            QString("This coupon can be applied %1 time(s).").arg(coupon.user_limit_per_user),
            "Valid till " + coupon.end_date};
}

} // namespace

BuyKey::BuyKey(const core::Context& context)
    : Screen(context, core::Layer::Page)
{
    key_InputField.accept(ui::InputField::Digits);
    key_InputField.onEdit([this] {
        if (!key_InputField.isEmpty())
            setQuantity(quantity());
    });
    connect(&key_InputField, &ui::Label::textChanged, this, &BuyKey::CalculatAmount);
    inc_btn.onClick([this] { IncreaseKey(); });
    dec_btn.onClick([this] { DecreaseKey(); });
    code_apply.onClick([this] { CouponCodeApply(); });
    remove_coupon.onClick([this] { Clear_Code(); });
    Buy_Key.onClick([this] { Buy(); });
    backRuns(btn_back, [this] { Close(); });
}

void BuyKey::ShowBuyPanel(const HomeKey& key)
{
    open(KeyBuy::homePanel, addcash::homePanel, key.LadderId);
    showLevel(key.LadderId, key.purchase_amount);
}

void BuyKey::Buy_KeyPanel(const KeyListResponseData& key)
{
    open(KeyBuy::keyPanel, addcash::keyPanel, key.LadderId);
    requestCoupons(key.LadderId);
    showLevel(key.Ladder.ID, key.Ladder.purchase_amount);
}

void BuyKey::Key_BuyContest(const LevelData& level)
{
    open(KeyBuy::contestPanel, addcash::contestPanel, level.LadderId);
    showLevel(level.Ladder.ID, level.Ladder.purchase_amount);
}

void BuyKey::Buy_Key_JoinContest(const KeyViewResponceData& key)
{
    open(KeyBuy::contestjoinPanel, addcash::contestjoinPanel, key.ID);
    showLevel(key.ID, key.PurchaseAmount);
}

scene::Task BuyKey::MyBalanceRequest()
{
    // The newest request takes the place of one that is still out, and keeps Buy waiting as that one did.
    Hold waiting = _balanceRequest.running() && Buy_Key.busy() ? Buy_Key.hold() : Hold();
    _balanceRequest.end();
    _balanceRequest = start(api::get<core::MyWalletResponce>(ServerConfig::KEY_USER_WALLET)
                                .holding(std::move(waiting))
                                .then([this](const auto& reply) {
                                    balance = reply.data->UserWallet.balance + reply.data->UserWallet.winning;
                                    available_coin_text.text = "₹ " + core::twoDecimals(balance);
                                }));
    return _balanceRequest;
}

void BuyKey::CopyCouponCode(int index)
{
    if (const CouponRow* coupon = coupons.at(index))
        key_coupon.text = coupon->code;
}

void BuyKey::CouponCodeApplyFromListedCoupon(int index)
{
    CopyCouponCode(index);
    applyCoupon();
}

void BuyKey::onShow()
{
    key_InputField.text = "1";
    Clear_Code();
    coupons.clear();
    m_availableOfferText.text = QString();
    // Without the balance, Buy would send a user who has the money to the deposit screen.
    MyBalanceRequest().keep(Buy_Key.hold());
}

void BuyKey::onFocus(bool focused)
{
    if (focused)
        MyBalanceRequest();
}

void BuyKey::open(KeyBuy opener, addcash afterDeposit, int ladderId)
{
    game().key_selectedPanel = opener;
    game().add_selectedPanel = afterDeposit;
    game().ladder_ID = ladderId;
    show();
}

void BuyKey::showLevel(int level, int price)
{
    // Only the first level of a group brings its cap and its key's picture; any other keeps the last ones.
    if (const auto cap = capOf(level, game())) {
        game().max_key_purchaseable = *cap;
        keyGroup = int(core::keyGroupOf(level));
    }
    key_Name.text = QString("Level %1").arg(level);
    key_price_text.text = QString("₹ %1").arg(price);
    value = price;
    CalculatAmount();
}

int BuyKey::quantity() const
{
    return core::numberIn(key_InputField.text());
}

qint64 BuyKey::total() const
{
    return qint64(value) * (key_InputField.isEmpty() ? 1 : quantity());
}

void BuyKey::setQuantity(qint64 keys)
{
    key_InputField.text = QString::number(std::min<qint64>(keys, game().max_key_purchaseable));
}

void BuyKey::IncreaseKey()
{
    setQuantity(qint64(quantity()) + 1);
}

void BuyKey::DecreaseKey()
{
    if (quantity() >= 2)
        setQuantity(quantity() - 1);
}

void BuyKey::CalculatAmount()
{
    key_PurchaseAmount.text = QString::number(total());
}

void BuyKey::Buy()
{
    if (const auto refusal = quantityRefusal(quantity(), game().max_key_purchaseable))
        return redToast(*refusal);

    if (const double missing = shortfall(total(), balance); missing > 0) {
        emit depositNeeded(missing);
        game().add_selectedPanel = addcash::keyPanel;
        return;
    }

    start(api::post<core::Buy_KeyResponse>(ServerConfig::KEY_KEY_BUY_REQUEST,
                                           KeyBuyRequest{game().ladder_ID, quantity(), couponCode})
              .holding(loading())
              .holding(Buy_Key)
              .then([this](const auto& reply) {
                  greenToast(reply.message);
                  returnToOpener();
              })
              .onBreak(buyKeyBreak.opener())
              .finally([this] { key_coupon.clear(); }));
}

void BuyKey::returnToOpener()
{
    hide();
    switch (game().key_selectedPanel) {
    case KeyBuy::homePanel:
        emit eventOnBuyKey(true);
        break;
    case KeyBuy::contestPanel:
        emit boughtFromLevelRow();
        break;
    case KeyBuy::contestjoinPanel:
        emit boughtFromJoinDialog();
        break;
    default:
        emit boughtFromMyKeys();
    }
}

void BuyKey::Close()
{
    hide();
    emit closed();
}

void BuyKey::requestCoupons(int ladderId)
{
    start(api::get<CouponListResponse>(
              api::query(ServerConfig::COUPON_LIST_REQUEST, {QString("ladder_id=%1").arg(ladderId)}))
              .holding(loading())
              .then([this](const auto& reply) {
                  coupons.assign(ui::rowsOf(*reply.data, rowOf));
                  m_availableOfferText.text = reply.data->empty() ? "" : "Available Offers";
              }));
}

void BuyKey::CouponCodeApply()
{
    applyCoupon([this] { code_apply.hide(); });
}

void BuyKey::applyCoupon(std::function<void()> applied)
{
    if (key_coupon.isEmpty())
        return popup(Constants::MSG_ADDCASH_COUPON_CODE);
    if (quantity() <= 0)
        return redToast(Constants::MSG_KEY_BUY_SCREEN_KEY);

    start(api::post<core::ApplyCuponCodeResponse>(ServerConfig::KEY_APPLY_COUPON_REQUEST,
                                                  ApplyCuponRequest{game().ladder_ID, key_coupon.text(), quantity()})
              .readsOnly()
              .holding(loading())
              .holding(code_apply)
              .holding(coupons)
              .then([this, applied = std::move(applied)](const auto& reply) {
                  couponCode = reply.data->Coupon;
                  benefit.text = reply.data->Benefit;
                  remove_coupon.show();
                  greenToast(reply.message);
                  if (applied)
                      applied();
              }));
}

void BuyKey::Clear_Code()
{
    key_coupon.clear();
    couponCode.clear();
    benefit.text = QString();
    code_apply.show();
    remove_coupon.hide();
}

} // namespace lobby
