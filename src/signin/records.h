#pragma once

#include "core/records/envelope.h"
#include "core/records/user.h"

namespace signin {

struct SigninEmailRequest {
    QString email = {};
    QString password = {};
    QString fcm_token = {};
    int device_type = 0;
};
BOOST_DESCRIBE_STRUCT(SigninEmailRequest, (), (email, password, fcm_token, device_type))

struct SignupMobileRequest {
    QString mobile = {};
    QString fcm_token = {};
    QString branch_install = {};
};
BOOST_DESCRIBE_STRUCT(SignupMobileRequest, (), (mobile, fcm_token, branch_install))

/// `Access` is the bearer token; `IsExistInQuorlex` says that the user has an account on the partner platform.
struct LoginResponseData {
    QString Access = {};
    bool IsExistInQuorlex = false;
    core::PlayerData User = {};
};
BOOST_DESCRIBE_STRUCT(LoginResponseData, (), (Access, IsExistInQuorlex, User))

using LoginResponse = core::Envelope<LoginResponseData>;

struct VerifyOtpRequest {
    QString otp = {};
};
BOOST_DESCRIBE_STRUCT(VerifyOtpRequest, (), (otp))

struct ForgotPasswordRequest {
    QString email = {};
};
BOOST_DESCRIBE_STRUCT(ForgotPasswordRequest, (), (email))

struct ForgotPasswordResponseData {
    int user_id = 0;
};
BOOST_DESCRIBE_STRUCT(ForgotPasswordResponseData, (), (user_id))

using ForgotPasswordResponse = core::Envelope<ForgotPasswordResponseData>;

struct ChangePasswordRequest {
    int user_id = 0;
    QString password = {};
    QString confirm_password = {};
};
BOOST_DESCRIBE_STRUCT(ChangePasswordRequest, (), (user_id, password, confirm_password))

struct SocialLoginRequest {
    QString email = {};
    QString name = {};
    QString fcm_token = {};
    QString provider_id = {};
    QString login_type = {};
    QString branch_install = {};
    int device_type = 0;
};
BOOST_DESCRIBE_STRUCT(SocialLoginRequest, (),
                      (email, name, fcm_token, provider_id, login_type, branch_install, device_type))

struct AppleLoginRequest {
    QString Id = {};
    QString FcmToken = {};
    QString device_id = {};
    QString device_type = {};
    QString device_model = {};
    QString email = {};
};
BOOST_DESCRIBE_STRUCT(AppleLoginRequest, (), (Id, FcmToken, device_id, device_type, device_model, email))

struct SetTeamNameRequest {
    QString name = {};
    QString email = {};
    QString dob = {};
    QString password = {};
    QString confirm_password = {};
    QString team_name = {};
    QString ReferCode = {};
    int state = 0;
};
BOOST_DESCRIBE_STRUCT(SetTeamNameRequest, (),
                      (name, email, dob, password, confirm_password, team_name, ReferCode, state))

struct SetTeamNameResponseData {
    QString team_name = {};
    QString refer_code = {};
    int state = 0;
    QString confirm_password = {};
};
BOOST_DESCRIBE_STRUCT(SetTeamNameResponseData, (), (team_name, refer_code, state, confirm_password))

using SetTeamNameResponse = core::Envelope<SetTeamNameResponseData>;

struct QuorlexRequest {
    QString status = {};
};
BOOST_DESCRIBE_STRUCT(QuorlexRequest, (), (status))

struct ConsentData {
    QString dob = {};
    QString state = {};
    QString username = {};
};
BOOST_DESCRIBE_STRUCT(ConsentData, (), (dob, state, username))

using ConsentResponse = core::Envelope<ConsentData>;

} // namespace signin
