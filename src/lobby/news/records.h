/*
 * Holds one news item and one notification as the server's replies carry them, in lists wrapped in
 * the common envelope. A record made with no values is unread, with ID 0 and empty texts.
 */
#pragma once

#include "core/records/envelope.h"

namespace lobby {

struct NewsData {
    int ID = 0;
    QString Description = {};
    QString Image = {};
    QString Title = {};
    bool IsRead = false;
    QString WebViewUrl = {};
};
BOOST_DESCRIBE_STRUCT(NewsData, (), (ID, Description, Image, Title, IsRead, WebViewUrl))

using NewsResponse = core::Envelope<std::vector<NewsData>>;

struct NotificationDetailes {
    QString Title = {};
    QString CreatedAt = {};
    QString Logo = {};
    QString Message = {};
};
BOOST_DESCRIBE_STRUCT(NotificationDetailes, (), (Title, CreatedAt, Logo, Message))

using NotifictionResponse = core::Envelope<std::vector<NotificationDetailes>>;

} // namespace lobby
