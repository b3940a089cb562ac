/*
 * Fetches the notifications, turns each record into a row and assigns the rows to the list in one
 * go. Closing hides the screen before `closed` is emitted.
 */
#include "lobby/news/notification_show.h"

#include "core/server/api.h"
#include "lobby/news/records.h"

namespace lobby {

NotificationShow::NotificationShow(core::Screen* parent)
    : Screen(parent, core::Layer::Page)
{
    backKeyRuns([this] { Close(); });
}

void NotificationShow::Close()
{
    hide();
    emit closed();
}

void NotificationShow::ShowNotification()
{
    start(api::get<NotifictionResponse>(ServerConfig::KEY_NOTIFICATION_SHOW)
              .holding(loading())
              .holding(notificationContener)
              .then(
                  [](const NotifictionResponse& reply) {
                      return ui::rowsOf(*reply.data, [](const NotificationDetailes& each) {
                          // Matched to the row's fields by position. All four are strings, so a
                          // swapped pair would still compile and show in the wrong place.
                          return NotificationRow{each.Title, each.Message, each.CreatedAt, each.Logo};
                      });
                  },
                  [this](std::vector<NotificationRow>& rows) { notificationContener.assign(std::move(rows)); }));
}

} // namespace lobby
