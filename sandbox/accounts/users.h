#pragma once

#include "base/world.h"

namespace sandbox {

struct User {
    int id;
    QString mobile;
    QString email;
    QString name;
    QString teamName;
    QString dob;
    QString state;
    QString city;
    QString pincode;
    int gender;
    QString pictureUrl;
    QString referCode;
    /// Signs in through Google or Apple, and so needs no password.
    bool isSocial;
    /// Has agreed to take over the account held on the partner platform.
    bool hasPartner;
};

int createUser(const World& world);
User loadUser(const World& world, int id);
/// Finds a user by mobile number or e-mail address.
std::optional<User> findUser(const World& world, const QString& contact);

/// The two ways to reach a user, numbered as in the API's paths.
enum class Contact { Mobile = 1, Email = 2 };

/// Refuses a number or address that is malformed or belongs to an account already.
void requireFreeContact(const World& world, Contact kind, const QString& contact);
void setContact(const World& world, int userId, Contact kind, const QString& contact);

constexpr int shortestPassword = 6;

void setPassword(const World& world, int userId, const QString& password, const QString& confirmation);
bool isPasswordOf(const World& world, int userId, const QString& password);

/// Refuses a date of birth that is malformed or less than 18 years ago.
void requireAdult(const World& world, const QString& dob, const QString& format = "yyyy-MM-dd");
bool matchesWhole(const QString& pattern, const QString& text);

} // namespace sandbox
