#include "lobby/keys/my_key_purchase.h"

#include "core/server/api.h"
#include "lobby/keys/buy_key.h"
#include "lobby/keys/exit_key.h"

namespace lobby {
namespace {

KeyCardRow cardOf(const KeyListResponseData& key)
{
    return {
        .level = key.Ladder.ID,
        .group = int(core::keyGroupOf(key.Ladder.ID)),
        .held = key.Quantity,
        .isUsed = key.IsUsed,
        .used = key.Utilised,
        .buyable = key.Ladder.is_purchasable && !key.Ladder.is_force_exit,
        .redeemable = key.Ladder.is_force_exit,
    };
}

} // namespace

MyKeyPurchase::MyKeyPurchase(const core::Context& context, BuyKey& buyKey, ExitKey& exitKey)
    : Screen(context, core::Layer::Tab)
    , buyKey_Panel(buyKey)
    , exitKey_Panel(exitKey)
{
    exitConfirmPanel.titile.text = "Message";
    exitConfirmPanel.mesage.text = "Keep Going Or Cash Out? \n\n You're On Fire! 🚀 Your Winnings Are Impressive.\n"
                                   " But Why Stop Now? \n\n\n"
                                   " The 1 Crore Prize Is Just A Few Levels Away! 💰Choose Wisely!";
    connect(&buyKey, &BuyKey::boughtFromMyKeys, this, &MyKeyPurchase::KeyListRequest);
    connect(&exitKey, &ExitKey::redeemed, this, [this] {
        if (isShown())
            KeyListRequest();
    });
    reloadsAfterWrites([this] { KeyListRequest(); });
}

void MyKeyPurchase::KeyListRequest()
{
    _request.end();
    _request = start(api::get<KeyListResponse>(ServerConfig::KEY_KEY_LIST_REQUEST)
                         .holding(cards)
                         .then([this](const auto& reply) {
                             if (reply.data)
                                 showKeys(*reply.data);
                         })
                         .orElse([this](const QString& message) {
                             level22.hide();
                             popup(message);
                         }));
}

void MyKeyPurchase::act(int index)
{
    const KeyCardRow* card = cards.at(index);
    if (card && card->redeemable)
        confirmRedeem(_keys[index]);
    else if (card && card->buyable)
        buyKey_Panel.Buy_KeyPanel(_keys[index]);
}

void MyKeyPurchase::onShow()
{
    level22.hide();
    emit cards.scrollToStartRequested();
    KeyListRequest();
}

void MyKeyPurchase::showKeys(std::vector<KeyListResponseData> keys)
{
    level22.visible = !keys.empty();
    if (!keys.empty()) {
        availbleKey = keys.back().Quantity;
        utilizedKey = keys.back().Utilised;
        keys.pop_back();
    }
    _keys = std::move(keys);
    cards.assign(ui::rowsOf(_keys, cardOf));
}

void MyKeyPurchase::confirmRedeem(const KeyListResponseData& key)
{
    exitConfirmPanel.accept_btn.onClick([this, key] {
        exitConfirmPanel.hide();
        exitKey_Panel.Exit_KeyPanel(key);
    });
    exitConfirmPanel.show();
}

} // namespace lobby
