/*
 * Serves the user's own profile: completing it after sign-up, showing and editing it, the
 * password, the partner consent and deletion. The handlers take the user from call.userId, check
 * the whole body with require, and then write to the users table. describeProfile builds the reply
 * for both showing and editing, so the two have the same shape.
 */
#include "accounts/partner.h"
#include "accounts/referrals.h"
#include "accounts/sessions.h"
#include "content/notifications.h"
#include "content/pictures.h"
#include "game/contests.h"
#include "ladder/keys.h"
#include "routes.h"

namespace sandbox {
namespace {

struct State {
    const char* code;
    const char* name;
};

// The order matters beyond display, since completeProfile turns the number that the app sends back
// into a name by position.
const QList<State> states = {
    {"BR", "Bihar"},
    {"CG", "Chhattisgarh"},
    {"DL", "Delhi"},
    {"GA", "Goa"},
    {"GJ", "Gujarat"},
    {"HR", "Haryana"},
    {"HP", "Himachal Pradesh"},
    {"JH", "Jharkhand"},
    {"KA", "Karnataka"},
    {"KL", "Kerala"},
    {"MP", "Madhya Pradesh"},
    {"MH", "Maharashtra"},
    {"MN", "Manipur"},
    {"ML", "Meghalaya"},
    {"MZ", "Mizoram"},
    {"PB", "Punjab"},
    {"RJ", "Rajasthan"},
    {"TN", "Tamil Nadu"},
    {"TR", "Tripura"},
    {"UP", "Uttar Pradesh"},
    {"UK", "Uttarakhand"},
    {"WB", "West Bengal"},
};

// The app sends a state's position in this list, counted from 1, so that is its id as well.
Reply listStates(const Call&)
{
    QJsonArray list;
    // The size is read before the append, so Bihar gets 1 and West Bengal 22.
    for (const auto& [code, name] : states)
        list.append(QJsonObject{{"ID", list.size() + 1}, {"state", name}, {"code", code}, {"is_banned", false}});
    return answer(QJsonObject{{"States", list}});
}

Reply answerConsent(const Call& call)
{
    const QString choice = call.body({{"status", Text}}).text("status");
    require(choice == "1" || choice == "0", "The answer must be \"1\" or \"0\".");
    const PartnerAccount* account = partnerAccountOf(loadUser(call, call.userId));
    // Checked before the choice is looked at, so even a "0" needs a partner account.
    require(account, "You have no account on the partner platform.");

    const bool agreed = choice == "1";
    call.db.run("UPDATE users SET has_partner = ? WHERE id = ?", {agreed, call.userId});
    // Someone who declines gets the same three fields, all blank, and none of the partner's data.
    const PartnerAccount shared = agreed ? *account : PartnerAccount{};
    return done("Your choice has been saved.",
                QJsonObject{{"username", shared.name}, {"dob", shared.dob}, {"state", shared.state}});
}

Reply completeProfile(const Call& call)
{
    const Body body = call.body({{"name", Text},
                                 {"email", Text},
                                 {"dob", Text},
                                 {"password", Text},
                                 {"confirm_password", Text},
                                 {"team_name", Text},
                                 {"ReferCode", Text},
                                 {"state", Whole}});
    const User user = loadUser(call, call.userId);
    // An empty team name marks a profile as unfinished. The update below fills it, so this request
    // succeeds only once for each user.
    require(user.teamName.isEmpty(), "Your profile is already complete.");

    const QString name = body.filled("name", "Please enter your name.");
    const QString teamName = body.text("team_name").trimmed();
    const int state = body.whole("state");
    require(teamName.size() >= 3 && teamName.size() <= 15, "Team name should be between 3 and 15 characters long.");
    // The user's own row cannot match, as its team name is still empty and the new one has at
    // least 3 characters.
    require(!call.db.row("SELECT 1 FROM users WHERE team_name = ?", {teamName}), "This team name is already taken.");
    requireAdult(call, body.text("dob"));
    // This range check guards the lookup states[state - 1] below: 9 gives Karnataka, while 0 or 23
    // would fall outside the list.
    require(state >= 1 && state <= states.size(), "Please select your state.");

    // Social users are spared the password, and whatever the body holds for it is not read.
    if (!user.isSocial)
        setPassword(call, user.id, body.text("password"), body.text("confirm_password"));
    // The code is optional. An unknown one refuses the request before the team name is saved, so
    // the profile still counts as unfinished and the user can try again.
    if (const QString code = body.text("ReferCode").trimmed(); !code.isEmpty())
        acceptInvitation(call, user.id, code);
    // The state is stored by its name, although the request and the reply carry its number.
    call.db.run("UPDATE users SET name = ?, team_name = ?, dob = ?, state = ? WHERE id = ?",
                {name, teamName, body.text("dob"), states[state - 1].name, user.id});
    welcome(call, user.id);
    return done(
        "Your profile has been saved.",
        QJsonObject{
            {"team_name", teamName}, {"refer_code", user.referCode}, {"state", state}, {"confirm_password", ""}});
}

QJsonObject describeProfile(const World& world, int userId)
{
    // Loaded afresh, so that editProfile, which calls this after its updates, answers with the new
    // values.
    const User user = loadUser(world, userId);
    return {
        {"User",
         QJsonObject{
             {"ID", user.id},
             {"name", user.name},
             {"Name", user.name},
             {"mobile", user.mobile},
             {"email", user.email},
             {"team_name", user.teamName},
             {"Image", user.pictureUrl},
             {"dob", user.dob},
             {"state", user.state},
             {"city", user.city},
             {"pincode", user.pincode},
             {"gender", user.gender},
         }},
        {"Experience",
         QJsonObject{
             {"all_time_highest_level", highestLevelEver(world, userId)},
             {"current_highest_level", highestLevelNow(world, userId)},
             {"matches_won", matchesWon(world, userId)},
             {"keys_owned", keysOwned(world, userId)},
         }},
    };
}

Reply showProfile(const Call& call)
{
    return answer(describeProfile(call, call.userId));
}

// `State` is accepted and ignored: the choice made at sign-up is final.
Reply editProfile(const Call& call)
{
    const Body body = call.body({{"Name", Text},
                                 {"Image", Picture},
                                 {"Dob", Text},
                                 {"Gender", Whole},
                                 {"City", Text},
                                 {"Pincode", Whole},
                                 {"State", Whole}});
    const QString name = body.filled("Name", "Please enter user name.");
    const QString city = body.filled("City", "Please enter your city.");
    // The pin code arrives as a number and is checked as text. A leading zero is lost on the way,
    // so 012345 becomes 12345 and is refused for having five digits. A minus sign fails the
    // pattern too.
    const QString pincode = QString::number(body.whole("Pincode"));
    const int gender = body.whole("Gender");
    requireAdult(call, body.text("Dob"));
    require(gender == 1 || gender == 2, "Please choose your gender.");
    require(matchesWhole("[0-9]{6}", pincode), "A pin code has six digits.");

    call.db.run("UPDATE users SET name = ?, dob = ?, gender = ?, city = ?, pincode = ? WHERE id = ?",
                {name, body.text("Dob"), gender, city, pincode, call.userId});
    // The picture has an update of its own, because a request without one must leave the earlier
    // photo in place.
    if (const QByteArray photo = body.picture("Image"); !photo.isEmpty())
        call.db.run("UPDATE users SET photo_name = ?, photo = ? WHERE id = ?", {nameUpload(photo), photo, call.userId});
    return done("Your profile has been updated.", describeProfile(call, call.userId));
}

Reply changePassword(const Call& call)
{
    const Body body =
        call.body({{"user_id", Whole}, {"old_password", Text}, {"password", Text}, {"confirm_password", Text}});
    // The request is already tied to a user by its session, so the id in the body must agree with
    // it.
    require(body.whole("user_id") == call.userId, "You can change only your own password.");
    // This has to come before setPassword, after which the old password would no longer match.
    require(isPasswordOf(call, call.userId, body.text("old_password")), "The old password is incorrect.");
    setPassword(call, call.userId, body.text("password"), body.text("confirm_password"));
    // Signs the user out everywhere else. The token of this very request is spared, so the app
    // that made the change stays signed in.
    endSessions(call, call.userId, call.request.bearerToken);
    return done("Your password has been changed.");
}

Reply deleteAccount(const Call& call)
{
    call.db.run("DELETE FROM users WHERE id = ?", {call.userId});
    return done("Your account has been deleted.");
}

} // namespace

void addProfileRoutes(Router& router)
{
    router.api.get("home/index", listStates);
    router.api.post("users/consent", answerConsent);
    router.api.post("users/save-user-info", completeProfile);
    router.api.get("users/profile", showProfile);
    // Shares its path with the route above, and the HTTP method decides between showing and
    // editing.
    router.api.post("users/profile", editProfile);
    router.api.post("users/change-password", changePassword);
    router.api.remove("users/account/delete", deleteAccount);
}

} // namespace sandbox
