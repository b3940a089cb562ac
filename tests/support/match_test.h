#pragma once

#include "support/app_test.h"

/// The app on its way from the match list into cricket match 9, VRT against KSC, on a scripted server.
class MatchTest : public AppTest {
public:
    static constexpr auto upcoming = "matches/upcoming?sport=1";
    static constexpr auto levels = "users/ladders/9";

    /// A match record; `fields` is JSON text such as `"Status":2`.
    static QByteArray match(const QByteArray& fields)
    {
        return R"({"ID":9,"Matchkey":"m9","TeamOne":{"short_name":"VRT"},"TeamTwo":{"short_name":"KSC"},)" + fields
            + '}';
    }

    static QByteArray listOf(const QByteArrayList& matches)
    {
        return R"({"status":1,"data":{"Matches":[)" + matches.join(',') + R"(],"Roles":[
            {"short_name":"WK","min":1,"max":4},{"short_name":"BAT","min":3,"max":6},
            {"short_name":"AR","min":1,"max":4},{"short_name":"BOWL","min":3,"max":6},
            {"short_name":"TEAM","min":4,"max":7}]}})";
    }

    /// Level 1 with 200 keys, level 2 with three, level 3 locked and level 5 for sale.
    static QByteArray levelList()
    {
        return R"({"status":1,"data":{"TimeRemaining":600,"Levels":[
            {"LadderId":101,"Quantity":200,"Ladder":{"ID":1,"title":"Level 1","is_purchasable":true}},
            {"LadderId":102,"Quantity":3,"Ladder":{"ID":2,"title":"Level 2"}},
            {"LadderId":103,"Quantity":0,"Ladder":{"ID":3,"title":"Level 3"}},
            {"LadderId":105,"Quantity":0,"Ladder":{"ID":5,"title":"Level 5","is_purchasable":true,"purchase_amount":400}}]}})";
    }

    void openMatches(const QByteArrayList& matches)
    {
        openHome();
        listMatches(matches);
    }

    /// From Home.
    void listMatches(const QByteArrayList& matches)
    {
        tap("coontest");
        server.expectGet("matches/sport-types")
            .reply(R"({"status":1,"data":[{"sportId":1,"name":"Cricket"},{"SportId":3,"Name":"Kabaddi"}]})");
        server.expectGet(upcoming).reply(listOf(matches));
    }

    /// The first of the user's teams is team 70.
    void openContest(int teams)
    {
        openMatches({match(R"("Status":2,"TimeRemaining":600,"Playing11Status":1,"TeamId":70,"TotalTeams":)"
                           + QByteArray::number(teams))});
        tap("matchesListContainer/0");
        server.expectGet(levels).reply(levelList());
    }
};
