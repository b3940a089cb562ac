#pragma once

#include "core/records/envelope.h"

namespace services {

struct UserInfo_App {
    int ID = 0;
    QString name = {};
    QString mobile = {};
    QString email = {};
    QString team_name = {};
    QString Image = {};
    QString dob = {};
    QString state = {};
    QString city = {};
    QString pincode = {};
    int gender = 0;
    QString Name = {};
};
BOOST_DESCRIBE_STRUCT(UserInfo_App, (),
                      (ID, name, mobile, email, team_name, Image, dob, state, city, pincode, gender, Name))

struct ExperienceData {
    int all_time_highest_level = 0;
    int current_highest_level = 0;
    int matches_won = 0;
    int keys_owned = 0;
};
BOOST_DESCRIBE_STRUCT(ExperienceData, (), (all_time_highest_level, current_highest_level, matches_won, keys_owned))

struct UserInfoResponseData {
    UserInfo_App User = {};
    ExperienceData Experience = {};
};
BOOST_DESCRIBE_STRUCT(UserInfoResponseData, (), (User, Experience))
using UserInfoResponse = core::Envelope<UserInfoResponseData>;

struct EditProfileRequest {
    QString Name = {};
    /// Empty keeps the picture that the server has.
    QString Image = {};
    QString Dob = {};
    int Gender = 0;
    QString City = {};
    int Pincode = 0;
    /// Always 0: the state is chosen once, at sign-up.
    int State = 0;
};
BOOST_DESCRIBE_STRUCT(EditProfileRequest, (), (Name, Image, Dob, Gender, City, Pincode, State))

struct UpdatePasswordRequest {
    int user_id = 0;
    QString old_password = {};
    QString password = {};
    QString confirm_password = {};
};
BOOST_DESCRIBE_STRUCT(UpdatePasswordRequest, (), (user_id, old_password, password, confirm_password))

} // namespace services
