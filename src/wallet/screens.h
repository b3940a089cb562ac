#pragma once

#include "core/context.h"
#include "wallet/cash/add_cash.h"
#include "wallet/cash/my_balance.h"
#include "wallet/cash/withdrawal.h"
#include "wallet/history/key_history.h"
#include "wallet/history/transaction_history.h"
#include "wallet/invoices/billing_controller.h"
#include "wallet/kyc/hub/verify_account.h"
#include "wallet/kyc/photo/my_cropper.h"

namespace wallet {

/// The screens of this feature that the main scene holds.
struct Screens {
    const core::Context& context;

    MyBalance myBalancePanel{context};
    Withdrawal withdrawalPanel{context};
    AddCash add_cash{context};
    TransactionHistory panel_transaction{context};
    KeyHistory panel_keyhistory{context};
    Billingcontroller gst_Panel{context};

    MyCropper cropper{context};
    MobileVefiction mobileVerify{context};
    EmailVerification emailVerify{context};
    Otp_Verify OTP_Verify_Panel{mobileVerify, emailVerify};
    VerifyAccount verifyAccountPanel{mobileVerify, emailVerify, OTP_Verify_Panel};
};

} // namespace wallet
