/*
 * Sends malformed, out-of-range and foreign input and checks that each request is refused for the
 * expected reason. The first test runs a table of requests between two snapshots of the user's
 * data, which must come out equal. The second collects ids as the demo user, switches the token to
 * the newcomer and tries those ids there. Refusals are matched by a part of their message, so
 * rewording a message in the program can fail a row here.
 */
#include "fixture.h"

class BadInputTest : public SandboxTest {
protected:
    // The words are looked up in the reply's message with their case respected.
    struct Case {
        QString path;
        /// None for a GET.
        QByteArray body;
        const char* words;
    };

    void expectRefusals(const QList<Case>& cases)
    {
        // Null and empty bodies differ here. A body given as {} is null and makes a GET, while ""
        // is empty but not null and makes a POST without content, as in the first row of the
        // table.
        for (const auto& [path, body, words] : cases)
            EXPECT_THAT(send(body.isNull() ? "GET" : "POST", path, body), IsRefused(words))
                << path.toStdString() << ' ' << body.constData();
    }

    // Gathers wallet, keys, profile, deposit limits and tickets through ask(), so a failing
    // request is reported here too. The comparison covers whole replies, which therefore must not
    // contain anything that changes between two calls.
    QList<QJsonValue> state()
    {
        return {ask("users/my-wallet"), ask("ladders/index"), ask("users/profile"), ask("users/deposit-limit/limit"),
                ask("/api/all-generated-ticket")};
    }
};

TEST_F(BadInputTest, IsRefusedWithAReasonAndChangesNothing)
{
    signIn();
    const QList<QJsonValue> before = state();
    // The rows share one session and run in order. Several sit right at a limit: 100 is one above
    // the maximum of 99, 16 days one above 15, and 4294967297 is 2^32 + 1, which would pass for a
    // quantity of 1 if it were cut to 32 bits.
    expectRefusals({
        {"ladders/store", "", "JSON object"},
        {"ladders/store", "[1]", "JSON object"},
        {"ladders/store", R"({"ladder_id":1,"quantity":)", "JSON object"},
        {"ladders/store", R"({"ladder_id":1})", "\"quantity\" is required"},
        {"ladders/store", R"({"ladder_id":1,"quantity":1,"Coupon":""})", "\"Coupon\" is not known"},
        {"ladders/store", R"({"ladder_id":1,"quantity":1,"coupon":null})", "a text"},
        {"ladders/store", R"({"ladder_id":1,"quantity":"1"})", "whole number"},
        {"ladders/store", R"({"ladder_id":1,"quantity":1.5})", "whole number"},
        {"ladders/store", R"({"ladder_id":1,"quantity":4294967297})", "whole number"},
        {"ladders/store", R"({"ladder_id":1,"quantity":-1})", "Quantity"},
        {"ladders/store", R"({"ladder_id":1,"quantity":100})", "maximum of 99"},
        {"ladders/store", R"({"ladder_id":2,"quantity":1})", "cannot be bought"},
        {"ladders/store", R"({"ladder_id":23,"quantity":1})", "Level not found"},
        {"ladders/store", R"({"ladder_id":1,"quantity":1,"coupon":"GOLD5"})", "cannot be used here"},
        {"ladders/store", R"({"ladder_id":1,"quantity":1,"coupon":"BULK25"})", "at least"},
        {"contests/exit", R"({"ladder_id":1,"quantity":1})", "cannot be redeemed"},
        {"contests/exit", R"({"ladder_id":8,"quantity":2147483647})", "sufficient keys"},
        {"contests/exit", R"({"ladder_id":8,"quantity":-2147483648})", "Quantity"},
        {"payment/withdraw", R"({"amount":-500})", "between"},
        {"payment/withdraw", R"({"amount":1e300})", "smaller"},
        {"payment/cashfree/request", R"({"order_amount":"1e3"})", "whole number"},
        {"payment/cashfree/request", R"({"order_amount":"9"})", "between"},
        {"users/break/apply", R"({"Days":16})", "1 to 15"},
        {"users/deposit-limit/apply", R"({"Limit1Day":500,"Limit7Day":0,"Limit30Day":100})", "lower"},
        {"users/profile", R"({"Name":"X","Dob":"1990-01-01","Gender":1,"City":"Y","Pincode":411001,"Image":"x"})",
         "picture"},
        {"/api/support-ticket",
         R"({"department_id":"1","description":"X","attachment":"data:image/png;base64,PHN2Zy8+"})", "format"},
        {"auth/login", R"({"email":"' OR 1=1 --","password":"Demo@1234"})", "Incorrect"},
        {"matches/playerList/999", {}, "Match not found"},
        {"matches/playerList/abc", {}, "whole number"},
        {"matches/upcoming?sport=2", {}, "Sport not found"},
        {"matches/live/player-info/3599", {}, "Player not found"},
        {"player/info/199", {}, "Player not found"},
        {"news/read/0", {}, "not found"},
        {"users/transactions?page=0", {}, "from 1"},
        {"users/transactions?from_date=2026-01-01", {}, "dd-MM-yyyy"},
    });
    // Catches a request that was refused but had already changed something.
    EXPECT_EQ(state(), before);
}

TEST_F(BadInputTest, AnotherUsersIdsLeadNowhere)
{
    signIn();
    // These ids come from the demo user's own entry, team and invoice, so they do exist; only the
    // asker will be wrong.
    const QJsonValue entry = ask(path("contests/view", {laterMatch, 1}))[0]["ContestUsers"][0];
    const int team = entry["Jointeam"]["ID"].toInt();
    const int contest = entry["contest_id"].toInt();
    const int liveTeam = ask(path("teams/index", {liveMatch}))[0]["ID"].toInt();
    const QString invoice = ask("users/gst-report")[0]["DownloadLink"].toString();

    signIn(newcomerMobile);
    // The newcomer needs a valid team so that the mixed requests below fail for the foreign id
    // alone, such as switching someone else's contest to this team.
    const int ownTeam = saveTeam(laterMatch);
    // All the requests are sent before the first check. Joining nextMatch uses the newcomer's own
    // team, but one that was saved for laterMatch. A foreign id gets the same words as a missing
    // one.
    for (const Response& response : {
             get(path("teams/index/show", {liveTeam})),
             get(path("matches/playerList", {laterMatch, team})),
             get(path("matches/live/my-teams", {liveMatch, liveTeam})),
             get(path("teams/index", {laterMatch}) + "?team_id=" + QString::number(contest)),
             get("/api/all-ticket-messages-list?ticket_id=2"),
             join(laterMatch, team, 1),
             join(nextMatch, ownTeam, 1),
             post(path("teams/store", {team}), teamRequest(laterMatch)),
             post(path("contests/switch-team", {contest}), {{"id", ownTeam}, {"ListmatchId", laterMatch}}),
             post("matches/live/compare", {{"JoinId", liveTeam}, {"OpJoinId", liveTeam}}),
             post("/api/support-ticket-messages", {{"ticket_id", 2}, {"message", "Hello"}}),
             post("/api/support-ticket",
                  {{"department_id", "13"}, {"description", "X"}, {"contest_id", QString::number(contest)}}),
         })
        EXPECT_THAT(response, IsRefused("not found"));
    EXPECT_THAT(post("users/change-password", {{"user_id", 1}, {"old_password", password}}), IsRefused("your own"));
    // The same join with the right team and match gets as far as the key check, which shows that
    // the earlier refusals were about the ids.
    EXPECT_THAT(join(laterMatch, ownTeam, 1), IsRefused("sufficient keys"));
    // Documents are not wrapped in a JSON reply, so another user's invoice is a plain HTTP 404.
    EXPECT_EQ(get(invoice).httpStatus, 404);
}
