/*
 * Finds items in a Qt Quick scene by path, gathers their texts, tells whether a tap would reach
 * them, and lists text and accessibility faults. Searches by name and by point go topmost first
 * and share one notion of shown: visible, and not a row that a list merely keeps for reuse.
 * whyNotTappable() scrolls and lays out the scene before it asks what takes a tap, so it changes
 * what is on the screen. accessibilityFaults() walks the accessible tree instead, and passes a
 * node's children to readingOrderFaults() to compare their order with their places.
 */
#include "support/view_search.h"

#include <QAccessible>
#include <QFont>
#include <QQuickWindow>

namespace view {
namespace {

/// The browser engine's own items have no type information, so the sanitizer stops at any call on them.
QList<QQuickItem*> childrenOf(const QQuickItem& parent)
{
    return parent.inherits("QQuickWebEngineView") ? QList<QQuickItem*>() : parent.childItems();
}

QList<QQuickItem*> topmostFirst(const QQuickItem& parent)
{
    QList<QQuickItem*> children = childrenOf(parent);
    // Among siblings of equal z the later one is drawn on top. The stable sort keeps their order
    // and the reversal puts the later first: a, b and c with z 0, 1 and 0 come out as b, c, a.
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    std::ranges::reverse(children);
    return children;
}

// Gives the row of a view or a Repeater, or of the first Repeater directly inside another item,
// and null when there is none.
QQuickItem* rowOf(QQuickItem& list, int index)
{
    QQuickItem* row = nullptr;
    if (list.inherits("QQuickItemView")) {
        constexpr int contain = 4;
        // A view creates only the rows near its visible part, so the row must be scrolled to and
        // laid out before itemAtIndex can return it.
        QMetaObject::invokeMethod(&list, "positionViewAtIndex", Q_ARG(int, index), Q_ARG(int, contain));
        layOut(list);
        QMetaObject::invokeMethod(&list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, row), Q_ARG(int, index));
        return row;
    }
    if (list.inherits("QQuickRepeater")) {
        QMetaObject::invokeMethod(&list, "itemAt", Q_RETURN_ARG(QQuickItem*, row), Q_ARG(int, index));
        return row;
    }
    for (QQuickItem* child : list.childItems()) {
        if (child->inherits("QQuickRepeater"))
            return rowOf(*child, index);
    }
    return nullptr;
}

/// A list keeps the rows that it no longer shows, to use them again.
bool isSpareRow(const QQuickItem& item)
{
    // A row's parent item is the view's content item, and the view is one step further up.
    QQuickItem* list = item.parentItem() ? item.parentItem()->parentItem() : nullptr;
    if (!list || !list->inherits("QQuickItemView")
        || item.parentItem() != list->property("contentItem").value<QQuickItem*>() || item.parent() == list
        || !list->property("reuseItems").toBool())
        return false;
    // The header and footer also lie in the content item, but itemAt does not look for them and
    // would make them seem spare.
    for (const char* part : {"headerItem", "footerItem"}) {
        if (list->property(part).value<QQuickItem*>() == &item)
            return false;
    }
    // The view is asked which row it has at this item's centre; a spare row is not the answer, as
    // the view no longer counts it among its rows. Both positions are in the content item's
    // coordinates. Items whose name starts with "section" count as shown whatever the view
    // answers.
    QQuickItem* there = nullptr;
    const QPointF centre = item.position() + item.boundingRect().center();
    QMetaObject::invokeMethod(list, "itemAt", Q_RETURN_ARG(QQuickItem*, there), Q_ARG(qreal, centre.x()),
                              Q_ARG(qreal, centre.y()));
    return there != &item && !item.objectName().startsWith("section");
}

bool isShown(const QQuickItem& item)
{
    return item.isVisible() && !isSpareRow(item);
}

void collectShown(QQuickItem& item, QList<QQuickItem*>& items)
{
    for (QQuickItem* child : topmostFirst(item)) {
        if (isShown(*child)) {
            // Descendants go in before the item itself, so when names repeat, find() takes the
            // innermost match in the topmost branch. A hidden child is left out with everything
            // beneath it.
            collectShown(*child, items);
            items.append(child);
        }
    }
}

// Returns the item that would take a tap at the point, trying children before their parent. A
// child may stick out of its parent, so a point outside the item ends the search only if the item
// clips.
QQuickItem* receiverAt(QQuickItem& item, QPointF scenePoint)
{
    const bool within = item.contains(item.mapFromScene(scenePoint));
    if (!isShown(item) || !item.isEnabled() || (item.clip() && !within))
        return nullptr;
    for (QQuickItem* child : topmostFirst(item)) {
        if (QQuickItem* receiver = receiverAt(*child, scenePoint))
            return receiver;
    }
    // An item that takes no taps gives null, which lets the caller go on to the siblings beneath
    // it.
    return within && takesTaps(item) ? &item : nullptr;
}

void scrollIntoSight(QQuickItem& item)
{
    for (QQuickItem* view = item.parentItem(); view; view = view->parentItem()) {
        if (!view->inherits("QQuickFlickable"))
            continue;
        // Measured anew for each enclosing view, because scrolling an inner one has moved the item
        // within the outer ones.
        const QRectF place = item.mapRectToItem(view, item.boundingRect());
        const auto scroll = [view](const char* property, qreal from, qreal to, qreal room) {
            // Scrolls no further than needed. In a view 600 high, an item from 700 to 750 shifts
            // by 150, so its bottom meets the edge; one from -40 to 10 shifts by -40. An item from
            // 100 to 900 is too tall to fit and shifts by 100, which shows its start.
            const qreal shift = std::min(from, std::max<qreal>(0, to - room));
            view->setProperty(property, view->property(property).toReal() + shift);
        };
        scroll("contentY", place.top(), place.bottom(), view->height());
        scroll("contentX", place.left(), place.right(), view->width());
    }
}

/// Whether the item is a row of a list.
bool isARow(const QQuickItem* item)
{
    const QQuickItem* list = item && item->parentItem() ? item->parentItem()->parentItem() : nullptr;
    return list != nullptr && list->inherits("QQuickItemView")
        && list->property("contentItem").value<QQuickItem*>() == item->parentItem();
}

bool readsInPlaceOrder(const QQuickItem* item)
{
    // The mark covers everything beneath the item that carries it, so the ancestors are searched
    // too.
    for (; item != nullptr; item = item->parentItem()) {
        if (item->property("readsInPlaceOrder").toBool())
            return true;
    }
    return false;
}

/// What a node reads out of the order in which it shows it: one part after another on its left on the same line, or
/// after one right under it.
template <typename Describe>
QStringList readingOrderFaults(QAccessibleInterface& node, const Describe& describe)
{
    QStringList faults;
    QAccessibleInterface* last = nullptr;
    // What asks to be read last, such as a dialog's cross, and is read so.
    QAccessibleInterface* readLast = nullptr;
    for (int index = 0; index < node.childCount(); ++index) {
        QAccessibleInterface* part = node.child(index);
        const auto* item = part ? qobject_cast<QQuickItem*>(part->object()) : nullptr;
        // Skipped parts leave last as it is, so the parts on either side of them are compared with
        // each other.
        if (part == nullptr || part->state().invisible || part->rect().isEmpty() || readsInPlaceOrder(item))
            continue;
        if (item && item->property("readsLast").toBool()) {
            readLast = part;
            continue;
        }
        // Stands before the check for dialogs, so a dialog read after such a part is reported too.
        if (readLast != nullptr)
            faults.append(describe(*part) + " is read after " + describe(*readLast) + ", which is to be read last");
        // A dialog, a popup or a toast lies over the screen, and is read apart from it.
        using enum QAccessible::Role;
        if (part->role() == Dialog || part->role() == AlertMessage || (item && item->inherits("QQuickPopupItem"))) {
            // Forgetting the last part keeps what follows the dialog from being compared with what
            // came before it.
            last = nullptr;
            continue;
        }
        if (last != nullptr) {
            const QRect before = last->rect();
            const QRect after = part->rect();
            // Both overlaps are negative when the parts lie apart in that direction.
            const int sharedDown = std::min(before.bottom(), after.bottom()) - std::max(before.top(), after.top());
            const int sharedAcross = std::min(before.right(), after.right()) - std::max(before.left(), after.left());
            // Two parts share a line when they overlap by more than two thirds of the lower one's
            // height. With heights 30 and 24 the limit is 16: tops at 0 and 3 overlap by 23 and
            // pass, while tops at 0 and 20 overlap by 9 and do not.
            const bool line = sharedDown > std::min(before.height(), after.height()) * 2 / 3;
            if (line && after.right() <= before.left())
                faults.append(describe(*part) + " is read after " + describe(*last) + ", right of it on its line");
            // Parts in neighbouring columns may overlap by a pixel or two; only a wider overlap
            // counts as one above the other.
            if (after.bottom() <= before.top() && sharedAcross > 2)
                faults.append(describe(*part) + " is read after " + describe(*last) + ", which lies under it");
        }
        last = part;
    }
    return faults;
}

} // namespace

QList<QQuickItem*> shownItems(QQuickItem& root)
{
    QList<QQuickItem*> items;
    // The root itself is neither listed nor checked for being shown.
    collectShown(root, items);
    return items;
}

// Follows the path one part at a time, each within the item found before. "list/3/title" finds the
// item named list, then its row with index 3, then title inside that row; the first part that is
// missing gives null.
QQuickItem* find(QQuickItem& root, const QString& path)
{
    QQuickItem* found = &root;
    for (const QString& name : path.split(u'/')) {
        bool isIndex = false;
        // A part that is a whole number is taken as a row index, so an item with such a name
        // cannot be found by it.
        if (const int index = name.toInt(&isIndex); isIndex) {
            found = rowOf(*found, index);
        } else {
            const auto items = shownItems(*found);
            const auto named = std::ranges::find(items, name, &QObject::objectName);
            found = named == items.end() ? nullptr : *named;
        }
        if (!found)
            return nullptr;
    }
    return found;
}

QStringList textsIn(QQuickItem& item)
{
    QStringList texts;
    const bool written =
        item.inherits("QQuickText") || item.inherits("QQuickTextInput") || item.inherits("QQuickTextEdit");
    // Text in the icon font stands for a glyph, not for words to be read.
    if (written && item.property("font").value<QFont>().family() != "Material Icons")
        texts.append(item.property("text").toString());

    QList<QQuickItem*> children = childrenOf(item);
    // A view's rows need not be created in the order they are shown, so they are sorted by place,
    // top to bottom and then left to right.
    if (item.parentItem() && item.parentItem()->inherits("QQuickItemView"))
        std::ranges::stable_sort(children, {}, [](const QQuickItem* row) { return std::pair(row->y(), row->x()); });
    for (QQuickItem* child : children) {
        if (isShown(*child))
            texts += textsIn(*child);
    }
    texts.removeAll(QString());
    return texts;
}

void layOut(QQuickItem& root)
{
    // A parent's size depends on its children's and theirs on the parent's, so it is done on the way down and up.
    root.ensurePolished();
    for (const QPointer<QQuickItem> child : childrenOf(root)) {
        if (child && child->isVisible())
            layOut(*child);
    }
    root.ensurePolished();
}

bool takesTaps(const QQuickItem& item)
{
    // Types are matched by class name through the meta-object, which also accepts derived types
    // and needs none of Qt's private headers.
    return std::ranges::any_of(
        std::array{"QQuickAbstractButton", "QQuickMouseArea", "QQuickTextInput", "QQuickTextEdit", "ui::Shield"},
        [&](const char* type) { return item.inherits(type); });
}

// Gives the reason why a tap at the item's centre would miss it, or an empty string when it would
// arrive. The item must be in a window.
QString whyNotTappable(QQuickItem& item)
{
    if (!item.isEnabled())
        return "it is disabled, or under a dialog or the overlay";
    scrollIntoSight(item);
    QQuickItem& root = *item.window()->contentItem();
    // Scrolling can bring new rows into a list, so the layout is settled before the centre is
    // measured.
    layOut(root);
    if (!root.contains(centreOf(item)))
        return "it is off the screen";

    const QQuickItem* receiver = receiverAt(root, centreOf(item));
    if (!receiver)
        return "nothing there takes taps";
    // A receiver on the item's own branch is accepted: a label is tapped through the button around
    // it, and a card through a button in its middle.
    if (receiver != &item && !receiver->isAncestorOf(&item) && !item.isAncestorOf(receiver))
        return QString("it is covered by '%1' (%2)").arg(receiver->objectName(), receiver->metaObject()->className());
    return {};
}

QPoint centreOf(const QQuickItem& item)
{
    return item.mapToScene(item.boundingRect().center()).toPoint();
}

QStringList misfitTexts(QQuickItem& root)
{
    constexpr qreal slack = 1.5;
    QStringList misfits;
    for (const QQuickItem* each : shownItems(root)) {
        // Text that does not wrap is passed over. For wrapped text the implicit height is what its
        // lines need at the present width, so 40 px of lines in a 20 px item is a misfit, while 41
        // px in 40 is within the slack.
        if (each->inherits("QQuickText") && each->property("wrapMode").toInt() != 0
            && std::abs(each->height() - each->implicitHeight()) > slack)
            misfits.append(QString("'%1' is %2 px tall for lines of %3 px")
                               .arg(each->property("text").toString())
                               .arg(each->height())
                               .arg(each->implicitHeight()));
    }
    return misfits;
}

QStringList accessibilityFaults(QQuickWindow& window)
{
    using enum QAccessible::Role;
    static const QList actionable{Button,  CheckBox, RadioButton, EditableText, ComboBox,
                                  PageTab, Link,     SpinBox,     Slider};
    // These must also offer a press action; the other actionable roles need only a name.
    static const QList pressable{Button, CheckBox, RadioButton, PageTab};
    // As when a screen reader connects, which makes Qt's controls set their accessible role and state anew.
    QAccessible::setActive(true);
    QStringList faults;
    const auto describe = [](const QAccessibleInterface& node) {
        const QObject* object = node.object();
        return object == nullptr
            ? QString("a nameless node")
            : QString("%1 '%2' \"%3\"")
                  .arg(object->metaObject()->className(), object->objectName(), node.text(QAccessible::Name).left(40));
    };
    // What a screen reader cannot tell apart: controls of one layer that share a name.
    QHash<std::pair<const QAccessibleInterface*, QString>, int> named;
    // The nearest dialog or alert around the node being visited, or null on the screen itself.
    const QAccessibleInterface* layer = nullptr;
    const std::function<void(QAccessibleInterface*, int)> visit = [&](QAccessibleInterface* node, int depth) {
        constexpr int deepest = 96;
        // The depth limit ends the walk even if the tree should loop; nodes below it are not
        // checked.
        if (node == nullptr || !node->isValid() || depth > deepest)
            return;
        const QAccessible::State state = node->state();
        if (state.invisible) {
            faults.append(describe(*node) + " is hidden but in the tree");
            // Its children are not visited, so a hidden branch is reported once, at its top.
            return;
        }
        QObject* object = node->object();
        if (object != nullptr && object->inherits("QQuickWebEngineView"))
            return;
        if (actionable.contains(node->role()) && node->text(QAccessible::Name).trimmed().isEmpty())
            faults.append(describe(*node) + " has no name");
        // Comparing with exactly 2 reports a repeated name once: three "Close" buttons in one
        // layer give one fault, while one on the screen and one in a dialog give none.
        if (actionable.contains(node->role()) && !node->text(QAccessible::Name).trimmed().isEmpty()
            && ++named[{layer, node->text(QAccessible::Name)}] == 2)
            faults.append(describe(*node) + " shares its name with another control");
        const QAccessibleInterface* const outer = layer;
        // Changed only after the name check, so a dialog belongs to the layer around it and its
        // contents to its own.
        if (node->role() == QAccessible::Dialog || node->role() == QAccessible::AlertMessage)
            layer = node;
        if (const auto* item = qobject_cast<QQuickItem*>(object)) {
            // Compared only for items that have this property; others may read as whatever role Qt
            // gives them.
            if (const QVariant role = item->property("accessibleRole"); role.isValid() && role.toInt() != node->role())
                faults.append(describe(*node) + QString(" reads as role %1").arg(node->role()));
            if (!item->isEnabled() && !state.disabled)
                faults.append(describe(*node) + " reads as enabled");
            if (item->inherits("QQuickAbstractButton") && item->property("checked").toBool() != bool(state.checked))
                faults.append(describe(*node) + " reads with the wrong checked state");
        }
        if (pressable.contains(node->role())
            && (node->actionInterface() == nullptr
                || !node->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction())))
            faults.append(describe(*node) + " cannot be pressed");

        // A list's rows, read from top to bottom, never lie over each other.
        QRect lastRow;
        for (int child = 0; child < node->childCount(); ++child) {
            QAccessibleInterface* row = node->child(child);
            if (row == nullptr || !isARow(qobject_cast<QQuickItem*>(row->object())) || row->state().invisible)
                continue;
            const QRect place = row->rect();
            // Rows that merely touch do not intersect. Comparing y before x suits grids as well:
            // cells at x 0 and 100 on one line, then x 0 on the next, are in order.
            if (!lastRow.isNull()
                && (place.intersects(lastRow) || std::pair(place.y(), place.x()) < std::pair(lastRow.y(), lastRow.x())))
                faults.append(describe(*row) + " lies over or before the row read before it");
            lastRow = place;
        }
        faults += readingOrderFaults(*node, describe);
        for (int child = 0; child < node->childCount(); ++child)
            visit(node->child(child), depth + 1);
        // Restored so that the siblings read after a dialog count towards the outer layer again.
        layer = outer;
    };
    visit(QAccessible::queryAccessibleInterface(&window), 0);
    return faults;
}

} // namespace view
