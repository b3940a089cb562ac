/*
 * Holds the rules of cricket and kabaddi as one fixed table, which line-ups, team checks and
 * scoring read. Others keep pointers and references into it, so it must neither change nor move
 * while the program runs.
 */
#include "game/sports.h"

#include "base/refusal.h"

namespace sandbox {

const QList<Sport>& sports()
{
    // Built on the first call and kept until exit. Picks::countOf compares roles by address, so a
    // copied Role would match no player. The squad sizes less one per role must give the number of
    // starters: 5 + 2 + 3 + 5 - 4 = 11 and 4 + 4 + 2 - 3 = 7.
    static const QList<Sport> all = {
        {
            .id = cricketId,
            .name = "Cricket",
            .series = "Monsoon T20 League",
            .teamSize = 11,
            .mostFromOneSide = 7,
            .cheapest = 14,
            .dearest = 21,
            // In batting order.
            .roles = {{"batsman", "BAT", "Batsman", "bat", 1, 6, 5},
                      {"keeper", "WK", "Wicket Keeper", "wk", 1, 4, 2},
                      {"allrounder", "AR", "All Rounder", "ar", 1, 4, 3},
                      {"bowler", "BOWL", "Bowler", "bowl", 1, 6, 5}},
            .scoring = {{Feat::Started, "In starting 11", 4},
                        {Feat::Run, "Runs", 1},
                        {Feat::Four, "Fours", 1},
                        {Feat::Six, "Sixes", 2},
                        {Feat::Wicket, "Wickets", 25},
                        {Feat::Catch, "Catches", 8}},
        },
        {
            .id = kabaddiId,
            .name = "Kabaddi",
            .series = "Red Earth Kabaddi Cup",
            .teamSize = 7,
            .mostFromOneSide = 5,
            .cheapest = 23,
            .dearest = 32,
            .roles = {{"defender", "DEF", "Defender", "defender", 1, 4, 4},
                      {"raider", "RAD", "Raider", "raider", 1, 3, 4},
                      {"allrounder", "AR", "All Rounder", "allrounder", 1, 2, 2}},
            .scoring = {{Feat::Started, "In starting 7", 4},
                        {Feat::Touch, "Raid touch points", 8},
                        {Feat::Bonus, "Raid bonus points", 2},
                        {Feat::Tackle, "Successful tackles", 20}},
        },
    };
    return all;
}

const Sport& sportWithId(int id)
{
    const auto sport = std::ranges::find(sports(), id, &Sport::id);
    require(sport != sports().end(), "Sport not found.");
    // The reference points into the static list, so callers may keep its address, as loadMatch
    // does.
    return *sport;
}

} // namespace sandbox
