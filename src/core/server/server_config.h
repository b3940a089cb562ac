#pragma once

/// The paths of the two servers, and the preference keys that go with them.
namespace ServerConfig {

inline constexpr auto BASE_URL = "api/v1/";
inline constexpr auto SUPPORT_URL = "api/";

inline constexpr auto FCM_TOKEN = "fcm_token";
inline constexpr auto WebLinks = "WebLinks";
inline constexpr auto KEY_BREAKTIME = "BreakTime";

inline constexpr auto KEY_LOGIN_EMAIL = "auth/login";
inline constexpr auto KEY_LOGIN_MOBILE = "auth/login";
inline constexpr auto KEY_SIGNUP_MOBILE = "auth/register";
inline constexpr auto KEY_FORGOT_PASSWORD = "auth/forgot-password";
inline constexpr auto KEY_VERIFY_OTP = "auth/register/verify";
inline constexpr auto KEY_RESEND_OTP = "auth/resend-otp";
inline constexpr auto KEY_CHANGE_PASSWORD = "auth/update-password";
inline constexpr auto KEY_SOCIAL_LOGIN = "auth/register/social";
inline constexpr auto KEY_APPLE_LOGIN = "auth/register/apple";
inline constexpr auto KEY_QUORLEX_DATA = "users/consent";
inline constexpr auto KEY_SET_TEAM_NAME = "users/save-user-info";
inline constexpr auto KEY_STATE_NAME = "home/index";
inline constexpr auto KEY_HOME_REQUEST = "home/common";
inline constexpr auto KEY_APP_UPDATE = "app/version";
inline constexpr auto KEY_UPCOMMING_MATCH_LIST_REQUEST = "matches/upcoming";
inline constexpr auto KEY_LIVE_MATCH_LIST_REQUEST = "matches/live";
inline constexpr auto KEY_CPMPLETED_MATCH_LIST_REQUEST = "matches/completed";
inline constexpr auto SPORTS_TYPE_LIST_REQUEST = "matches/sport-types";
inline constexpr auto KEY_PLAYER_DETAIL_REQUEST = "player/info";
inline constexpr auto KEY_Player_LIST_REQUEST = "matches/playerList";
inline constexpr auto KEY_CREATE_TEAM = "teams/store";
inline constexpr auto KABADDI_KEY_CREATE_TEAM = "teams/kabaddi/store";
inline constexpr auto KEY_MYTEAM_REQUEST = "teams/index";
inline constexpr auto KEY_SWITCH_TEAM_REQUEST = "contests/switch-team";
inline constexpr auto KEY_HOME_INFO = "home/info";
inline constexpr auto BANNER_LIST_REQUEST = "home/banner";
inline constexpr auto DONT_SHOW_BANNER_REQUEST = "users/unsubscribe";
inline constexpr auto PLAYER_LEADERBOARD_LIST_REQUEST = "users/list-leaderboard";
inline constexpr auto PLAYER_LEADERBOARD_REQUEST = "users/leaderboard";
inline constexpr auto KEY_Level_LIST_REQUEST = "users/ladders";
inline constexpr auto KEY_KEY_VIEW = "ladders/view";
inline constexpr auto KEY_Join_CONTEST_REQUEST = "contests/store";
inline constexpr auto KEY_KEY_LIST_REQUEST = "ladders/index";
inline constexpr auto KEY_COUPON_LIST_REQUEST = "ladders/index";
inline constexpr auto KEY_USER_WALLET = "users/my-wallet";
inline constexpr auto COUPON_LIST_REQUEST = "coupon/key-list";
inline constexpr auto KEY_APPLY_COUPON_REQUEST = "ladders/apply-coupon";
inline constexpr auto KEY_KEY_BUY_REQUEST = "ladders/store";
inline constexpr auto KEY_KEY_EXIT_REQUEST = "contests/exit";
inline constexpr auto KEY_JOINED_CONTEST_LIST_REQUEST = "contests/index";
inline constexpr auto KEY_JOINED_CONTEST_DETAILW_REQUEST = "contests/view";
inline constexpr auto KEY_KEY_WIN_CONTEST_DETAILW_REQUEST = "contests/view/won";
inline constexpr auto KEY_COMPARE_TEAM_REQUEST = "matches/live/compare";
inline constexpr auto KEY_COMPARE_KABADDI_TEAM_REQUEST = "matches/live/kabaddi/compare";
inline constexpr auto KEY_LIVE_MATCH_SCORE = "matches/live/scores";
inline constexpr auto KEY_LIVE_MYTEAM_STATS_REQUEST = "matches/live/my-teams";
inline constexpr auto KEY_PLAYER_POINT_REQUEST = "matches/live/player-info";
inline constexpr auto KEY_KABADDI_PLAYER_POINT_REQUEST = "matches/live/kabaddi/player-info";
inline constexpr auto KEY_NEWS_SHOW = "news/index";
inline constexpr auto KEY_NEWS_READ = "news/read";
inline constexpr auto KEY_NOTIFICATION_SHOW = "users/notifications";
inline constexpr auto KEY_ADD_CASH_DETAILS = "users/add-cash";
inline constexpr auto KEY_APPLY_COUPON_CODE_REQUEST = "payment/apply-coupon";
inline constexpr auto KEY_ADD_CASH_REQUEST = "payment/cashfree/request";
inline constexpr auto KEY_WITHDRAWAL_DETAILS = "payment/withdraw/info";
inline constexpr auto KEY_WITHDRAWAL_REQUEST = "payment/withdraw";
inline constexpr auto KEY_TRANSACTION_HISTORY = "users/transactions";
inline constexpr auto KEY_FILTER_TRANSACTION_REQUEST = "users/transactions";
inline constexpr auto KEY_KEYDATA_HISTORY = "users/key-history";
inline constexpr auto KEY_BILL_REPORT = "users/gst-report";
inline constexpr auto KEY_VERIFY_ACCOUNT_REQUEST = "users/account";
inline constexpr auto KEY_DIGIPAN = "users/kyc/request/pan";
inline constexpr auto KEY_DIGILOCKET_URL_REQUEST = "users/kyc/request/id";
inline constexpr auto KEY_QUORLEX_KYC_REQUEST = "users/save/quorlex_status";
inline constexpr auto KEY_MOBILE_VERIFY = "users/verify/mobile/request";
inline constexpr auto KEY_EMAIL_VERIFY = "users/verify/email/request";
inline constexpr auto KEY_OTP_VERIFY = "users/verify/mobile/verify";
inline constexpr auto KEY_OTP_RESEND_VERIFY = "users/verify/mobile/resend";
inline constexpr auto KEY_PAN_VERIFY = "users/pan-card/store";
inline constexpr auto KEY_DOC_TYPE = "users/account/address/get-doc-types";
inline constexpr auto KEY_ADDHAR_VERIFY = "users/address/store";
inline constexpr auto KEY_BANK_VERIFY = "users/banks/store";
inline constexpr auto KEY_BREAK_TIME = "users/break/time";
inline constexpr auto KEY_TEAK_BREAK = "users/break/apply";
inline constexpr auto KEY_DEPOSIT_LIMIT = "users/deposit-limit/limit";
inline constexpr auto KEY_DEPOSIT_SET = "users/deposit-limit/apply";
inline constexpr auto KEY_ACCOUNT_DELETE = "users/account/delete";
inline constexpr auto KEY_REFER_EARN_DETAILS = "users/refer";
inline constexpr auto KEY_REFER_HISTORY = "users/referrals";
inline constexpr auto KEY_CONTECT_US_DETAILS = "home/contact-us";
inline constexpr auto KEY_TDS_REPORT = "users/tds-report";
inline constexpr auto KEY_USER_INFO = "users/profile";
inline constexpr auto KEY_UPDATE_PASSWORD = "users/change-password";

// On the support server.
inline constexpr auto KEY_ALLGENERATED_TICKETS = "all-generated-ticket";
inline constexpr auto KEY_ALLTICKET_MESSAGELIST = "all-ticket-messages-list";
inline constexpr auto KEY_SUPPORT_REQUEST_FORM = "support-ticket";
inline constexpr auto KEY_SUPPORTMESSAGE_TICKET = "support-ticket-messages";
inline constexpr auto KEY_DEPARTMENTLIST_TICKET = "get-department";

} // namespace ServerConfig
