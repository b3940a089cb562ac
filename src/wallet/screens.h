#pragma once

#include "core/context.h"
#include "wallet/kyc/hub/verify_account.h"
#include "wallet/kyc/photo/my_cropper.h"

namespace wallet {

/// The screens of this feature that the main scene holds.
struct Screens {
    const core::Context& context;

    MyCropper cropper{context};
    MobileVefiction mobileVerify{context};
    EmailVerification emailVerify{context};
    Otp_Verify OTP_Verify_Panel{mobileVerify, emailVerify};
    VerifyAccount verifyAccountPanel{mobileVerify, emailVerify, OTP_Verify_Panel};
};

} // namespace wallet
