#include "lobby/contests/confirmation_join_contest.h"

#include "core/server/api.h"
#include "core/state/constants.h"
#include "core/state/game_manager.h"
#include "core/util/formats.h"

namespace lobby {

ConfirmationJoinContest::ConfirmationJoinContest(Screen* parent)
    : Screen(parent, core::Layer::Dialog)
{
    key_Input.accept(ui::InputField::Digits);
    key_Input.onEdit([this] { setCount(count()); });
    inc_btn.onClick([this] { setCount(count() + 1); });
    decrease_btn.onClick([this] { setCount(count() - 1); });
    Button_Join.onClick([this] { JoinContest(); });
    Button_BuyKey.onClick([this] { buyKeys(); });
    backRuns(btn_close, [this] { hide(); });
}

void ConfirmationJoinContest::SetDetails(int level)
{
    // Until the reply, nothing of the level shown last may be read or staked.
    showLevel({.ID = level});
    total_Key.text = "–";
    level1key_req.text = "–";
    Button_Join.enabled = false;
    show();
    start(api::get<KeyViewResponce>(api::path(ServerConfig::KEY_KEY_VIEW, level))
              .needingData()
              .holding(loading())
              .then([this](const auto& reply) { showKeys(*reply.data); }));
}

void ConfirmationJoinContest::showLevel(const KeyViewResponceData& level)
{
    _level = level;
    keyGroup = int(core::keyGroupOf(level.ID));
    join_level.text = QString("Join Level %1").arg(level.ID);
    key_name.text = QString("Level %1 available Keys:").arg(level.ID);
    total_Key.text = QString::number(level.Quantity);
    Level_1_Key.visible = level.ID == 2;
    Button_BuyKey.visible = level.IsPurchasable;
    setCount(1);
}

/// The level being joined comes alone, or second after the level 1 keys.
void ConfirmationJoinContest::showKeys(const std::vector<KeyViewResponceData>& keys)
{
    if (keys.empty())
        return popup(Constants::MSG_UNEXPECTED_ERROR);
    const bool withLevelOne = keys.size() > 1;
    showLevel(keys[withLevelOne ? 1 : 0]);
    if (withLevelOne)
        level1key_req.text = QString::number(keys.front().Quantity);
    Button_Join.enabled = true;
}

int ConfirmationJoinContest::count() const
{
    return core::numberIn(key_Input.text());
}

void ConfirmationJoinContest::setCount(int wanted)
{
    const int allowed = std::max(0, std::min({std::max(wanted, 1), _level.Quantity, game().max_key_join}));
    key_Input.text = QString::number(allowed);
    decrease_btn.enabled = allowed > 1;
    inc_btn.enabled = allowed < _level.Quantity;
}

void ConfirmationJoinContest::JoinContest()
{
    // The count is 0 only when the limit or the keys held allow no more.
    const int keys = std::max(count(), 1);
    if (keys > game().max_key_join)
        return redToast(core::fill(Constants::MSG_JOIN_CONTEST_SCREEN_KEY_JOIN, game().max_key_join));
    if (keys > _level.Quantity)
        return whiteToast(Constants::MSG_JOIN_CONTEST_SCREEN_KEY_SUFFICIENT);

    const JoinContestRequest request{game().Joined_Team_ID, game().ladder_ID, keys, game().matche_ID};
    start(api::post<JoinContestResponse>(ServerConfig::KEY_Join_CONTEST_REQUEST, request)
              .holding(loading())
              .holding(Button_Join)
              .onBreak(breakTimeJoin.opener())
              .then([this](const auto& reply) {
                  greenToast(reply.message);
                  hide();
                  emit joined();
              }));
}

void ConfirmationJoinContest::buyKeys()
{
    hide();
    emit buyKeysAsked(_level);
}

} // namespace lobby
