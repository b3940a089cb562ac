/*
 * Paces the rows that a list gives its view: in steps it starts with the first few, and showMore
 * adds to them until they fill the view.
 */
#include "platform/ui/list.h"

#include <climits>

namespace ui {
namespace {

int steps = 0;

} // namespace

void ListBase::onRefresh(std::function<void()> action)
{
    _refresh = std::move(action);
    refreshable = static_cast<bool>(_refresh);
}

void ListBase::refresh()
{
    if (const auto action = _refresh; action && !busy())
        action();
}

void ListBase::setInSteps(bool inSteps)
{
    _inSteps = inSteps;
    if (!inSteps)
        reveal(INT_MAX);
    else
        showFirst(firstRows);
}

void ListBase::showMore(QQuickItem* view)
{
    QQuickItem* last = nullptr;
    const int shown = model()->rowCount({});
    if (view && shown > 0)
        QMetaObject::invokeMethod(view, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, last), Q_ARG(int, shown - 1));
    // With contentY 100 and a height of 400, a last row that ends at 480 brings 4 more rows, one
    // that ends at 500 all the rest.
    const bool full = !last || last->y() + last->height() >= view->property("contentY").toReal() + view->height();
    ++steps;
    reveal(full ? INT_MAX : rowsAStep);
}

int ListBase::stepsTaken()
{
    return steps;
}

void ListBase::shownRows(int shown, int all)
{
    partlyShown = shown < all;
}

} // namespace ui
