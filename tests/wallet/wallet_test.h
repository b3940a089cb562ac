/*
 * Starts each test on the Wallet tab with its first request already answered. Later requests for
 * the wallet need another call to the same helper.
 */
#pragma once

#include "support/app_test.h"

/// The app on its Wallet tab.
class WalletTest : public AppTest {
protected:
    void SetUp() override
    {
        openHome();
        tap("HomeBottomBar/wallet");
        answerWallet();
    }

    // Both arguments are pasted into the JSON unquoted, so they must be valid JSON values.
    void answerWallet(const QByteArray& winning = "0.1", const QByteArray& verified = "true")
    {
        server.expectGet("users/my-wallet")
            .reply(R"({"status":1,"data":{"IsVerified":)" + verified
                   + R"(,"UserWallet":{"balance":100,"bonus":25.5,"winning":)" + winning + "}}}");
    }

    /// The popup's text, after closing it.
    QString dismissPopup()
    {
        // The text has to be read before the tap closes the popup.
        QString text = popupText();
        tap("PopUpManager/Button_Close");
        return text;
    }

    static constexpr auto refused = R"({"status":0,"message":"Not today."})";
};
