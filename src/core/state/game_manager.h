#pragma once

#include "core/records/home.h"
#include "core/records/players.h"
#include "core/records/user.h"
#include "core/state/kept_token.h"
#include "platform/device/device.h"
#include "platform/scene/component.h"

#include <QImage>

#include <array>

namespace core {

/// The signed-in state: what screens hand to each other, the server's limits, and the stored account.
/// A logout replaces it with a fresh one.
class GameManager : public scene::Single<GameManager> {
public:
    explicit GameManager(device::Device& device);

    void SetToken(const QString& token);
    /// Empty when the stored token belongs to no signed-in state: one that a sign-out has begun to delete, or an
    /// earlier one that a sign-in has not yet replaced.
    QString GetToken() const;
    /// Deletes such a token from the key store. True when there was one.
    bool dropDisownedToken();
    /// Stores the record without its password and token.
    void SetPlayerData(PlayerData player);
    std::optional<PlayerData> GetPlayerData() const;
    void SetLoginMode(LogInMode mode);
    LogInMode GetLogInMode() const;
    void SetWebLink(const SidebarLinksResponce& links);
    std::optional<SidebarLinksResponce> GetWebLink() const;
    void SetBreakTime(const BreakTime& record);
    std::optional<BreakTime> GetBreakTime() const;

    /// Deletes every stored preference and the token.
    void deleteStoredState();

    /// Domains of throw-away mail services, in lower case.
    static const std::array<const char*, 93> Email_Verify;

    /// Set only by a password sign-in, a sign-up or a forgotten password of this run; the preference "UserId" always
    /// is.
    int user_ID = 0;
    QString user_Name;
    QString dob;
    QString state;
    QImage user_Image;
    OTP_Verify Verify_OTP = OTP_Verify::register_;

    // Verification.
    QString number_email;
    Verify Email_Mobile = Verify::mobile;
    KYCMobile selectedway = KYCMobile::none;
    KYCEmail selected_way = KYCEmail::none;
    VerifyAccountScreen verifyAccount = VerifyAccountScreen::myBalance;
    int DocType = 1;

    // The selected sport and match.
    int l_currentSportType = cricketId;
    int matche_ID = 0;
    QString matchkey;
    QString teamA_Name;
    QString teamB_Name;
    QString teamA_Logo;
    QString teamB_Logo;
    Matches MatchesStatus = Matches::Upcoming;
    bool Playing11Status = false;
    int myTeam_Count = 0;
    int Joined_Team_ID = 0;
    bool OncontestClick = false;
    bool gotoContestScreen = false;
    bool gotoMatchScreen = false;

    // The team being built. Kabaddi counts defenders in `WK_Count` and raiders in `Bat_Count`.
    int playerCount = 0;
    int playerCount_TeamA = 0;
    int playerCount_TeamB = 0;
    int WK_Count = 0;
    int Bat_Count = 0;
    int AR_Count = 0;
    int Bowl_Count = 0;
    float totalCredits = 100;
    int captain_ID = 0;
    int viceCaptain_ID = 0;
    std::vector<int> selectedPlayerID;
    std::vector<PlayerListResponseData> SelectdPlayer;
    Team selectedTeamPanel = Team::Create;
    CreateTeam createTeam = CreateTeam::JoinCreateTeam;
    bool isClone = false;
    bool isEdit_API_Call = false;
    bool ClearData = false;
    float Time_Remaning = 0;

    // Previews and points.
    float TeamPoints = 0;
    int Team_Number = 1;
    int Priview_Panels = 0;
    int PlayerScore_Panels = 0;
    int Player_ID = 0;

    // Contests, keys and money.
    int ladder_ID = 0;
    int Level_ID = 0;
    Switch_Join Contest_Team = Switch_Join::switch_Team;
    int Switch_Team_ID = 0;
    KeyBuy key_selectedPanel = KeyBuy::none;
    addcash add_selectedPanel = addcash::none;

    // These hold until `home/common` brings the server's.
    int max_key_join = 100;
    int max_key_purchaseable_level_1 = 99;
    int max_key_purchaseable_level_5 = 99;
    int max_key_purchaseable_level_10 = 99;
    int max_key_purchaseable = 99;
    int max_team_per_contest = 30;
    int max_team_per_Match = 30;
    int min_Deposit = 10;
    int max_Deposit = 99999;
    int min_Withdrow = 10;
    int max_Withdrow = 99999;
    int player_playing_status = 0;

    // Role limits come with a match list, and refuse every pick until then.
    int min_WicketKeeper = 0;
    int max_WK = 0;
    int min_Batsman = 0;
    int max_Batsman = 0;
    int min_Bowler = 0;
    int max_Bowler = 0;
    int min_AllRounder = 0;
    int max_AllRounder = 0;
    int min_DEF = 0;
    int max_DEF = 0;
    int min_RAD = 0;
    int max_RAD = 0;
    int min_K_AR = 0;
    int max_K_AR = 0;
    int min_TeamPlayer = 0;
    int max_TeamPlayer = 0;

    bool isPopupActive = false;

private:
    device::Device& _device;
    KeptToken _token;
    Hold _crashHooks;
};

} // namespace core
