#include "platform/ui/accessible_item.h"

#include "platform/ui/shield.h"

#include <QAccessible>
#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

namespace ui {
namespace {

QObject* accessibleAttached(const QObject& item)
{
    for (QObject* child : item.children()) {
        if (child->inherits("QQuickAccessibleAttached"))
            return child;
    }
    return nullptr;
}

struct Row {
    QQuickItem* row = nullptr;
    QQuickItem* list = nullptr;
};

/// The row of a list that this item is, or lies in.
Row rowOf(const QQuickItem& item)
{
    for (auto* each = const_cast<QQuickItem*>(&item); each != nullptr; each = each->parentItem()) {
        QQuickItem* content = each->parentItem();
        QQuickItem* list = content ? content->parentItem() : nullptr;
        if (list && list->inherits("QQuickItemView") && list->property("contentItem").value<QQuickItem*>() == content)
            return {each, list};
    }
    return {};
}

/// A list culls the rows that it keeps to use again and those that it builds ahead: they are hidden without being
/// made invisible, and stay where they last were, over the rows now shown.
bool isSpareRow(const QQuickItem& item)
{
    const auto [row, list] = rowOf(item);
    if (!row)
        return false;
    // A header or a footer is there while the list is, in sight or not.
    for (const char* part : {"headerItem", "footerItem"}) {
        if (list->property(part).value<QQuickItem*>() == row)
            return false;
    }
    const QRectF place = row->mapRectToItem(list, row->boundingRect());
    if (!place.intersects(list->boundingRect()))
        return true;
    QQuickItem* there = nullptr;
    const QPointF centre = row->position() + row->boundingRect().center();
    QMetaObject::invokeMethod(list, "itemAt", Q_RETURN_ARG(QQuickItem*, there), Q_ARG(qreal, centre.x()),
                              Q_ARG(qreal, centre.y()));
    return there != row;
}

/// Whether an open modal popup, such as a dropdown's options, lies over the item: a tap cannot reach it then, though
/// the item stays enabled.
bool isUnderModalPopup(const QQuickItem& item)
{
    const QQuickWindow* window = item.window();
    if (!window)
        return false;
    for (const QQuickItem* layer : window->contentItem()->childItems()) {
        if (!layer->inherits("QQuickOverlay"))
            continue;
        for (const QQuickItem* shown : layer->childItems()) {
            const QObject* popup = shown->parent();
            if (!shown->isVisible() || !popup || !popup->property("modal").toBool()
                || !popup->property("opened").toBool())
                continue;
            if (!shown->isAncestorOf(&item) && shown != &item)
                return true;
        }
    }
    return false;
}

/// What a field that hides its text shows instead: its masked characters, or nothing. Null for a field that shows it.
std::optional<QString> maskedText(const QObject* object)
{
    constexpr int normal = 0;
    if (!object || !object->inherits("QQuickTextInput") || object->property("echoMode").toInt() == normal)
        return std::nullopt;
    return object->property("displayText").toString();
}

/// Whether the item lies wholly out of the part of a view that is scrolled into sight, such as under a page's header.
bool isOutOfSight(const QQuickItem& item, bool holdsOthers)
{
    // A text's bounding box is that of its text, which an empty field has none of. What holds others shows while any
    // of it does; what holds nothing, while more than half of it does.
    const QRectF place =
        item.mapRectToScene(QRectF(0, 0, std::max<qreal>(1, item.width()), std::max<qreal>(1, item.height())));
    for (const QQuickItem* view = item.parentItem(); view; view = view->parentItem()) {
        if (!view->inherits("QQuickFlickable"))
            continue;
        const QRectF seen = place.intersected(view->mapRectToScene(view->boundingRect()));
        if (holdsOthers ? seen.isEmpty() : seen.height() <= place.height() / 2 || seen.width() <= place.width() / 2)
            return true;
    }
    return false;
}

/// Where `item`, or the part of `parent` that holds it, asks to be read among its siblings.
double readingPlaceOf(const QQuickItem* item, const QQuickItem* parent)
{
    for (; item && item != parent; item = item->parentItem()) {
        if (const QVariant place = item->property("readingPlace"); place.isValid() && !std::isnan(place.toDouble()))
            return place.toDouble();
    }
    return std::numeric_limits<double>::infinity();
}

/// Reads what lies side by side as a reader of the screen would: each line from left to right, and the lines from
/// the top, where a line is what starts within the height of its first part, side by side. What an item holds is read
/// together, so a column beside a button is read down before the button. A view that reads in an order of its own, such
/// as a road that winds, says so with `readsInPlaceOrder` and gives each part its `readingPlace`; a part that says
/// `readsLast` is read after all else that its parent holds.
class ReadingOrder {
public:
    explicit ReadingOrder(const QQuickItem* parent)
        : _top{parent, {}, {}, nullptr}
    {
    }

    void add(QAccessibleInterface* node)
    {
        const auto* item = qobject_cast<const QQuickItem*>(node->object());
        QList<const QQuickItem*> line;
        for (const QQuickItem* each = item ? item->parentItem() : nullptr; each && each != _top.item;
             each = each->parentItem())
            line.prepend(each);
        Block* block = &_top;
        for (const QQuickItem* each : std::as_const(line)) {
            auto part = std::ranges::find(block->parts, each, &Block::item);
            block = part != block->parts.end() ? &*part : &block->parts.emplace_back(Block{each, {}, {}, nullptr});
        }
        // Where it lies, cut off by no view: what is scrolled out of sight keeps its place among the rest.
        const QRect place = item
            ? QRectF(item->mapToGlobal(QPointF()), item->mapToGlobal(QPointF(item->width(), item->height())))
                  .toAlignedRect()
            : node->rect();
        block->parts.append(Block{item, place, {}, node});
    }

    QList<QAccessibleInterface*> read()
    {
        QList<QAccessibleInterface*> nodes;
        arrange(_top);
        collect(_top, nodes);
        return nodes;
    }

private:
    struct Block {
        const QQuickItem* item;
        QRect extent;
        QList<Block> parts;
        QAccessibleInterface* node;
    };

    static void arrange(Block& block)
    {
        for (Block& part : block.parts) {
            arrange(part);
            block.extent = block.extent.isNull() ? part.extent : block.extent.united(part.extent);
        }
        if (block.item && block.item->property("readsInPlaceOrder").toBool()) {
            // All that it holds, each by its own place.
            QList<Block> leaves;
            collectLeaves(block, leaves);
            std::ranges::stable_sort(leaves, {},
                                     [&](const Block& leaf) { return readingPlaceOf(leaf.item, block.item); });
            block.parts = leaves;
            return;
        }
        std::ranges::stable_sort(block.parts, {}, [](const Block& part) { return part.extent.y(); });
        for (auto line = block.parts.begin(); line != block.parts.end();) {
            // What lies over or under a part of the line, such as a dialog over the page, starts the next.
            const int bottom = line->extent.y() + std::max(1, line->extent.height());
            auto end = line + 1;
            while (end != block.parts.end() && end->extent.y() + end->extent.height() / 2 < bottom
                   && std::none_of(line, end, [&](const Block& part) {
                          return part.extent.left() < end->extent.right() && end->extent.left() < part.extent.right();
                      }))
                ++end;
            std::stable_sort(line, end, [](const Block& a, const Block& b) { return a.extent.x() < b.extent.x(); });
            line = end;
        }
        // What asks to be read after all that lies beside it, such as a dialog's cross in its corner.
        std::ranges::stable_partition(
            block.parts, [](const Block& part) { return !part.item || !part.item->property("readsLast").toBool(); });
    }

    static void collectLeaves(const Block& block, QList<Block>& leaves)
    {
        for (const Block& part : block.parts) {
            if (part.node)
                leaves.append(part);
            else
                collectLeaves(part, leaves);
        }
    }

    static void collect(const Block& block, QList<QAccessibleInterface*>& nodes)
    {
        if (block.node)
            nodes.append(block.node);
        for (const Block& part : block.parts)
            collect(part, nodes);
    }

    Block _top;
};

class AccessibleItem final : public QAccessibleInterface,
                             public QAccessibleActionInterface,
                             public QAccessibleTextInterface {
public:
    AccessibleItem(QObject& object, QAccessibleInterface& inner)
        : _object(&object)
        , _item(qobject_cast<QQuickItem*>(&object))
        , _inner(&inner)
    {
        // The cache forgets Qt Quick's interface once this one is made, so it goes with its item.
        QObject::connect(&object, &QObject::destroyed,
                         [inner = QAccessible::uniqueId(&inner)] { QAccessible::deleteAccessibleInterface(inner); });
    }

    bool isValid() const override { return _object && _inner->isValid(); }
    QObject* object() const override { return _object; }
    QWindow* window() const override { return _inner->window(); }
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation match) const override
    {
        return _inner->relations(match);
    }
    QAccessibleInterface* focusChild() const override { return _inner->focusChild(); }
    QAccessibleInterface* parent() const override { return _inner->parent(); }
    QAccessibleInterface* child(int index) const override { return shownChildren().value(index); }
    int childCount() const override { return int(shownChildren().size()); }
    int indexOfChild(const QAccessibleInterface* child) const override { return int(shownChildren().indexOf(child)); }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        const QList<QAccessibleInterface*> children = shownChildren();
        const auto at = std::find_if(children.rbegin(), children.rend(),
                                     [&](QAccessibleInterface* child) { return child->rect().contains(x, y); });
        return at == children.rend() ? nullptr : *at;
    }

    QString text(QAccessible::Text kind) const override
    {
        QString text = _inner->text(kind);
        // A password field's label is no secret.
        if (kind == QAccessible::Name && text.isEmpty() && _item)
            text = _item->property("accessibleName").toString();
        if (kind == QAccessible::Value)
            return maskedText(_object).value_or(text);
        return text;
    }
    void setText(QAccessible::Text kind, const QString& text) override { _inner->setText(kind, text); }
    QRect rect() const override
    {
        // What a clipping ancestor cuts off, as a scrolled view does, is not on the screen: where nothing is left,
        // the item is a point on the ancestor's edge.
        QRect shown = _inner->rect();
        for (const QQuickItem* outer = _item ? _item->parentItem() : nullptr; outer; outer = outer->parentItem()) {
            if (!outer->clip())
                continue;
            const QRectF area = outer->clipRect();
            const QRect clip =
                QRectF(outer->mapToGlobal(area.topLeft()), outer->mapToGlobal(area.bottomRight())).toAlignedRect();
            const QPoint corner(std::clamp(shown.x(), clip.left(), clip.right() + 1),
                                std::clamp(shown.y(), clip.top(), clip.bottom() + 1));
            shown = shown.intersects(clip) ? shown.intersected(clip) : QRect(corner, QSize(0, 0));
        }
        return shown;
    }
    QColor foregroundColor() const override { return _inner->foregroundColor(); }
    QColor backgroundColor() const override { return _inner->backgroundColor(); }

    QAccessible::Role role() const override
    {
        if (!_item)
            return _inner->role();
        // Qt's controls reset `Accessible.role` to their class's when a reader connects, so they name it here.
        if (const QVariant named = _item->property("accessibleRole"); named.isValid())
            return QAccessible::Role(named.toInt());
        const QObject* attached = accessibleAttached(*_item);
        const auto asked = attached ? attached->property("role").value<QAccessible::Role>() : QAccessible::NoRole;
        return asked == QAccessible::NoRole ? _inner->role() : asked;
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = _inner->state();
        if (!_item)
            return state;
        if (!_item->isEnabled() || isUnderModalPopup(*_item)) {
            state.disabled = true;
            state.focusable = false;
        }
        if (isSpareRow(*_item) || Shield::covers(*_item))
            state.invisible = true;
        // Still there to move to, but not showing.
        else if (isOutOfSight(*_item, _inner->childCount() > 0))
            state.offscreen = true;
        // A button that the handle turns on is not checkable, or a tap would turn it on as well.
        if (const QAccessible::Role shown = role();
            shown == QAccessible::CheckBox || shown == QAccessible::RadioButton) {
            state.checkable = true;
            state.checked = _item->property("checked").toBool();
        }
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ActionInterface)
            return _inner->actionInterface() ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
        if (type == QAccessible::TextInterface)
            return _inner->textInterface() ? static_cast<QAccessibleTextInterface*>(this) : nullptr;
        return _inner->interface_cast(type);
    }

    /// A button with its own press action would offer it twice.
    QStringList actionNames() const override
    {
        QStringList names = _inner->actionInterface()->actionNames();
        names.removeDuplicates();
        return names;
    }
    void doAction(const QString& name) override
    {
        // A press must not reach what a tap could not.
        if (_item && (isUnderModalPopup(*_item) || Shield::covers(*_item)))
            return;
        _inner->actionInterface()->doAction(name);
        // A screen reader that moves to what is out of sight brings it into sight so.
        if (name == setFocusAction() && _item && _item->hasActiveFocus())
            revealItem(_item);
    }
    QStringList keyBindingsForAction(const QString& name) const override
    {
        return _inner->actionInterface()->keyBindingsForAction(name);
    }
    void virtual_hook(int id, void* data) override { _inner->virtual_hook(id, data); }

    // A field that hides what is typed gives what it shows; the caret and the selection are where they are.
    void selection(int index, int* start, int* end) const override { innerText()->selection(index, start, end); }
    int selectionCount() const override { return innerText()->selectionCount(); }
    void addSelection(int start, int end) override { innerText()->addSelection(start, end); }
    void removeSelection(int index) override { innerText()->removeSelection(index); }
    void setSelection(int index, int start, int end) override { innerText()->setSelection(index, start, end); }
    int cursorPosition() const override { return innerText()->cursorPosition(); }
    void setCursorPosition(int position) override { innerText()->setCursorPosition(position); }
    QString text(int start, int end) const override
    {
        const std::optional<QString> shown = maskedText(_object);
        return shown ? shown->mid(start, end < 0 ? -1 : end - start) : innerText()->text(start, end);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* start, int* end) const override
    {
        if (const std::optional<QString> shown = maskedText(_object))
            return aroundOffset(*shown, offset - 1, boundary, start, end);
        return innerText()->textBeforeOffset(offset, boundary, start, end);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* start, int* end) const override
    {
        if (const std::optional<QString> shown = maskedText(_object))
            return aroundOffset(*shown, offset + 1, boundary, start, end);
        return innerText()->textAfterOffset(offset, boundary, start, end);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* start, int* end) const override
    {
        if (const std::optional<QString> shown = maskedText(_object))
            return aroundOffset(*shown, offset, boundary, start, end);
        return innerText()->textAtOffset(offset, boundary, start, end);
    }
    int characterCount() const override
    {
        const std::optional<QString> shown = maskedText(_object);
        return shown ? int(shown->size()) : innerText()->characterCount();
    }
    QRect characterRect(int offset) const override { return innerText()->characterRect(offset); }
    int offsetAtPoint(const QPoint& point) const override { return innerText()->offsetAtPoint(point); }
    void scrollToSubstring(int start, int end) override { innerText()->scrollToSubstring(start, end); }
    QString attributes(int offset, int* start, int* end) const override
    {
        return innerText()->attributes(offset, start, end);
    }

    /// What is on the screen, rows in the order in which they are read. Qt's list keeps what is hidden.
    QList<QAccessibleInterface*> shownChildren() const
    {
        QList<QAccessibleInterface*> children;
        for (int index = 0, count = _inner->childCount(); index < count; ++index) {
            QAccessibleInterface* child = _inner->child(index);
            if (child && !child->state().invisible)
                children.append(child);
        }
        ReadingOrder order(_item);
        for (QAccessibleInterface* child : std::as_const(children))
            order.add(child);
        return order.read();
    }

private:
    QAccessibleTextInterface* innerText() const { return _inner->textInterface(); }

    /// Masked characters have no words or lines: a character is read alone, any wider piece as the whole.
    static QString aroundOffset(const QString& shown, int offset, QAccessible::TextBoundaryType boundary, int* start,
                                int* end)
    {
        if (boundary == QAccessible::CharBoundary && offset >= 0 && offset < shown.size()) {
            *start = offset;
            *end = offset + 1;
            return shown.mid(offset, 1);
        }
        if (boundary == QAccessible::CharBoundary) {
            *start = *end = -1;
            return {};
        }
        *start = 0;
        *end = int(shown.size());
        return shown;
    }

    QPointer<QObject> _object;
    /// Null for the window.
    QPointer<QQuickItem> _item;
    QAccessibleInterface* _inner;
};

/// The object whose interface Qt Quick is asked for, to be wrapped.
QObject* wrapping = nullptr;

QAccessibleInterface* wrap(const QString& className, QObject* object)
{
    // The factories are asked once for each class of the object, the most derived first.
    if (!object || (!object->inherits("QQuickItem") && !object->inherits("QQuickWindow")) || object == wrapping
        || className != QLatin1String(object->metaObject()->className()))
        return nullptr;
    QObject* const outer = std::exchange(wrapping, object);
    QAccessibleInterface* inner = QAccessible::queryAccessibleInterface(object);
    wrapping = outer;
    return inner ? new AccessibleItem(*object, *inner) : nullptr;
}

} // namespace

QList<QAccessibleInterface*> childrenInReadingOrder(QAccessibleInterface& node)
{
    if (const auto* ours = dynamic_cast<const AccessibleItem*>(&node))
        return ours->shownChildren();
    QList<QAccessibleInterface*> children;
    for (int index = 0, count = node.childCount(); index < count; ++index)
        children.append(node.child(index));
    return children;
}

void revealItem(QQuickItem* item)
{
    for (QQuickItem* view = item ? item->parentItem() : nullptr; view; view = view->parentItem()) {
        if (!view->inherits("QQuickFlickable"))
            continue;
        const QRectF place = item->mapRectToItem(view, QRectF(QPointF(), item->size()));
        // What is larger than the view has no place to be scrolled to.
        if (place.height() > view->height() || place.width() > view->width())
            continue;
        const auto scroll = [view](const char* property, const char* origin, const char* extent, qreal from, qreal to,
                                   qreal room) {
            const qreal first = view->property(origin).toReal();
            const qreal last = first + std::max<qreal>(0, view->property(extent).toReal() - room);
            const qreal at = view->property(property).toReal();
            const qreal shift = from < 0 ? from : std::max<qreal>(0, std::min(to - room, from));
            view->setProperty(property, std::clamp(at + shift, first, last));
        };
        scroll("contentY", "originY", "contentHeight", place.top(), place.bottom(), view->height());
        scroll("contentX", "originX", "contentWidth", place.left(), place.right(), view->width());
    }
}

void installAccessibility()
{
    static const bool installed = [] {
        // Factories installed later are asked first.
        QAccessible::installFactory(wrap);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace ui
