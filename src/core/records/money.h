#pragma once

#include "core/records/envelope.h"

namespace core {

struct UserWalletResponce {
    int ID = 0;
    double balance = 0;
    double winning = 0;
    double bonus = 0;
};
BOOST_DESCRIBE_STRUCT(UserWalletResponce, (), (ID, balance, winning, bonus))

struct MyWalletResponceData {
    QString Name = {};
    int ID = 0;
    bool IsVerified = false;
    UserWalletResponce UserWallet = {};
};
BOOST_DESCRIBE_STRUCT(MyWalletResponceData, (), (Name, ID, IsVerified, UserWallet))

using MyWalletResponce = Envelope<MyWalletResponceData>;

struct ApplyCuponCode {
    QString Coupon = {};
    QString Benefit = {};
};
BOOST_DESCRIBE_STRUCT(ApplyCuponCode, (), (Coupon, Benefit))

using ApplyCuponCodeResponse = Envelope<ApplyCuponCode>;

using Buy_KeyResponse = Acknowledgement;

} // namespace core
