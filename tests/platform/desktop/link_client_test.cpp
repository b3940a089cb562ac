#include "desktop_test.h"
#include "socket_server.h"

#include <QJsonDocument>

using device::LinkContent;
using device::LinkProperties;

class LinkTest : public DesktopTest {
protected:
    LinkTest() { options.linkBase = service.url("links/"); }

    auto create(const LinkContent& content = {}, const LinkProperties& properties = {})
    {
        Answer<QString, QString> answer;
        return answer.await(device().links.createShortLink(content, properties, answer.callback()));
    }

    Hold listen()
    {
        return device().links.listen([this](const auto& content, const auto& properties, const QString& error) {
            heard << (error.isEmpty() ? content.canonicalIdentifier + ' ' + content.metadata["referrer_id"] + ' '
                              + properties.controlParameters["$campaign_id"]
                                      : "failed");
        });
    }

    SocketServer service;
    QStringList heard;
    const QByteArray invitation = R"({"canonical_identifier":"referral/content/AB12","title":"Refer and Earn",
        "description":"Hello","content_index_mode":1,"metadata":{"referrer_id":"AB12"},"tags":["referral"],
        "feature":"invite","channel":"app","stage":"2","control_params":{"$campaign_id":"spring"}})";
};

TEST_F(LinkTest, CreatesAShortLinkOrSaysWhyNot)
{
    service.answerWith(
        {SocketServer::reply(200, R"({"url":"https://example.com/links/x1"})"), SocketServer::reply(200, "<html>")});

    EXPECT_THAT(create({"referral/content/AB12", "Refer and Earn", "Hello", 1, {{"referrer_id", "AB12"}}},
                       {{"referral"}, "invite", "app", "2", {{"$campaign_id", "spring"}}}),
                testing::FieldsAre("https://example.com/links/x1", ""));
    EXPECT_EQ(QJsonDocument::fromJson(service.requests.at(0).body).toJson(),
              QJsonDocument::fromJson(invitation).toJson());

    EXPECT_EQ(service.requests.at(0).target, "/links");

    const auto failure = testing::FieldsAre("", testing::Ne(""));
    EXPECT_THAT(create(), failure);
    options.linkBase.clear();
    restart();
    EXPECT_THAT(create(), failure);
}

TEST_F(LinkTest, TellsOfTheLaunchLinkOnceAndOfEachLaterOne)
{
    options.launchLink = "fantasyvornik://open?link=x1";
    service.answerWith({SocketServer::reply(200, invitation), SocketServer::reply(404, R"({"message":"no"})")});

    Hold listening = listen();
    ASSERT_TRUE(eventually([&] { return !heard.isEmpty(); }));
    listening.release();
    desktop::handToRunningApp(options.dataFolder, "fantasyvornik://open?link=x2");
    settle();
    EXPECT_EQ(heard, QStringList{"referral/content/AB12 AB12 spring"});

    listening = listen();
    ASSERT_TRUE(eventually([&] { return heard.size() == 2; }));
    EXPECT_EQ(heard.last(), "failed");
    ASSERT_EQ(service.requests.size(), 2);
    EXPECT_EQ(service.requests[0].target + ' ' + service.requests[1].target,
              "/links/x1/parameters /links/x2/parameters");
}

TEST_F(LinkTest, ALinkCannotChooseWhatIsRequested)
{
    const Hold listening = listen();
    for (const QString id : {"..", "../admin", "%2e%2e%2fadmin", "a%3Fb", "a%0A", ""})
        desktop::handToRunningApp(options.dataFolder, "fantasyvornik://open?link=" + id);
    for (const char* foreign : {"fantasyvornik://event?link=x1", "https://open?link=x1"})
        desktop::handToRunningApp(options.dataFolder, foreign);
    settle();

    EXPECT_TRUE(service.requests.isEmpty());
    EXPECT_TRUE(heard.isEmpty());
}
