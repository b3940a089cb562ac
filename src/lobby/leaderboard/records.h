#pragma once

#include "core/records/envelope.h"

namespace lobby {

struct LeaderboardListResponseData {
    int id = 0;
    QString name = {};
    QString prize_url = {};
};
BOOST_DESCRIBE_STRUCT(LeaderboardListResponseData, (), (id, name, prize_url))

struct LeaderboardListResponse {
    static constexpr bool anyCase = true;

    std::vector<LeaderboardListResponseData> leaderboard = {};
};
BOOST_DESCRIBE_STRUCT(LeaderboardListResponse, (), (leaderboard))

struct LeaderBaordIdRequest {
    int leaderboard_id = 0;
};
BOOST_DESCRIBE_STRUCT(LeaderBaordIdRequest, (), (leaderboard_id))

struct LeaderboardResponseData {
    int user_id = 0;
    QString team_name = {};
    QString image = {};
    /// The rank; 0 or less when there is none.
    int lineup = 0;
    int earn_points = 0;
};
BOOST_DESCRIBE_STRUCT(LeaderboardResponseData, (), (user_id, team_name, image, lineup, earn_points))

using LeaderboardResponse = core::AnyCaseEnvelope<std::vector<LeaderboardResponseData>>;

} // namespace lobby
