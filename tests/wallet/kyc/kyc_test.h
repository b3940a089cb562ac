/*
 * Gives the KYC tests a hub opened by way of the wallet tab, with its account requests answered
 * from JSON fragments. A test opens the hub once, then reloads it with further records.
 */
#pragma once

#include "app/main_scene.h"
#include "support/app_test.h"
#include "support/photos.h"

#include <QJsonDocument>
#include <QJsonObject>

/// The KYC hub against a scripted server.
class KycTest : public AppTest {
public:
    /// Members of the account record, to be joined.
    static inline const QByteArray emailVerified = R"("Email":{"Email":"asha@example.com","Status":true})";
    // Starts without a comma, so whatever is appended to it must bring its own.
    static inline const QByteArray contactsVerified =
        emailVerified + R"(,"Mobile":{"Number":9876543210,"Status":true})";

    void openHub(const QByteArray& account)
    {
        openHome();
        tap("HomeBottomBar/wallet");
        // The wallet tab's own requests are answered here, before the hub asks for the account.
        server.answerRest(R"({"status":1,"data":{}})");
        tap("Button_Verify");
        answerAccount(account);
    }

    void answerAccount(const QByteArray& account)
    {
        server.expectGet("users/account").reply(R"({"status":1,"data":{)" + account + "}}");
    }

    void reload(const QByteArray& account)
    {
        // Pulling the list down makes the hub request the account again.
        drag("verifications", {0, 300});
        answerAccount(account);
    }

    static QJsonObject bodyOf(const ScriptedServer::Exchange& exchange)
    {
        return QJsonDocument::fromJson(exchange.request().body).object();
    }
};
