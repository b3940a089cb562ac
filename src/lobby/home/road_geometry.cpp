/*
 * Places the levels on the canvas and builds the road's centre line, both from one table of stops
 * and one row height, so that discs and road stay together.
 */
#include "lobby/home/road_geometry.h"

#include <array>

namespace lobby::road {
namespace {

constexpr qreal bottomRow = 1176;
constexpr qreal rowPitch = 120;
constexpr qreal leftTurn = 88;
constexpr qreal rightTurn = 302;

struct Stop {
    int row;
    qreal x;
};

constexpr std::array<Stop, topLevel> stops = {{
    {0, 48}, {0, 129}, {0, 210}, {0, 291}, {1, 291}, {1, 195}, {1, 99},  {2, 135}, {2, 255}, {3, 255}, {3, 135},
    {4, 99}, {4, 195}, {4, 291}, {5, 243}, {5, 99},  {6, 99},  {6, 195}, {6, 291}, {7, 255}, {7, 135}, {8, 195},
}};

Stop stopOf(int level)
{
    // A level outside 1 to topLevel gets the stop at the nearer end.
    return stops.at(std::clamp(level, 1, topLevel) - 1);
}

qreal yOf(int row)
{
    return bottomRow - rowPitch * row;
}

} // namespace

QPointF centreOf(int level)
{
    return {stopOf(level).x, yOf(stopOf(level).row)};
}

QPainterPath pathTo(int level)
{
    QPainterPath path({-20, bottomRow});
    for (int row = 0; row < stopOf(level).row; ++row) {
        const bool onTheRight = row % 2 == 0;
        const qreal turn = onTheRight ? rightTurn : leftTurn;
        // arcTo first draws a straight line to the arc's start, which is the row itself. The half
        // circle then climbs from its foot, at 270 degrees, to the next row.
        path.arcTo(turn - rowPitch / 2, yOf(row + 1), rowPitch, rowPitch, 270, onTheRight ? 180 : -180);
    }
    path.lineTo(centreOf(level));
    return path;
}

} // namespace lobby::road
