#pragma once

#include <QQuickItem>

class QQuickWindow;

/// Finding things in the real view, as a user would.
namespace view {

/// Every item under `root` that is drawn, the topmost first.
QList<QQuickItem*> shownItems(QQuickItem& root);

/// The topmost shown item of that name. A path narrows the search, and a number in it is a row of a list, a child
/// of a repeater or a tab: "BuyKey/btn_back", "matches/2/play". Null when there is none.
QQuickItem* find(QQuickItem& root, const QString& path);

/// What is written in `item` and under it, in the order in which the view declares it. Icons are left out.
QStringList textsIn(QQuickItem& item);

/// Lays out whatever is waiting for the next frame.
void layOut(QQuickItem& root);

bool takesTaps(const QQuickItem& item);

/// Scrolls `item` into sight, and says why a tap on it would not reach it; empty when it would.
QString whyNotTappable(QQuickItem& item);

QPoint centreOf(const QQuickItem& item);

/// What a screen reader would find wrong in `window`: a control with no name, a role or a disabled or checked state
/// other than the view's, a button that cannot be pressed, something hidden in the tree, or a list's rows out of
/// their reading order or over each other.
QStringList accessibilityFaults(QQuickWindow& window);

} // namespace view
