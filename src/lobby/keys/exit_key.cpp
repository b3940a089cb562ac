#include "lobby/keys/exit_key.h"

#include "core/records/money.h"
#include "core/server/api.h"
#include "core/state/constants.h"
#include "core/state/game_manager.h"
#include "core/util/formats.h"

namespace lobby {

ExitKey::ExitKey(const core::Context& context)
    : Screen(context, core::Layer::Dialog)
{
    key_InputField.accept(ui::InputField::Digits);
    key_InputField.onEdit([this] { CalculatAmount(); });
    inc_btn.onClick([this] { choose(qint64(chosen()) + 1); });
    dec_btn.onClick([this] { choose(chosen() - 1); });
    Exit_Key.onClick([this] { Exit(); });
    backRuns(btn_close, [this] { Close(); });
}

void ExitKey::ShowExitPanel(const HomeKey& key, int upDown)
{
    keyGroup = int(upDown == 1 ? core::KeyGroup::Silver : core::KeyGroup::Gold);
    game().ladder_ID = key.LadderId;
    open(key.LadderId, key.quantity, key.purchase_amount, key.force_exit_reward);
}

void ExitKey::Exit_KeyPanel(const KeyListResponseData& key)
{
    // On this panel the gold key starts at level 11.
    keyGroup = int(key.Ladder.ID == 10 ? core::KeyGroup::Silver : core::keyGroupOf(key.Ladder.ID));
    game().ladder_ID = key.LadderId;
    open(key.Ladder.ID, key.Quantity, key.Ladder.purchase_amount, key.Ladder.force_exit_reward);
}

void ExitKey::open(int level, int held, int price, double reward)
{
    quantity = held;
    value = reward;
    key_Name.text = QString("Level %1").arg(level);
    Key_Amount.text = QString::number(price);
    key_qty.text = QString::number(held);
    choose(1);
    show();
}

int ExitKey::chosen() const
{
    return core::numberIn(key_InputField.text());
}

void ExitKey::choose(qint64 keys)
{
    key_InputField.text = QString::number(std::max<qint64>(keys, 1));
    CalculatAmount();
}

void ExitKey::CalculatAmount()
{
    if (chosen() > quantity)
        key_InputField.text = QString::number(quantity);
    const bool empty = key_InputField.isEmpty();
    dec_btn.enabled = empty || chosen() > 1;
    inc_btn.enabled = chosen() < quantity;
    key_PurchaseAmount.text = core::shortest(std::round(value * (empty ? 1 : chosen()) * 100) / 100);
}

void ExitKey::Exit()
{
    if (chosen() <= 0)
        return redToast(Constants::MSG_KEY_EXIT_SCREEN_KEY);

    start(
        api::post<core::Buy_KeyResponse>(ServerConfig::KEY_KEY_EXIT_REQUEST, KeyBuyRequest{game().ladder_ID, chosen()})
            .holding(loading())
            .holding(Exit_Key)
            .then([this](const auto& reply) {
                greenToast(reply.message);
                hide();
                emit redeemed();
            }));
}

void ExitKey::Close()
{
    hide();
    emit closed();
}

} // namespace lobby
