#pragma once

#include "base/world.h"

namespace sandbox {

enum class Art { Crest, Player, Avatar, Sport, Topic, Banner, News };

/// The app caches a picture by the last segment of its address, so every picture has a file name of its own.
QString pictureUrl(const World& world, Art art, int id);

/// A file name for a picture that a user sent, which nobody can guess.
QString nameUpload(const QByteArray& picture);
QString uploadUrl(const World& world, const QString& name);

} // namespace sandbox
