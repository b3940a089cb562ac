#include "support/routes.h"

#include "support/gst_report.h"

std::vector<Route> routes()
{
    return {
        {"SignIn", {"GET app/version", "GET home/common", "POST auth/login"}, [](Journey& user) { user.openAsDemo(); }},
        {"Home",
         {"GET home/info", "GET home/banner", "GET users/list-leaderboard", "POST users/unsubscribe"},
         [](Journey& user) {
             user.keepWelcome = true;
             user.openAsDemo();
             user.tap("skipButton");
             user.tap("slides/0/m_dontShowButton");
         }},
        {"Keys",
         {"GET ladders/index", "GET coupon/key-list", "POST ladders/apply-coupon", "POST ladders/store",
          "POST contests/exit"},
         [](Journey& user) {
             user.openAsDemo();
             for (const char* step : {"mykeys", "cards/0/buy_Key", "coupons/0/m_buttonApplyCoupon", "Buy_Key",
                                      "cards/7/buy_Key", "accept_btn", "Exit_Key"})
                 user.tap(step);
         }},
        {"NewsAndLeaderboard",
         {"POST users/leaderboard", "GET users/notifications", "GET news/index", "GET news/read/#"},
         [](Journey& user) {
             user.openAsDemo();
             for (const char* step : {"m_leaderBoardButton", "m_backButton", "btn_notification",
                                      "btn_notification_back", "btn_News", "newsContener/0"})
                 user.tap(step);
         }},
        {"SignUp",
         {"POST auth/register", "POST auth/register/verify/#", "GET home/index", "POST users/save-user-info"},
         [](Journey& user) {
             user.launch();
             user.signUp("9811122233");
         }},
        {"Deposit",
         {"GET users/my-wallet", "GET users/add-cash", "POST payment/apply-coupon", "POST payment/cashfree/request"},
         [](Journey& user) {
             user.openAsDemo();
             user.tap("HomeBottomBar/wallet");
             user.tap("MyBalance/Button_AddCash");
             user.type("coupon_InputField", "TOPUP10");
             user.tap("Button_applyCode");
             user.tap("Button_AddCash");
         }},
        {"Withdrawal",
         {"GET payment/withdraw/info", "POST payment/withdraw"},
         [](Journey& user) {
             user.openAsDemo();
             user.tap("HomeBottomBar/wallet");
             user.tap("Button_Withdrawal");
             user.type("amount", "500");
             user.tap("Button_Withdraw");
         }},
        {"HistoriesAndInvoices",
         {"GET users/transactions", "GET users/key-history", "GET users/gst-report"},
         [](Journey& user) {
             user.openAsDemo();
             user.tap("HomeBottomBar/wallet");
             user.tap("btn_transactionHistory");
             user.tap("btn_back");
             user.tap("btn_keyHistory");
             user.tap("btn_filter");
             user.tap("apply_filter");
             user.tap("btn_back");
             openGstReport(user);
             user.tap("btn_todate");
             user.tap("DatePicker/ok");
             user.tap("btn_filter");
         }},
    };
}
