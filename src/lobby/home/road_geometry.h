#pragma once

#include <QPainterPath>

/// The winding road of Home, on a canvas whose x the view stretches to its own width.
namespace lobby::road {

inline constexpr int topLevel = 22;
inline constexpr qreal canvasWidth = 390;
inline constexpr QPointF uTurn(354, 996);

QPointF centreOf(int level);
/// The middle of the road, from the left edge up to the level.
QPainterPath pathTo(int level);

} // namespace lobby::road
