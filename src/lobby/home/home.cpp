#include "lobby/home/home.h"

#include "core/server/api.h"
#include "core/state/game_manager.h"
#include "core/state/preference_keys.h"
#include "core/util/utils.h"
#include "lobby/home/road_geometry.h"
#include "lobby/home/road_picture.h"
#include "lobby/keys/buy_key.h"
#include "lobby/keys/exit_key.h"
#include "platform/ui/art_provider.h"

namespace lobby {
namespace {

constexpr auto music = device::Audio::Clip::HomeMusic;
constexpr int framesPerSecond = 60;

constexpr auto onecrore = "Congratulations on your progress! Keep striving and stay motivated. Conquer 22 levels to "
                          "achieve an incredible reward of 1 crore rupees. You're closer than you think—stay "
                          "determined and reach\u00A0for\u00A0the\u00A0stars!";
constexpr auto noKeyToRedeem = "You currently do not have a key to redeem. Please return when you have one available.";
constexpr auto uTurnText = "Lose a contest and the key you played is spent. Your other keys stay where they are, and "
                           "you can start again with a new one.";

int decorationFor(int graphicsMemoryMb)
{
    return graphicsMemoryMb >= 8190 ? 2 : graphicsMemoryMb >= 4096 ? 1 : 0;
}

void showCount(ui::Label& counter, int count)
{
    counter.text = QString::number(count);
    counter.visible = count > 0;
}

void copyLimits(const core::SettingResponce& settings, core::GameManager& game)
{
    game.max_team_per_Match = settings.max_team_per_match;
    game.max_team_per_contest = settings.max_team_per_contest;
    game.max_key_purchaseable_level_1 = settings.max_key_purchaseable_level_1;
    game.max_key_purchaseable_level_5 = settings.max_key_purchaseable_level_5;
    game.max_key_purchaseable_level_10 = settings.max_key_purchaseable_level_10;
    game.max_key_join = settings.max_key_join;
    game.player_playing_status = settings.player_playing_status;
    game.min_Deposit = settings.min_deposit_limit;
    game.max_Deposit = settings.max_deposit_limit;
    game.min_Withdrow = settings.min_withdraw_limit;
    game.max_Withdrow = settings.max_withdraw_limit;
}

} // namespace

void Home::prepare(const QString& family, const QString& iconFamily)
{
    // At the sizes at which the header, the ladder and its pills show them.
    ui::ArtProvider::prepare("trophy", {96, 24});
    for (const char* key : {"key-bronze", "key-silver", "key-gold"})
        ui::ArtProvider::prepare(key, 30);
    ui::ArtProvider::prepare("avatar-placeholder", 40);
    RoadPicture::prepare(family, iconFamily);
}

Home::Home(const core::Context& context, BuyKey& buyKey, ExitKey& exitKey)
    : Screen(context, core::Layer::Base)
    , tutorial(this)
    , buyKeyPanel(buyKey)
    , exitKeypanel(exitKey)
{
    road_bg = decorationFor(device().system.facts().graphicsMemoryMb);
    showLadder();
    bindTopBar();
    bindLadder();

    connect(&buyKey, &BuyKey::eventOnBuyKey, this, &Home::refresh);
    connect(&exitKey, &ExitKey::redeemed, this, &Home::GetDetails);
    connect(&exitKey, &ExitKey::closed, this, &Home::HomeAudioPLay);
    connect(&m_leaderBoardPanel, &LeaderBoard::closed, this, &Home::HomeAudioPLay);
    connect(&panel_News, &News::closed, this, &Home::HomeApi);
    connect(&panel_notification, &NotificationShow::closed, this, &Home::HomeApi);
    connect(&tutorial, &TutorialManager::ended, this, &Home::showBannersWhenFree);
    reloadsAfterWrites([this] { refresh(); });
}

void Home::HomeAudioPLay()
{
    applyMute();
    device().audio.play(music);
}

void Home::HomeAudioStop()
{
    applyMute();
    device().audio.stop(music);
}

void Home::GetDetails()
{
    _ladderRequest.end();
    _ladderRequest =
        start(api::get<HomeInfoResponse>(ServerConfig::KEY_HOME_INFO).silently().then([this](const auto& reply) {
            responseLocal = reply;
            showLadder();
        }));
}

void Home::HomeApi()
{
    _commonRequest.end();
    _commonRequest = start(api::get<core::HomeResponse>(ServerConfig::KEY_HOME_REQUEST).then([this](const auto& reply) {
        if (reply.data)
            showCommon(*reply.data);
    }));
}

void Home::GetLeaderBoardList()
{
    _leaderboardsRequest.end();
    _leaderboardsRequest = start(api::get<LeaderboardListResponse>(ServerConfig::PLAYER_LEADERBOARD_LIST_REQUEST)
                                     .then([this](const auto& reply) {
                                         _leaderboards = reply.leaderboard;
                                         m_leaderBoardButton.visible = !_leaderboards.empty();
                                     }));
}

void Home::UpdateProfile()
{
    User_Image.picture = game().user_Image;
}

void Home::ExternalBtnclick(int level)
{
    tellOfLevel(MessageToolTip::Level, level, QString("Level %1").arg(level), messageOfLevel(responseLocal, level));
}

void Home::PrizeToolTipShow(int level)
{
    tellOfLevel(MessageToolTip::LoseReward, level, "Lose & Get", levelIn(responseLocal, level).lose_reward_message);
}

void Home::WinnerPrizeToolTipShow(int level)
{
    tellOfLevel(MessageToolTip::WinReward, level, "Winning Reward", levelIn(responseLocal, level).won_reward_message);
}

void Home::touchBegan()
{
    if (message_tooltip.isAbout(MessageToolTip::WinReward))
        SwitchPanel();
}

void Home::onShow()
{
    HomeAudioPLay();
    core::Utils::instance->GetImageFromURLProfile(*this, preferences().text(PreferenceKeys::user_Image), User_Image);
    HomeApi();
    GetDetails();
    device().system.setTargetFrameRate(framesPerSecond);
    BannerListRequest();
    GetLeaderBoardList();
    tutorial.startIfDue();
}

void Home::onFocus(bool focused)
{
    if (focused && selectedScren == SelecetdScreen::Home)
        refresh();
}

void Home::bindTopBar()
{
    news_Count.hide();
    notifiction_Count.hide();
    m_leaderBoardButton.hide();

    btn_profile.onClick([this] {
        leave();
        emit profileRequested();
    });
    m_leaderBoardButton.onClick([this] {
        leave();
        m_leaderBoardPanel.Open(_leaderboards);
    });
    btn_News.onClick([this] {
        HomeAudioStop();
        panel_News.show();
    });
    btn_notification.onClick([this] {
        leave();
        panel_notification.show();
    });
    panel_notification.btn_notification_back.onClick([this] {
        HomeAudioPLay();
        server().PlayClick_Home();
        panel_notification.Close();
    });
    btn_online.onClick([this] { emit matchesRequested(); });
    btn_oneCrore.onClick([this] {
        server().PlayClick_Home();
        message_tooltip.tell(MessageToolTip::TopPrize, {}, "Message !", onecrore);
    });
}

void Home::bindLadder()
{
    SwitchPanel();
    btnexit_tootltip.onClick([this] { SwitchPanel(); });
    uTurnBtn.onClick([this] { toggleUTurn(); });
    Button_PlayNow.onClick([this] { emit playNowRequested(); });
    brounz_Key_Purchase.onClick([this] { buy(core::KeyGroup::Bronze); });
    silver_Key_Purchase.onClick([this] { buy(core::KeyGroup::Silver); });
    gold_Key_Purchase.onClick([this] { buy(core::KeyGroup::Gold); });
    exitBtn_l7.onClick([this] { redeem(8); });
    exitBtn_l12.onClick([this] { redeem(13); });

    exit_confirm_panel.titile.text = "Message";
    exit_confirm_panel.mesage.text = "Cash out your keys now? A key that you redeem leaves the ladder.";
    exit_confirm_panel.cancle_btn.onClick([this] {
        exit_confirm_panel.hide();
        GetDetails();
    });
    exit_confirm_panel.backKeyRuns([this] { exit_confirm_panel.hide(); });
}

void Home::applyMute()
{
    device().audio.setMuted(music, preferences().number(PreferenceKeys::Home_Sound_ON_OFF) == 1);
}

void Home::leave()
{
    HomeAudioStop();
    server().PlayClick_Home();
    SwitchPanel();
}

void Home::refresh()
{
    GetDetails();
    HomeApi();
}

void Home::showCommon(const core::HomeResponseData& common)
{
    showCount(news_Count, common.TotalNews);
    showCount(notifiction_Count, common.TotalNotification);
    if (common.Settings) {
        highestLevel = std::clamp(common.Settings->current_highest_level, 0, road::topLevel);
        copyLimits(*common.Settings, game());
    }
    game().SetWebLink(common.SidebarLinks);
}

void Home::showLadder()
{
    std::vector nodes = nodesOf(responseLocal);
    m_winnerTextList.assign(rewardLabelsOf(nodes, true));
    m_looseTextList.assign(rewardLabelsOf(nodes, false));
    level_keys.assign(std::move(nodes));
    keysAtLevel8 = levelIn(responseLocal, 8).quantity != 0;
    keysAtLevel13 = levelIn(responseLocal, 13).quantity != 0;
}

void Home::BannerListRequest()
{
    const auto hide = [this] {
        _waitingBanners.reset();
        m_bannerPanel.hide();
    };
    start(api::get<BannerListResponse>(ServerConfig::BANNER_LIST_REQUEST)
              .orElse([hide](const QString&) { hide(); })
              .then([this, hide](const auto& reply) {
                  if (!reply.data)
                      return hide();
                  _waitingBanners = *reply.data;
                  showBannersWhenFree();
              }));
}

void Home::showBannersWhenFree()
{
    if (_waitingBanners && !tutorial.isShown())
        m_bannerPanel.Open(*std::exchange(_waitingBanners, std::nullopt));
}

void Home::buy(core::KeyGroup group)
{
    if (const auto level = lastLevelWith(responseLocal, group, &HomeInfoKeysData::is_purchasable)) {
        leave();
        buyKeyPanel.ShowBuyPanel({.LadderId = level->ID, .purchase_amount = level->purchase_amount});
    }
}

void Home::redeem(int level)
{
    if (responseLocal.status == 0)
        return;
    SwitchPanel();
    HomeAudioStop();
    if (levelIn(responseLocal, level).quantity == 0) {
        return message_tooltip.tell(MessageToolTip::Redeem, road::centreOf(level),
                                    QString("Reedem Level %1").arg(level), noKeyToRedeem);
    }

    exit_confirm_panel.accept_btn.onClick([this, group = core::keyGroupOf(level)] {
        exit_confirm_panel.hide();
        if (const auto exit = lastLevelWith(responseLocal, group, &HomeInfoKeysData::is_force_exit)) {
            exitKeypanel.ShowExitPanel({exit->quantity, exit->ID, exit->force_exit_reward, exit->purchase_amount},
                                       int(group));
        }
    });
    exit_confirm_panel.show();
}

void Home::tellOfLevel(MessageToolTip::Subject subject, int level, const QString& title, const QString& message)
{
    if (responseLocal.status == 0)
        return;
    server().PlayClick_Home();
    message_tooltip.tell(subject, road::centreOf(level), title, message);
}

void Home::toggleUTurn()
{
    server().PlayClick_Home();
    if (message_tooltip.isAbout(MessageToolTip::UTurn))
        SwitchPanel();
    else
        message_tooltip.tell(MessageToolTip::UTurn, road::uTurn, "U-turn", uTurnText);
}

} // namespace lobby
