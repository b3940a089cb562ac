#pragma once

#include "core/widgets/poup_panel.h"
#include "lobby/keys/records.h"
#include "platform/ui/list.h"

namespace lobby {

class BuyKey;
class ExitKey;

struct KeyCardRow {
    int level;
    int group;
    int held;
    bool isUsed;
    int used;
    bool buyable;
    bool redeemable;
};
BOOST_DESCRIBE_STRUCT(KeyCardRow, (), (level, group, held, isUsed, used, buyable, redeemable))

/// The My Keys tab: a card for each level, with Buy or Redeem where the level allows it.
class MyKeyPurchase : public core::Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the scene")

    UI_LIST(KeyCardRow, cards)
    UI_CONTROL(ui::Control, level22)
    UI_PROPERTY(int, availbleKey, 0)
    UI_PROPERTY(int, utilizedKey, 0)

public:
    MyKeyPurchase(const core::Context& context, BuyKey& buyKey, ExitKey& exitKey);

    void KeyListRequest();
    /// The card's one action.
    Q_INVOKABLE void act(int index);

private:
    void onShow() override;

    void showKeys(std::vector<KeyListResponseData> keys);
    void confirmRedeem(const KeyListResponseData& key);

    BuyKey& buyKey_Panel;
    ExitKey& exitKey_Panel;
    core::PoupPanel exitConfirmPanel{this};
    std::vector<KeyListResponseData> _keys;
    scene::Task _request;
};

} // namespace lobby
