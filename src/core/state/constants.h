#pragma once

/// The validation and information texts that screens show word for word.
namespace Constants {

/// In megabytes.
inline constexpr int IMG_SIZE = 10;
inline constexpr auto MSG_IMAGE_SIZE = "Image size should be less than 10MB.";

inline constexpr auto LOGIN_MODE = "LoginMode";
inline constexpr auto MSG_CP_SCREEN_PASS = "Please enter a password.";
inline constexpr auto MSG_USER_DETAILS_SCREEN_PASS = MSG_CP_SCREEN_PASS;
inline constexpr auto MSG_CP_SCREEN_PASS_LENGTH = "Password should be at least 6 characters long.";
inline constexpr auto MSG_USER_DETAILS_SCREEN_PASS_LENGTH = MSG_CP_SCREEN_PASS_LENGTH;
inline constexpr auto MSG_CP_SCREEN_CONFIRM_PASS = "Please enter confirm password.";
inline constexpr auto MSG_USER_DETAILS_SCREEN_CONFIRM_PASS = MSG_CP_SCREEN_CONFIRM_PASS;
inline constexpr auto MSG_CP_SCREEN_CONFIRM_PASS_VALID = "Please enter a valid confirm password.";
inline constexpr auto MSG_USER_DETAILS_SCREEN_CONFIRM_PASS_VALID = MSG_CP_SCREEN_CONFIRM_PASS_VALID;
inline constexpr auto MSG_LOGIN_SCREEN_MOBILE_EMAIL = "Please enter your mobile number or email.";
inline constexpr auto MSG_FP_SCREEN_MOBILE_EMAIL = MSG_LOGIN_SCREEN_MOBILE_EMAIL;
inline constexpr auto MSG_LOGIN_SCREEN_MOBILE_VALID = "Please enter a valid mobile number.";
inline constexpr auto MSG_FP_SCREEN_MOBILE_VALID = MSG_LOGIN_SCREEN_MOBILE_VALID;
inline constexpr auto MSG_SIGNUP_SCREEN_MOBILE_VALID = MSG_LOGIN_SCREEN_MOBILE_VALID;
inline constexpr auto MSG_MOBILE_SCREEN_MOBILE_VALID = MSG_LOGIN_SCREEN_MOBILE_VALID;
inline constexpr auto MSG_ENTER_VALID_MOBILE = MSG_LOGIN_SCREEN_MOBILE_VALID;
inline constexpr auto MSG_LOGIN_SCREEN_MOBILE_LENGTH = "Please enter a 10-digit mobile number.";
inline constexpr auto MSG_FP_SCREEN_MOBILE_LENGTH = MSG_LOGIN_SCREEN_MOBILE_LENGTH;
inline constexpr auto MSG_SIGNUP_SCREEN_MOBILE_LENGTH = MSG_LOGIN_SCREEN_MOBILE_LENGTH;
inline constexpr auto MSG_MOBILE_SCREEN_MOBILE_LINGTH = MSG_LOGIN_SCREEN_MOBILE_LENGTH;
inline constexpr auto MSG_LOGIN_SCREEN_MOBILE_STARTWITH =
    "Mobile number should not start with 0-5. Please enter a valid mobile number.";
inline constexpr auto MSG_FP_SCREEN_MOBILE_STARTWITH = MSG_LOGIN_SCREEN_MOBILE_STARTWITH;
inline constexpr auto MSG_LOGIN_SCREEN_EMAIL_VALID = "Please enter a valid email address.";
inline constexpr auto MSG_EMAIL_SCREEN_EMAIL_VALID = MSG_LOGIN_SCREEN_EMAIL_VALID;
inline constexpr auto MSG_ENTER_VALID_MAIL = MSG_LOGIN_SCREEN_EMAIL_VALID;
inline constexpr auto MSG_SIGNUP_SCREEN_MOBILE = "Please enter your mobile number.";
inline constexpr auto MSG_MOBILE_SCREEN_MOBILE = MSG_SIGNUP_SCREEN_MOBILE;
inline constexpr auto MSG_SIGNUP_SCREEN_T_C = "Please accept the Terms & Conditions.";
inline constexpr auto MSG_OTP_SCREEN_OTP = "Please enter the OTP.";
inline constexpr auto MSG_OTP_SCREEN_OTP_VALID = "Please enter a valid OTP.";
inline constexpr auto MSG_USER_DETAILS_SCREEN_STATE = "* Please select your state";
inline constexpr auto MSG_USER_DETAILS_SCREEN_NAME = "Please enter your name.";
inline constexpr auto MSG_USER_DETAILS_SCREEN_TEAM_NAME = "Please enter your team name.";
inline constexpr auto MSG_USER_DETAILS_SCREEN_TEAM_NAME_LENGTH =
    "Team name should be between 3 and 15 characters long.";
inline constexpr auto MSG_USER_DETAILS_SCREEN_DOB = "Please enter your date of birth.";
inline constexpr auto MSG_KEY_BUY_SCREEN_KEY_VALID = "You can purchase a maximum of {0} keys at a time.";
inline constexpr auto MSG_KEY_BUY_SCREEN_KEY = "Quantity is required.";
inline constexpr auto MSG_KEY_EXIT_SCREEN_KEY = MSG_KEY_BUY_SCREEN_KEY;
inline constexpr auto MSG_CAPTION_SCREEN_CPTION = "Please choose a Captain.";
inline constexpr auto MSG_CAPTION_SCREEN_VICE_CPTION = "Please choose a Vice Captain.";
inline constexpr auto MSG_JOIN_CONTEST_SCREEN_KEY_JOIN = "You can join with a maximum of {0} keys at a time.";
inline constexpr auto MSG_JOIN_CONTEST_SCREEN_KEY_SUFFICIENT = "You don't have sufficient keys to join this contest.";
inline constexpr auto MSG_JOIN_CONTEST_SCREEN_LEVEL_UNLOCK = "You need to start playing to unlock this level.";
inline constexpr auto MSG_PLAYER_LIST_SCREEN_TEAM_MAX_PLAYER = "You can select only {0} players from a team.";
inline constexpr auto MSG_PLAYER_LIST_SCREEN_MAX_PLAYER = "You have selected the maximum number of players.";
inline constexpr auto MSG_PLAYER_LIST_SCREEN_MAX_WK = "You have selected the maximum number of Wicket Keepers.";
inline constexpr auto MSG_PLAYER_LIST_SCREEN_MAX_BAT = "You have selected the maximum number of Batsmen.";
inline constexpr auto MSG_PLAYER_LIST_SCREEN_MAX_BOWL = "You have selected the maximum number of Bowlers.";
inline constexpr auto MSG_PLAYER_LIST_SCREEN_MAX_AR = "You have selected the maximum number of All Rounders.";
inline constexpr auto MSG_PLAYER_LIST_SCREEN_MAX_K_AR = MSG_PLAYER_LIST_SCREEN_MAX_AR;
inline constexpr auto MSG_PLAYER_LIST_SCREEN_MAX_DEF = "You have selected the maximum number of Defender.";
inline constexpr auto MSG_PLAYER_LIST_SCREEN_MAX_RAD = "You have selected the maximum number of Raider.";
inline constexpr auto MSG_KABADDI_PLAYER_LIST_CREDIT_MSG = "Not enough credits to select this player";
inline constexpr auto MSG_ADDREES_SCREEN_FRONT_IMAGE = "Front side image uploaded successfully!";
inline constexpr auto MSG_ADDREES_SCREEN_BACK_IMAGE = "Back side image uploaded successfully!";
inline constexpr auto MSG_ADDREES_SCREEN_NAME = "Please enter the name on the address ID.";
inline constexpr auto MSG_ADDREES_SCREEN_DOC_NUM = "Please enter the document number.";
inline constexpr auto MSG_AADHAAR_ADDREES_SCREEN_DOC_NUM = "Please enter the valid number.";
inline constexpr auto MSG_ADDREES_SCREEN_FRONT_IMAGE_REQ = "Please upload the front side image.";
inline constexpr auto MSG_ADDREES_SCREEN_BACK_IMAGE_REQ = "Please upload the back side image.";
inline constexpr auto MSG_BANK_SCREEN_PASSBOOK_IMAGE = "Account documents uploaded successfully!";
inline constexpr auto MSG_BANK_SCREEN_NAME = "Please enter the bank account holder's name.";
inline constexpr auto MSG_BANK_SCREEN_AC_NUM = "Please enter the account number.";
inline constexpr auto MSG_BANK_SCREEN_IFSC = "Please enter the IFSC code.";
inline constexpr auto MSG_VALID_BANK_SCREEN_IFSC = "Please enter the correct IFSC code.";
inline constexpr auto MSG_BANK_SCREEN_BANK = "Please enter the bank name.";
inline constexpr auto MSG_BANK_SCREEN_PASSBOOK = "Please upload an image.";
inline constexpr auto MSG_PAN_SCREEN_IMAGE_UPLOAD = MSG_BANK_SCREEN_PASSBOOK;
inline constexpr auto MSG_EMAIL_SCREEN_EMAIL = "Please enter your email address.";
inline constexpr auto MSG_PAN_SCREEN_NAME = "Please enter the PAN card holder's name.";
inline constexpr auto MSG_PAN_SCREEN_DOB = "Please select your date of birth.";
inline constexpr auto MSG_EDIT_SCREEN_DOB = MSG_PAN_SCREEN_DOB;
inline constexpr auto MSG_PAN_SCREEN_NUM = "Please enter the PAN card number.";
inline constexpr auto MSG_PAN_VALID_SCREEN_NUM = "Please enter the valid PAN card number.";
inline constexpr auto MSG_VERIFY_SCREEN_IMAGE_UPLOAD = "You need to verify your address and PAN card first.";
inline constexpr auto MSG_ADDCASH_SCREEN_AMOUNT = "Amount is required.";
inline constexpr auto MSG_ADDCASH_COUPON_CODE = "Coupon Code is required.";
inline constexpr auto MSG_WITHDROW_SCREEN_AMOUNT = "Please enter the withdrawal amount.";
inline constexpr auto MSG_IMAGE_FORMAT = "Please select a valid image format.";
inline constexpr auto MSG_EDIT_SCREEN_USERNAME = "Please enter user name.";
inline constexpr auto MSG_EDIT_SCREEN_CITY = "Please enter your city.";
inline constexpr auto MSG_EDIT_SCREEN_GENDER = "Please choose your gender.";
inline constexpr auto MSG_EDIT_SCREEN_PINCODE = "Please select your pin code.";
inline constexpr auto MSG_DOB_EMPTY = "Date of Birth cannot be empty.";
inline constexpr auto MSG_UNEXPECTED_ERROR = "An unexpected error occurred. Please try again.";
inline constexpr auto MSG_DIGILOCKER = "Your kyc is under process. it will take 1 minute for complete.";

} // namespace Constants
