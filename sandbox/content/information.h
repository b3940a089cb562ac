#pragma once

#include "base/world.h"

#include <QJsonObject>

namespace sandbox {

/// The addresses of the information pages, under the keys that the app knows them by.
QJsonObject informationLinks(const World& world);

} // namespace sandbox
