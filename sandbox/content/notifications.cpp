#include "content/notifications.h"

#include "content/pictures.h"
#include "routes.h"

namespace sandbox {
namespace {

Reply listNotifications(const Call& call)
{
    markNotificationsRead(call, call.userId);
    const QList<Row> latest =
        call.db.rows("SELECT * FROM notifications WHERE user_id = ? ORDER BY id DESC LIMIT 30", {call.userId});
    return answer(jsonList(latest, [&](const Row& row) {
        return QJsonObject{
            {"Title", row.text("title")},
            {"Message", row.text("message")},
            {"Logo", pictureUrl(call, Art::Topic, row.integer("topic"))},
            {"CreatedAt", readableTime(row.time("created_at"))},
        };
    }));
}

} // namespace

void notify(const World& world, int userId, Topic topic, const QString& title, const QString& message)
{
    world.db.run("INSERT INTO notifications (user_id, topic, title, message, created_at) VALUES (?, ?, ?, ?, ?)",
                 {userId, static_cast<int>(topic), title, message, world.now});
}

void welcome(const World& world, int userId)
{
    notify(world, userId, Topic::Keys, "Welcome to Fantasy Vornik", "Buy a key, pick a team and start climbing.");
}

int unreadNotifications(const World& world, int userId)
{
    return world.db.count("SELECT COUNT(*) FROM notifications WHERE user_id = ? AND NOT is_read", {userId});
}

void markNotificationsRead(const World& world, int userId)
{
    world.db.run("UPDATE notifications SET is_read = 1 WHERE user_id = ?", {userId});
}

void addNotificationRoutes(Router& router)
{
    router.api.get("users/notifications", listNotifications);
}

} // namespace sandbox
