#include "platform/ui/shield.h"

#include <algorithm>

namespace ui {
namespace {

QList<Shield*>& shields()
{
    static QList<Shield*> all;
    return all;
}

/// The item and its ancestors, the window's content first.
QList<const QQuickItem*> lineOf(const QQuickItem& item)
{
    QList<const QQuickItem*> line;
    for (const QQuickItem* each = &item; each; each = each->parentItem())
        line.prepend(each);
    return line;
}

/// Whether `upper` is drawn over `lower`, where neither holds the other: siblings are drawn by their z, and then in
/// their order.
bool isDrawnOver(const QQuickItem& upper, const QQuickItem& lower)
{
    const QList<const QQuickItem*> above = lineOf(upper);
    const QList<const QQuickItem*> below = lineOf(lower);
    qsizetype shared = 0;
    while (shared < above.size() && shared < below.size() && above[shared] == below[shared])
        ++shared;
    if (shared == 0 || shared == above.size() || shared == below.size())
        return false;
    const QQuickItem* a = above[shared];
    const QQuickItem* b = below[shared];
    if (a->z() != b->z())
        return a->z() > b->z();
    const QList<QQuickItem*> siblings = above[shared - 1]->childItems();
    return siblings.indexOf(a) > siblings.indexOf(b);
}

} // namespace

Shield::Shield(QQuickItem* parent)
    : QQuickItem(parent)
{
    setAcceptedMouseButtons(Qt::AllButtons);
    setAcceptTouchEvents(true);
    shields().append(this);
}

Shield::~Shield()
{
    shields().removeOne(this);
}

bool Shield::covers(const QQuickItem& item)
{
    const QRectF place = item.mapRectToScene(QRectF(QPointF(), item.size()));
    return std::ranges::any_of(shields(), [&](const Shield* shield) {
        return shield->window() == item.window() && shield->isVisible() && shield->isEnabled()
            && shield->mapRectToScene(shield->boundingRect()).contains(place) && isDrawnOver(*shield, item);
    });
}

} // namespace ui
