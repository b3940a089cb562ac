#pragma once

#include "core/records/envelope.h"

namespace lobby {

struct LadderResponce {
    int ID = 0;
    QString title = {};
    bool is_purchasable = false;
    bool is_force_exit = false;
    float force_exit_reward = 0;
    int purchase_amount = 0;
};
BOOST_DESCRIBE_STRUCT(LadderResponce, (),
                      (ID, title, is_purchasable, is_force_exit, force_exit_reward, purchase_amount))

struct ContestResponce {
    /// The opponents who are waiting.
    int ContestCount = 0;
    bool IsAvailable = false;
};
BOOST_DESCRIBE_STRUCT(ContestResponce, (), (ContestCount, IsAvailable))

struct LevelData {
    int LadderId = 0;
    int Quantity = 0;
    LadderResponce Ladder = {};
    ContestResponce Contest = {};
};
BOOST_DESCRIBE_STRUCT(LevelData, (), (LadderId, Quantity, Ladder, Contest))

struct LevelListResponseData {
    int TimeRemaining = 0;
    std::vector<LevelData> Levels = {};
};
BOOST_DESCRIBE_STRUCT(LevelListResponseData, (), (TimeRemaining, Levels))

using LevelListResponse = core::Envelope<LevelListResponseData>;

struct KeyViewResponceData {
    int ID = 0;
    int Quantity = 0;
    QString Title = {};
    bool IsPurchasable = false;
    int PurchaseAmount = 0;
};
BOOST_DESCRIBE_STRUCT(KeyViewResponceData, (), (ID, Quantity, Title, IsPurchasable, PurchaseAmount))

using KeyViewResponce = core::Envelope<std::vector<KeyViewResponceData>>;

struct JoinContestRequest {
    int JointeamId = 0;
    int LadderId = 0;
    int qty = 0;
    int ListmatchId = 0;
};
BOOST_DESCRIBE_STRUCT(JoinContestRequest, (), (JointeamId, LadderId, qty, ListmatchId))

using JoinContestResponse = core::Acknowledgement;

} // namespace lobby
