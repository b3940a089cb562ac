#pragma once

class QAccessibleInterface;
class QQuickItem;

template <typename T>
class QList;

namespace ui {

/// Lets a screen reader see each item as the view means it. Qt Quick's own accessible items report no item as
/// disabled, take a control's role from its class rather than from `Accessible.role`, give a password field no
/// name, and keep in the tree the rows that a list has put aside or built ahead off the screen, in the order in
/// which they were made. Every item is seen through a wrapper that mends those: an item may name its role in an
/// `accessibleRole` property and a password field its name in `accessibleName`, which Qt leaves alone. Installing it
/// twice does nothing.
void installAccessibility();

/// A node's children in the order in which a screen reader reads them, worked out once rather than for each child.
QList<QAccessibleInterface*> childrenInReadingOrder(QAccessibleInterface& node);

/// Scrolls each view that holds the item so that it is in sight, as a screen reader or Tab that moves to it expects.
void revealItem(QQuickItem* item);

} // namespace ui
