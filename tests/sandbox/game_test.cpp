#include "fixture.h"

using testing::SizeIs;

class GameTest : public SandboxTest {
protected:
    void SetUp() override
    {
        start();
        signIn();
    }

    const QJsonValue firstContest(int matchId) { return ask(path("contests/view", {matchId, 1}))[0]; }
};

TEST_F(GameTest, ChecksATeamWhenItIsSaved)
{
    const QJsonObject valid = teamRequest(nextMatch);
    const QStringList ids = valid["players"].toString().split(',');
    // A side's fifteen are five batsmen, two keepers, three all-rounders and five bowlers.
    const auto atPlaces = [](const QList<int>& places) {
        QStringList chosen;
        for (const int place : places)
            chosen += QString::number(nextMatch * 100 + place);
        return chosen.join(',');
    };
    const std::tuple<const char*, QJsonValue, const char*> faults[] = {
        {"players", ids.first(10).join(','), "11 different"},
        {"players", ids.first(10).join(',') + ',' + ids[0], "11 different"},
        {"players", ids.first(10).join(',') + ",3800", "not found"},
        {"players", "1,,x", "whole number"},
        {"players", atPlaces({0, 1, 2, 3, 5, 7, 10, 11, 15, 25, 26}), "only 7"},
        {"players", atPlaces({0, 1, 2, 7, 10, 11, 15, 16, 22, 25, 26}), "Wicket Keeper"},
        {"captain", valid["vicecaptain"], "Captain"},
        {"vicecaptain", 0, "Captain"},
        {"matchkey", "other", "match key"},
    };
    for (const auto& [key, value, words] : faults)
        EXPECT_THAT(post("teams/store", with(valid, key, value)), IsRefused(words));
    EXPECT_THAT(post("teams/kabaddi/store", valid), IsRefused("cricket"));

    auto pool = listOf(ask(path("matches/playerList", {nextMatch}))["Players"]);
    std::ranges::stable_sort(pool, std::greater(),
                             [](const QJsonValue& player) { return player["Credit"].toDouble(); });
    QMap<QString, int> room = {{"keeper", 1}, {"batsman", 4}, {"allrounder", 2},
                               {"bowler", 4}, {"teamA", 7},   {"teamB", 7}};
    QList<int> dearest;
    for (const QJsonValue& player : pool) {
        if (room[player["Team"].toString()] > 0 && room[player["Role"].toString()]-- > 0) {
            --room[player["Team"].toString()];
            dearest += player["ID"].toInt() % 100;
        }
    }
    EXPECT_THAT(post("teams/store", with(valid, "players", atPlaces(dearest))), IsRefused("100 credits"));
    EXPECT_THAT(listOf(ask(path("teams/index", {nextMatch}))), testing::IsEmpty());
}

TEST_F(GameTest, EditsATeamInPlaceUntilTheMatchStarts)
{
    const int team = saveTeam(nextMatch);
    const QJsonObject saved = teamRequest(nextMatch);
    const QJsonObject swapped = with(with(saved, "captain", saved["vicecaptain"]), "vicecaptain", saved["captain"]);
    act(path("teams/store", {team}), swapped);

    const auto teams = listOf(ask(path("teams/index", {nextMatch})));
    ASSERT_THAT(teams, SizeIs(1));
    EXPECT_EQ(teams[0]["Captain"]["id"], swapped["captain"]);
    double credits = teams[0]["RemainingCredit"].toDouble();
    for (const QJsonValue& player : listOf(ask(path("matches/playerList", {nextMatch, team}))["Players"]))
        credits += player["IsSelected"].toBool() ? player["Credit"].toDouble() : 0;
    EXPECT_EQ(credits, 100);

    advance(300);
    const char* const started = "Match has already started. You cannot join now.";
    EXPECT_THAT(post(path("teams/store", {team}), saved), IsRefused(started));
    EXPECT_THAT(join(nextMatch, team, 1), IsRefused(started));
}

TEST_F(GameTest, SwitchesTheTeamOfOneEntryOnly)
{
    const int entry = firstContest(laterMatch)["ContestUsers"][0]["jointeam_id"].toInt();
    const QString picker = path("teams/index", {laterMatch}) + "?team_id=" + QString::number(entry);
    const QJsonValue teams = ask(picker);
    EXPECT_EQ(teams[0]["IsSelected"], true);

    const QJsonObject request{{"id", teams[1]["ID"]}, {"ListmatchId", laterMatch}};
    act(path("contests/switch-team", {entry}), request);
    EXPECT_EQ(ask(picker)[1]["IsSelected"], true);
    EXPECT_EQ(ask(path("contests/view", {laterMatch, 1}))[1]["ContestUsers"][0]["Jointeam"]["ID"], teams[0]["ID"]);

    advance(3 * 3600);
    EXPECT_THAT(post(path("contests/switch-team", {entry}), request), IsRefused("already started"));
}

TEST_F(GameTest, ShowsTheOpponentWithTheLineUpsAndTheirTeamAtTheStart)
{
    EXPECT_EQ(firstContest(laterMatch)["Status"], 1);
    EXPECT_THAT(listOf(firstContest(laterMatch)["ContestUsers"]), SizeIs(1));

    advance(3 * 3600 - 600);
    const QJsonValue paired = firstContest(laterMatch);
    const int own = paired["ContestUsers"][0]["Jointeam"]["ID"].toInt();
    const int opponent = paired["ContestUsers"][1]["Jointeam"]["ID"].toInt();
    EXPECT_EQ(paired["Status"], 2);
    EXPECT_THAT(get(path("teams/index/show", {opponent})), IsRefused("once the match has started"));
    EXPECT_THAT(post("matches/live/compare", {{"JoinId", own}, {"OpJoinId", opponent}}),
                IsRefused("once the match has started"));

    advance(600);
    EXPECT_EQ(firstContest(laterMatch)["IsSwitchTeam"], false);
    EXPECT_THAT(listOf(ask(path("teams/index/show", {opponent}))["Players"]), SizeIs(11));
}

TEST_F(GameTest, PointsGrowAndEveryViewOfThemAgrees)
{
    for (const auto& [sport, live] : {std::pair{1, QString("matches/live/")}, {3, "matches/live/kabaddi/"}}) {
        const int match = ask(QString("matches/upcoming?sport=%1").arg(sport))["Matches"][0]["ID"].toInt();
        const int team = saveTeam(match);
        ASSERT_THAT(join(match, team, 1), Succeeds());
        const auto pointsAfter = [&](int seconds) {
            advance(seconds);
            return ask(path("teams/index", {match}))[0]["Points"].toDouble();
        };

        const double early = pointsAfter(330);
        EXPECT_EQ(ask(QString("matches/live?sport=%1").arg(sport))["Matches"][0]["ID"], match);
        EXPECT_GT(ask(path("matches/live/scores", {match}))["TeamA"][0]["Runs"].toInt(), 0);
        const double points = pointsAfter(3600);
        EXPECT_GT(points, early);

        double fromPlayers = 0;
        for (const QJsonValue& player : listOf(ask(path("teams/index/show", {team}))["Players"])) {
            const double factor = player["IsCaptain"].toBool() ? 2 : player["IsVicecaptain"].toBool() ? 1.5 : 1;
            const QJsonValue detail = ask(path(live + "player-info", {player["MatchplayerId"].toInt()}));
            fromPlayers += detail["PlayerDetail"]["Points"].toInt() * factor;
        }
        EXPECT_EQ(fromPlayers, points);
        EXPECT_EQ(ask(path("matches/live/my-teams", {match}))["Teams"][0]["points"], points);

        const QJsonValue opponent = firstContest(match)["ContestUsers"][1];
        const QJsonValue comparison =
            act(live + "compare", {{"JoinId", team}, {"OpJoinId", opponent["Jointeam"]["ID"]}});
        double lead = 0;
        for (const char* section : {"common_players", "different_players", "same_players_different_caps"}) {
            for (const QJsonValue& pair : listOf(comparison["Teams"][section]["Players"]))
                lead += pair[0]["points"].toDouble() - pair[1]["points"].toDouble();
        }
        EXPECT_EQ(lead, points - opponent["Points"].toDouble());
    }
}
