#pragma once

#include "game/clubs.h"

#include <QImage>

namespace sandbox {

/// Code points of the Material Icons font.
enum class Glyph : char16_t {
    Cricket = 0xEA27,
    Friends = 0xE7FB,
    Kabaddi = 0xEA34,
    Key = 0xE0DA,
    Shield = 0xE8E8,
    Trophy = 0xEA23,
    Wallet = 0xE850,
};

struct Emblem {
    Glyph glyph;
    const char* colour;
};

struct Banner {
    int id;
    QString headline;
    QString text;
    Emblem emblem;
};

QImage drawCrest(const Club& club);
QImage drawShirt(const Player& player);
QImage drawAvatar(int userId);
QImage drawIcon(const Emblem& emblem);
QImage drawBadge(const Emblem& emblem);
QImage drawCover(const Emblem& emblem);
QImage drawBanner(const Banner& banner);

} // namespace sandbox
