#include "desktop_test.h"
#include "socket_server.h"

#include <QCryptographicHash>

using Account = std::optional<device::GoogleAccount>;

class GoogleSignInTest : public DesktopTest {
protected:
    GoogleSignInTest()
    {
        options.googleClientId = "client";
        options.googleAuthorizeUrl = provider.url("authorize");
        options.googleTokenUrl = provider.url("token");
        options.googleUserInfoUrl = provider.url("userinfo");
    }

    QString asked(const QString& name) const
    {
        return QUrlQuery(providerPage).queryItemValue(name, QUrl::FullyDecoded);
    }

    /// What the browser does when the provider sends it back. False when nothing listens there.
    bool returnWith(const QString& query)
    {
        Answer<device::HttpReply> page;
        return page.await(device().http.send({.url = asked("redirect_uri") + '?' + query}, page.callback()))
            .connected();
    }

    Account signIn(const QString& query)
    {
        std::optional<Account> account;
        const Hold hold = device().google.signIn([&](const Account& given) { account = given; });
        providerPage = nextOpened();
        EXPECT_TRUE(returnWith(query + "&state=" + asked("state")));
        EXPECT_TRUE(eventually([&] { return account.has_value(); }));
        return account.value_or(std::nullopt);
    }

    SocketServer provider;
    /// The provider's page that the sign-in opened last.
    QUrl providerPage;
    const QByteArray granted = SocketServer::reply(200, R"({"access_token":"access"})");
};

TEST_F(GoogleSignInTest, ProvesTheChallengeAndDeliversTheAccount)
{
    provider.answerWith(
        {granted, SocketServer::reply(200, R"({"email":"a@example.com","name":"Asha","picture":"https://p/a"})")});

    const Account account = signIn("code=4%2Fa%2Bb");

    ASSERT_TRUE(account);
    EXPECT_EQ(account->email + ' ' + account->name + ' ' + account->picture, "a@example.com Asha https://p/a");
    ASSERT_EQ(provider.requests.size(), 2);
    const QUrlQuery form(provider.requests[0].body);
    EXPECT_EQ(form.queryItemValue("code", QUrl::FullyDecoded), "4/a+b");
    EXPECT_EQ(form.queryItemValue("redirect_uri", QUrl::FullyDecoded), asked("redirect_uri"));
    EXPECT_EQ(QUrl(asked("redirect_uri")).host(), "127.0.0.1");
    EXPECT_EQ(asked("code_challenge_method"), "S256");
    EXPECT_EQ(asked("code_challenge"),
              QCryptographicHash::hash(form.queryItemValue("code_verifier").toUtf8(), QCryptographicHash::Sha256)
                  .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
    EXPECT_EQ(provider.requests[1].headers["authorization"], "Bearer access");
}

TEST_F(GoogleSignInTest, IgnoresAForeignStateAndStopsListeningWhenAbandoned)
{
    Answer<Account> answer;
    device().google.signIn(answer.callback()).release();
    providerPage = nextOpened();
    const QString earlierState = asked("state");
    EXPECT_FALSE(returnWith("code=late&state=" + earlierState));

    const Hold hold = device().google.signIn(answer.callback());
    providerPage = nextOpened();
    EXPECT_TRUE(returnWith("code=planted&state=" + earlierState));
    EXPECT_TRUE(returnWith("code=planted"));
    QTcpSocket outsider;
    outsider.connectToHost("127.0.0.2", QUrl(asked("redirect_uri")).port());
    EXPECT_FALSE(outsider.waitForConnected()) << "listens on more than one address";
    settle();
    EXPECT_TRUE(provider.requests.isEmpty());
    EXPECT_FALSE(answer.given());
}

TEST_F(GoogleSignInTest, EndsWithoutAnAccountWhenAnyStepFails)
{
    EXPECT_FALSE(signIn("error=access_denied"));

    const QByteArrayList scripts[] = {
        {SocketServer::reply(400, R"({"error":"invalid_grant"})")},
        {granted, SocketServer::reply(200, "<html>")},
        {granted, SocketServer::reply(200, R"({"email":"a@example.com","email_verified":false})")},
    };
    for (const QByteArrayList& script : scripts) {
        provider.answerWith(script);
        EXPECT_FALSE(signIn("code=good"));
    }

    options.googleClientId.clear();
    forgetOpened();
    restart();
    Answer<Account> answer;
    EXPECT_FALSE(answer.await(device().google.signIn(answer.callback())));
    settle();
    EXPECT_TRUE(opened().isEmpty());
}
