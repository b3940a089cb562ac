#pragma once

#include "base/world.h"
#include "content/drawing.h"

namespace sandbox {

struct Article {
    int id;
    QString title;
    QString summary;
    QString story;
    Emblem emblem;
};

/// These two refuse an unknown id.
const Article& articleWithId(int id);
const Banner& bannerWithId(int id);

int unreadNews(const World& world, int userId);
void markNewsRead(const World& world, int userId, const Article& article);

} // namespace sandbox
