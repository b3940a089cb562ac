#include "accounts/users.h"

#include "base/secrets.h"
#include "content/pictures.h"

#include <QRegularExpression>

namespace sandbox {

int createUser(const World& world)
{
    return world.db.insert("INSERT INTO users (refer_code) VALUES (?)", {randomCode(8)});
}

User loadUser(const World& world, int id)
{
    const Row row = world.db.rowOr("User not found.",
                                   "SELECT mobile, email, name, team_name, dob, state, city, pincode, gender, "
                                   "photo_name, refer_code, social_id, has_partner FROM users WHERE id = ?",
                                   {id});
    const QString photo = row.text("photo_name");
    return {
        .id = id,
        .mobile = row.text("mobile"),
        .email = row.text("email"),
        .name = row.text("name"),
        .teamName = row.text("team_name"),
        .dob = row.text("dob"),
        .state = row.text("state"),
        .city = row.text("city"),
        .pincode = row.text("pincode"),
        .gender = row.integer("gender"),
        .pictureUrl = photo.isEmpty() ? pictureUrl(world, Art::Avatar, id) : uploadUrl(world, photo),
        .referCode = row.text("refer_code"),
        .isSocial = !row.text("social_id").isEmpty(),
        .hasPartner = row.flag("has_partner"),
    };
}

std::optional<User> findUser(const World& world, const QString& contact)
{
    const auto row = world.db.row("SELECT id FROM users WHERE mobile = ? OR email = ?", {contact, contact});
    return row ? std::optional(loadUser(world, row->integer("id"))) : std::nullopt;
}

void requireFreeContact(const World& world, Contact kind, const QString& contact)
{
    if (kind == Contact::Mobile) {
        require(matchesWhole("[6-9][0-9]{9}", contact), "Please enter a valid mobile number.");
        require(!findUser(world, contact), "This mobile number is already registered.");
    } else {
        require(matchesWhole(R"([!-?A-~]+@[\w-]+(\.[\w-]+)+)", contact), "Please enter a valid email address.");
        require(!findUser(world, contact), "This email address is already registered.");
    }
}

void setContact(const World& world, int userId, Contact kind, const QString& contact)
{
    requireFreeContact(world, kind, contact);
    world.db.run(kind == Contact::Mobile ? "UPDATE users SET mobile = ? WHERE id = ?"
                                         : "UPDATE users SET email = ? WHERE id = ?",
                 {contact, userId});
}

void setPassword(const World& world, int userId, const QString& password, const QString& confirmation)
{
    require(password.size() >= shortestPassword,
            QString("Password should be at least %1 characters long.").arg(shortestPassword));
    require(password == confirmation, "The password and its confirmation do not match.");
    world.db.run("UPDATE users SET password_hash = ? WHERE id = ?", {hashPassword(password), userId});
}

bool isPasswordOf(const World& world, int userId, const QString& password)
{
    return matchesPassword(world.db.value("SELECT password_hash FROM users WHERE id = ?", {userId}).toString(),
                           password);
}

void requireAdult(const World& world, const QString& dob, const QString& format)
{
    const QDate birthday = QDate::fromString(dob, format);
    require(birthday.isValid(), QString("The date of birth must be written as %1.").arg(format));
    require(birthday.addYears(18) <= dateOf(world.now), "You must be 18 or older to play.");
}

bool matchesWhole(const QString& pattern, const QString& text)
{
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern)).match(text).hasMatch();
}

} // namespace sandbox
