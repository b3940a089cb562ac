#pragma once

#include "core/records/envelope.h"

namespace wallet {

struct BankInfo {
    QString BankName = {};
    QString AccountNumber = {};
    QString IfscCode = {};
};
BOOST_DESCRIBE_STRUCT(BankInfo, (), (BankName, AccountNumber, IfscCode))

struct WithdrawalData {
    int WithdrawalAmount = 0;
    int MinWithdrawAmount = 0;
    int MaxWithdrawAmount = 0;
    BankInfo Bank = {};
};
BOOST_DESCRIBE_STRUCT(WithdrawalData, (), (WithdrawalAmount, MinWithdrawAmount, MaxWithdrawAmount, Bank))
using WithdrawDetailsResponce = core::Envelope<WithdrawalData>;

struct WithdrawRequest {
    double amount = 0;
    int withdraw_type = 1;
};
BOOST_DESCRIBE_STRUCT(WithdrawRequest, (), (amount, withdraw_type))
using WithdrawResponce = core::Acknowledgement;

/// The amounts of the quick-add buttons. These hold until the server names its own.
struct CashOptions {
    int A = 100;
    int B = 200;
    int C = 500;
    int D = 1000;
};
BOOST_DESCRIBE_STRUCT(CashOptions, (), (A, B, C, D))

struct CashDetails {
    double Winning = 0;
    double Deposit = 0;
    wallet::CashOptions CashOptions = {};
};
BOOST_DESCRIBE_STRUCT(CashDetails, (), (Winning, Deposit, CashOptions))
using CashDetailsResponse = core::Envelope<CashDetails>;

struct ApplyCuponCodeRequest {
    double Amount = 0;
    QString Coupon = {};
};
BOOST_DESCRIBE_STRUCT(ApplyCuponCodeRequest, (), (Amount, Coupon))

struct AddCashRequest {
    QString order_amount = {};
    QString coupon_code = {};
    int DeviceType = 2;
};
BOOST_DESCRIBE_STRUCT(AddCashRequest, (), (order_amount, coupon_code, DeviceType))

struct CashFreeOrderResponseData {
    /// The gateway's payment page.
    QString WebHookUrl = {};
};
BOOST_DESCRIBE_STRUCT(CashFreeOrderResponseData, (), (WebHookUrl))
using CashFreeOrderResponse = core::Envelope<CashFreeOrderResponseData>;

} // namespace wallet
