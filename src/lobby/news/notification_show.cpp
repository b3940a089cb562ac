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
              .then([this](const auto& reply) {
                  notificationContener.assign(ui::rowsOf(*reply.data, [](const NotificationDetailes& each) {
                      return NotificationRow{each.Title, each.Message, each.CreatedAt, each.Logo};
                  }));
              }));
}

} // namespace lobby
