#include "platform/desktop/page/page_reader.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QQuickView>

namespace {

QPointer<QQuickView> shownView;

class PageNode;

/// Every node of the page's window is seen through one of these, made once for each node Qt has.
QHash<QAccessible::Id, QAccessible::Id>& nodes()
{
    static QHash<QAccessible::Id, QAccessible::Id> byInner;
    return byInner;
}

QAccessibleInterface* seen(QAccessibleInterface* inner);

/// The process, whose one window is the page's.
class PageApplication final : public QAccessibleInterface {
public:
    bool isValid() const override { return true; }
    QObject* object() const override { return qApp; }
    QWindow* window() const override { return nullptr; }
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation) const override
    {
        return {};
    }
    QAccessibleInterface* focusChild() const override { return page() ? page()->focusChild() : nullptr; }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        return page() && page()->rect().contains(x, y) ? page() : nullptr;
    }
    QAccessibleInterface* parent() const override { return nullptr; }
    QAccessibleInterface* child(int index) const override { return index == 0 ? page() : nullptr; }
    int childCount() const override { return page() ? 1 : 0; }
    int indexOfChild(const QAccessibleInterface* child) const override { return child && child == page() ? 0 : -1; }
    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Name ? QGuiApplication::applicationDisplayName() : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::Application; }
    QAccessible::State state() const override { return {}; }

private:
    /// The window while it shows a page.
    static QAccessibleInterface* page()
    {
        return shownView && shownView->isVisible() ? seen(QAccessible::queryAccessibleInterface(shownView.data()))
                                                   : nullptr;
    }
};

/// One node of the window, as Qt and the engine give it, with a press action on what can be pressed: a press is a
/// tap on its middle. The node is known by its id, since the engine deletes its nodes as the page changes.
class PageNode final : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    explicit PageNode(QAccessibleInterface& inner)
        : _inner(QAccessible::uniqueId(&inner))
    {
    }

    bool isValid() const override { return inner() && inner()->isValid(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return inner() ? inner()->window() : nullptr; }
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation match) const override
    {
        auto found = inner() ? inner()->relations(match) : decltype(relations(match))();
        for (auto& [node, relation] : found)
            node = seen(node);
        return found;
    }
    QAccessibleInterface* focusChild() const override { return inner() ? seen(inner()->focusChild()) : nullptr; }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        return inner() ? seen(inner()->childAt(x, y)) : nullptr;
    }
    QAccessibleInterface* parent() const override
    {
        if (!inner())
            return nullptr;
        if (inner()->object() == shownView.data())
            return QAccessible::queryAccessibleInterface(qApp);
        return seen(inner()->parent());
    }
    QAccessibleInterface* child(int index) const override { return inner() ? seen(inner()->child(index)) : nullptr; }
    int childCount() const override { return inner() ? inner()->childCount() : 0; }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        for (int index = 0, count = childCount(); index < count; ++index) {
            if (this->child(index) == child)
                return index;
        }
        return -1;
    }
    QString text(QAccessible::Text kind) const override { return inner() ? inner()->text(kind) : QString(); }
    void setText(QAccessible::Text kind, const QString& text) override
    {
        if (inner())
            inner()->setText(kind, text);
    }
    QRect rect() const override { return inner() ? inner()->rect() : QRect(); }
    QAccessible::Role role() const override { return inner() ? inner()->role() : QAccessible::NoRole; }
    QAccessible::State state() const override { return inner() ? inner()->state() : QAccessible::State(); }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (!inner())
            return nullptr;
        if (type == QAccessible::ActionInterface)
            return pressable() || inner()->actionInterface() ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
        return inner()->interface_cast(type);
    }

    QStringList actionNames() const override
    {
        QStringList names =
            inner() && inner()->actionInterface() ? inner()->actionInterface()->actionNames() : QStringList();
        if (pressable() && !names.contains(pressAction()))
            names.prepend(pressAction());
        return names;
    }
    void doAction(const QString& name) override
    {
        if (name == pressAction() && pressable())
            return tap();
        if (inner() && inner()->actionInterface())
            inner()->actionInterface()->doAction(name);
    }
    QStringList keyBindingsForAction(const QString& name) const override
    {
        return inner() && inner()->actionInterface() ? inner()->actionInterface()->keyBindingsForAction(name)
                                                     : QStringList();
    }

private:
    QAccessibleInterface* inner() const { return QAccessible::accessibleInterface(_inner); }

    /// What the page's own code acts on when it is tapped.
    bool pressable() const
    {
        using enum QAccessible::Role;
        static const QList roles{Link, Button, CheckBox, RadioButton, MenuItem, PageTab, ComboBox};
        return inner() && roles.contains(inner()->role()) && !inner()->state().disabled;
    }

    void tap()
    {
        if (!shownView)
            return;
        const QPoint global = rect().center();
        const QPointF local = shownView->mapFromGlobal(global);
        if (!QRectF(QPointF(), shownView->size()).contains(local)) {
            // Out of sight: focusing it brings it into view, where the next press taps it.
            if (inner()->actionInterface())
                inner()->actionInterface()->doAction(setFocusAction());
            return;
        }
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent event(type, local, local, global, Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QGuiApplication::sendEvent(shownView.data(), &event);
        }
    }

    QAccessible::Id _inner;
};

QAccessibleInterface* seen(QAccessibleInterface* inner)
{
    if (!inner)
        return nullptr;
    if (inner->role() == QAccessible::Application)
        return inner;
    const QAccessible::Id id = QAccessible::uniqueId(inner);
    if (QAccessibleInterface* known = QAccessible::accessibleInterface(nodes().value(id)); known && known->isValid())
        return known;
    // The nodes of pages that have gone go with them.
    for (auto each = nodes().begin(); each != nodes().end();) {
        if (QAccessibleInterface* node = QAccessible::accessibleInterface(each.value()); !node || !node->isValid()) {
            if (node)
                QAccessible::deleteAccessibleInterface(each.value());
            each = nodes().erase(each);
        } else {
            ++each;
        }
    }
    auto* node = new PageNode(*inner);
    nodes().insert(id, QAccessible::registerAccessibleInterface(node));
    return node;
}

QAccessibleInterface* applicationOf(const QString&, QObject* object)
{
    return object == qApp ? new PageApplication : nullptr;
}

} // namespace

void showToScreenReaders(QQuickView& view)
{
    shownView = &view;
    QAccessible::installFactory(applicationOf);
}
