#pragma once

#include "core/records/home.h"
#include "core/widgets/poup_panel.h"
#include "lobby/home/banner_panel.h"
#include "lobby/home/ladder_rules.h"
#include "lobby/home/message_tool_tip.h"
#include "lobby/leaderboard/leader_board.h"
#include "lobby/news/news.h"
#include "lobby/news/notification_show.h"
#include "lobby/tutorial/tutorial_manager.h"

namespace lobby {

class BuyKey;
class ExitKey;

/// The ladder of 22 levels, which lies under every other screen of a signed-in user. It also fetches the server's
/// limits for the whole app, and plays the music.
class Home : public core::Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the scene")

    UI_CONTROL(ui::Image, User_Image)
    UI_CONTROL(ui::Button, btn_profile)
    UI_CONTROL(ui::Button, m_leaderBoardButton)
    UI_CONTROL(ui::Button, btn_News)
    UI_CONTROL(ui::Label, news_Count)
    UI_CONTROL(ui::Button, btn_notification)
    UI_CONTROL(ui::Label, notifiction_Count)
    UI_PROPERTY(int, highestLevel, 0)
    UI_CONTROL(ui::Button, btn_online)
    UI_CONTROL(ui::Button, btn_oneCrore)
    UI_CONTROL(ui::Button, Button_PlayNow)

    /// How much decoration the road gets, from 0 to 2.
    UI_PROPERTY(int, road_bg, 0)
    UI_LIST(LevelNodeRow, level_keys)
    UI_LIST(RewardLabelRow, m_winnerTextList)
    UI_LIST(RewardLabelRow, m_looseTextList)
    UI_CONTROL(ui::Button, brounz_Key_Purchase)
    UI_CONTROL(ui::Button, silver_Key_Purchase)
    UI_CONTROL(ui::Button, gold_Key_Purchase)
    UI_CONTROL(ui::Button, exitBtn_l7)
    UI_PROPERTY(bool, keysAtLevel8, false)
    UI_CONTROL(ui::Button, exitBtn_l12)
    UI_PROPERTY(bool, keysAtLevel13, false)
    UI_CONTROL(ui::Button, uTurnBtn)
    UI_CONTROL(lobby::MessageToolTip, message_tooltip)
    UI_CONTROL(ui::Button, btnexit_tootltip)
    UI_MEMBER(lobby::TutorialManager, tutorial)

public:
    Home(const core::Context& context, BuyKey& buyKey, ExitKey& exitKey);

    /// Starts drawing the art of Home's view on threads of the pool, to be taken by the Home that a sign-in opens:
    /// drawn on the GUI thread as the view was built, it took 1.6 ms of Home's first frame. The road's painters open
    /// its fonts, the theme's `family` and `iconFamily`.
    static void prepare(const QString& family, const QString& iconFamily);

    void HomeAudioPLay();
    void HomeAudioStop();
    /// Reloads the ladder.
    void GetDetails();
    /// Reloads the counters, the progress and the server's limits.
    void HomeApi();
    void GetLeaderBoardList();
    /// Shows the picture that `GameManager` now holds.
    void UpdateProfile();
    /// Closes the tooltip.
    void SwitchPanel() { message_tooltip.hide(); }

    /// Regaining the focus reloads Home only while this is `Home`; nothing sets it back once a history's filter has
    /// set it to `other`.
    enum class SelecetdScreen { Home, other };
    SelecetdScreen selectedScren = SelecetdScreen::Home;

    Q_INVOKABLE void ExternalBtnclick(int level);
    Q_INVOKABLE void PrizeToolTipShow(int level);
    Q_INVOKABLE void WinnerPrizeToolTipShow(int level);
    Q_INVOKABLE void touchBegan();

signals:
    void profileRequested();
    void matchesRequested();
    void playNowRequested();

private:
    void onShow() override;
    void onHide() override { HomeAudioStop(); }
    void onFocus(bool focused) override;

    void bindTopBar();
    void bindLadder();
    void applyMute();
    void leave();
    void refresh();

    void showCommon(const core::HomeResponseData& common);
    void showLadder();
    void BannerListRequest();
    void showBannersWhenFree();

    void buy(core::KeyGroup group);
    void redeem(int level);
    void tellOfLevel(MessageToolTip::Subject subject, int level, const QString& title, const QString& message);
    void toggleUTurn();

    BuyKey& buyKeyPanel;
    ExitKey& exitKeypanel;
    core::PoupPanel exit_confirm_panel{this};
    News panel_News{this};
    NotificationShow panel_notification{this};
    LeaderBoard m_leaderBoardPanel{this};
    BannerPanel m_bannerPanel{this};

    /// The last ladder; its status is 0 until one has arrived.
    HomeInfoResponse responseLocal;
    std::vector<LeaderboardListResponseData> _leaderboards;
    /// A banner list that waits for the tour to end; an empty one still shows the panel.
    std::optional<std::vector<BannerListResponseData>> _waitingBanners;
    // A newer request ends the last, so that a slow reply cannot bring old numbers back.
    scene::Task _ladderRequest;
    scene::Task _commonRequest;
    scene::Task _leaderboardsRequest;
};

} // namespace lobby
