#pragma once

#include "core/records/envelope.h"

/// A level of the ladder, as the key screens and the contest screens are told of it.
namespace lobby {

struct LadderResponce {
    int ID = 0;
    QString title = {};
    bool is_purchasable = false;
    bool is_force_exit = false;
    double force_exit_reward = 0;
    int purchase_amount = 0;
};
BOOST_DESCRIBE_STRUCT(LadderResponce, (),
                      (ID, title, is_purchasable, is_force_exit, force_exit_reward, purchase_amount))

struct ContestResponce {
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

struct KeyViewResponceData {
    int ID = 0;
    int Quantity = 0;
    QString Title = {};
    bool IsPurchasable = false;
    int PurchaseAmount = 0;
};
BOOST_DESCRIBE_STRUCT(KeyViewResponceData, (), (ID, Quantity, Title, IsPurchasable, PurchaseAmount))

} // namespace lobby
