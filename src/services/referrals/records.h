#pragma once

#include "core/records/envelope.h"

namespace services {

struct Refer_EarnDetails {
    QString ReferCode = {};
    int ReferredBonus = 0;
    int FirstDepositBonus = 0;
    QString WhatsappLink = {};
};
BOOST_DESCRIBE_STRUCT(Refer_EarnDetails, (), (ReferCode, ReferredBonus, FirstDepositBonus, WhatsappLink))
using Refer_EarnDetailsResponce = core::Envelope<Refer_EarnDetails>;

struct UserDetail {
    QString Name = {};
    QString TeamName = {};
    int Level = 0;
    bool Deposit = false;
    bool KYC = false;
};
BOOST_DESCRIBE_STRUCT(UserDetail, (), (Name, TeamName, Level, Deposit, KYC))

struct UserReferral {
    int Total_Referral = 0;
    int Total_Deposit = 0;
    int KYC = 0;
    int Keys_Earned = 0;
    std::vector<UserDetail> User = {};
};
BOOST_DESCRIBE_STRUCT(UserReferral, (), (Total_Referral, Total_Deposit, KYC, Keys_Earned, User))
using UsersReferralsResponse = core::Envelope<UserReferral>;

} // namespace services
