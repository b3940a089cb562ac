#pragma once

#include "core/records/envelope.h"
#include "core/state/enums.h"

namespace core {

struct Wallet {
    QString balance = {};
    QString winning = {};
    QString bonus = {};
};
BOOST_DESCRIBE_STRUCT(Wallet, (), (balance, winning, bonus))

/// The signed-in user, as a sign-in reply gives it and as it is stored.
struct PlayerData {
    int ID = 0;
    QString Email = {};
    QString mobile = {};
    QString password = {};
    QString token = {};
    QString Image = {};
    QString name = {};
    QString team_name = {};
    LogInMode logInMode = LogInMode::None;
    Wallet UserWallet = {};
    QString provider_id = {};
};
BOOST_DESCRIBE_STRUCT(PlayerData, (),
                      (ID, Email, mobile, password, token, Image, name, team_name, logInMode, UserWallet, provider_id))

struct StateResponse {
    QString state = {};
    QString code = {};
    int ID = 0;
    bool is_banned = false;
};
BOOST_DESCRIBE_STRUCT(StateResponse, (), (state, code, ID, is_banned))

struct StateNameResponseData {
    std::vector<StateResponse> States = {};
};
BOOST_DESCRIBE_STRUCT(StateNameResponseData, (), (States))

using StateNameResponse = Envelope<StateNameResponseData>;

struct ResendOtpResponceData {
    int user_id = 0;
};
BOOST_DESCRIBE_STRUCT(ResendOtpResponceData, (), (user_id))

using ResendOtpResponse = Envelope<ResendOtpResponceData>;

using ChangePasswordResponse = Acknowledgement;

/// A break that the user has imposed on themselves; `RemaningTime` is in seconds.
struct BreakTime {
    QString StartDate = {};
    QString EndDate = {};
    int RemaningTime = 0;
    bool OnBreak = false;
};
BOOST_DESCRIBE_STRUCT(BreakTime, (), (StartDate, EndDate, RemaningTime, OnBreak))

using BreakTimeResponce = Envelope<BreakTime>;

} // namespace core
