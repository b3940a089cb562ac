/*
 * Checks that the data a new program starts with is rich and consistent enough to show every kind
 * of screen listed here. Each test begins signed in as the demo user and reads lists, follows
 * links, or marks things as read and expects the counts to follow. The expected numbers depend on
 * the seeded records, so a change to those can fail these tests.
 */
#include "fixture.h"

#include <QImage>
#include <QRegularExpression>

using testing::SizeIs;

class DemoTest : public SandboxTest {
protected:
    // Replaces the fixture's SetUp(), so it has to start the program itself before it can sign in.
    // The inherited TearDown() still stops it.
    void SetUp() override
    {
        start();
        signIn();
    }
};

TEST_F(DemoTest, HasASecondPageOfEveryPagedList)
{
    // The second value names the field that holds the rows, or is null where data is the array
    // itself. Page 3 at 4 per page needs at least 9 referrals.
    const std::pair<const char*, const char*> lists[] = {
        {"users/transactions?page=2", nullptr},
        {"users/key-history?page=2", nullptr},
        {"contests/view/35/1?page=2&per_page=10", nullptr},
        {"contests/view/36/1?page=2&per_page=10", nullptr},
        {"contests/view/won/34/1?page=2&per_page=10", nullptr},
        {"matches/completed?page=2&sport=1", "Matches"},
        {"matches/completed?page=2&sport=3", "Matches"},
        {"users/referrals?page=3&per_page=4", "User"},
    };
    for (const auto& [query, key] : lists)
        EXPECT_FALSE(listOf(key ? ask(query)[key] : ask(query)).isEmpty()) << query;

    EXPECT_GT(keysAt(8), 0);
    EXPECT_GT(keysAt(13), 0);
    expectBooksToBalance();
}

TEST_F(DemoTest, EachWinInTheKeyHistoryOpensItsContests)
{
    for (const QJsonValue& win : allPages("users/key-history?type=Win Key")) {
        // Uses get() rather than ask() because TotalRecord stands beside data, not inside it.
        const Response won = get(path("contests/view/won", {win["listmatch_id"].toInt(), win["ladder_id"].toInt()}));
        EXPECT_EQ(won["TotalRecord"], win["quantity"]);
    }
}

TEST_F(DemoTest, EveryAddressInItsRepliesLeadsToAPictureAPdfOrAMarkedPage)
{
    // The replies are joined as raw text, since the search below looks for addresses wherever they
    // occur and needs no valid JSON.
    QByteArray replies = post("users/leaderboard", {{"leaderboard_id", 1}}).body;
    for (const char* endpoint : {"home/common", "home/banner", "home/contact-us", "news/index", "users/notifications",
                                 "users/refer", "users/list-leaderboard", "users/gst-report?per_page=1",
                                 "users/tds-report?page = 1 & per_page = 10&FY 2024-2025", "matches/sport-types",
                                 "matches/upcoming?show_my_matches=1&sport=3", "player/info/100",
                                 "matches/live/my-teams/36", "/api/all-ticket-messages-list?ticket_id=1"}) {
        const Response response = get(endpoint);
        EXPECT_THAT(response, Succeeds()) << endpoint;
        replies += response.body;
    }

    // A set, so that an address repeated in several replies is fetched once.
    QSet<QString> addresses;
    for (const auto& match : QRegularExpression("http://[^\"]+").globalMatch(QString::fromUtf8(replies)))
        addresses += match.captured();
    // Without this, a search that finds no addresses would pass the loop below unnoticed.
    EXPECT_GT(addresses.size(), 50);
    for (const QString& address : addresses) {
        SCOPED_TRACE(address.toStdString());
        const Response response = get(address);
        EXPECT_EQ(response.httpStatus, 200);
        // The kind of content expected follows from the address. A picture must really decode, and
        // a PDF must have both its opening and its end marker, so a truncated one fails.
        if (address.endsWith(".png"))
            EXPECT_FALSE(QImage::fromData(response.body, "PNG").isNull());
        else if (address.contains("/documents/"))
            EXPECT_TRUE(response.body.startsWith("%PDF-") && response.body.trimmed().endsWith("%%EOF"));
        else
            EXPECT_TRUE(response.body.contains("SANDBOX"));
    }
}

TEST_F(DemoTest, RemembersWhatWasReadAndDismissed)
{
    const QJsonValue before = ask("home/common");
    // There must be something unread at first, or the zero below would prove nothing.
    EXPECT_GT(before["TotalNotification"].toInt(), 0);

    ask("news/read/1");
    // Reading the same item again must not count twice: TotalNews drops by 1, not 2.
    ask("news/read/1");
    ask("users/notifications");
    EXPECT_EQ(ask("home/common")["TotalNews"], before["TotalNews"].toInt() - 1);
    EXPECT_EQ(ask("home/common")["TotalNotification"], 0);

    for (const QJsonValue& banner : listOf(ask("home/banner")))
        act("users/unsubscribe", {{"PopupImageId", banner["Id"]}});
    // With all banners dismissed the reply still succeeds but has no data field at all, which is
    // different from an empty array.
    EXPECT_TRUE(ask("home/banner").isUndefined());
}

TEST_F(DemoTest, FilesATicketAboutAContestAndTakesRepliesWhileItIsOpen)
{
    const int contest = ask(path("contests/view", {liveMatch, 1}))[0]["ContestUsers"][0]["contest_id"].toInt();
    act("/api/support-ticket",
        {{"title", ""},
         {"subject", ""},
         {"description", "Wrong points"},
         {"department_id", "13"},
         {"attachment", photo},
         {"contest_id", QString::number(contest)}});
    // The ticket just filed is expected first among the open ones, while a new message is expected
    // last in its ticket.
    const QJsonValue ticket = ask("/api/all-generated-ticket?status=open")[0];
    EXPECT_EQ(ticket["description"], "Wrong points");
    EXPECT_EQ(get(ticket["attachment"].toString()).httpStatus, 200);

    const QJsonValue sent =
        act("/api/support-ticket-messages", {{"ticket_id", ticket["ticket_id"]}, {"message", "Any news?"}});
    EXPECT_EQ(
        listOf(ask(QString("/api/all-ticket-messages-list?ticket_id=%1").arg(ticket["ticket_id"].toInt()))).last(),
        sent);

    const QJsonValue closed = ask("/api/all-generated-ticket?status=closed")[0]["ticket_id"];
    EXPECT_THAT(post("/api/support-ticket-messages", {{"ticket_id", closed}, {"message", "Hello?"}}),
                IsRefused("closed"));
    // The query is left empty on purpose of no status; the three tickets include the one filed
    // above.
    EXPECT_THAT(listOf(ask("/api/all-generated-ticket?")), SizeIs(3));
}
