#pragma once

#include "platform/device/http.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace desktop {

/// Empty when the request failed or its reply is not a JSON object.
inline QJsonObject jsonIn(const device::HttpReply& reply)
{
    return reply.succeeded() ? QJsonDocument::fromJson(reply.body).object() : QJsonObject();
}

} // namespace desktop
