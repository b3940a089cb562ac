#include "platform/ui/stage_view.h"

#include "platform/memory.h"
#include "platform/ui/accessible_item.h"
#include "platform/ui/application.h"

#include <QAbstractEventDispatcher>
#include <QAccessible>
#include <QDirIterator>
#include <QKeyEvent>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>

namespace ui {
namespace {

QString bareName(const QMetaObject& type)
{
    return QString::fromLatin1(type.className()).section("::", -1);
}

/// Every QML file of the app, by file name; the views' names end in "View.qml".
const QHash<QString, QUrl>& allFiles()
{
    static const auto files = [] {
        QHash<QString, QUrl> found;
        for (QDirIterator each(":/qt/qml/Vornik", {"*.qml"}, QDir::Files, QDirIterator::Subdirectories);
             each.hasNext();) {
            const QUrl url("qrc" + each.next());
            found.insert(url.fileName(), url);
        }
        return found;
    }();
    return files;
}

/// Whether the object is the browser engine's view, whose inside is the engine's own: it lays out its pages itself,
/// runs none of the view's bindings, and is built without the type information that the sanitizers read, so that
/// even a call on one of its objects reads as a call on no object at all.
bool isBrowser(const QObject& object)
{
    return object.inherits("QQuickWebEngineView");
}

/// Lays out what waits to be laid out in the item, then in each of its children, and in the item again once they
/// have their sizes.
void layOutFromTheTop(QQuickItem& item)
{
    item.ensurePolished();
    if (isBrowser(item))
        return;
    // Laying out a list may drop rows.
    for (const QPointer<QQuickItem> child : item.childItems()) {
        if (child && child->isVisible())
            layOutFromTheTop(*child);
    }
    item.ensurePolished();
}

/// Whether `held` lies in a web page within `within`. The browser engine's own items have no type information, so the
/// sanitizer stops at any call on them: only the page's view is asked.
bool inPage(const QQuickItem& within, const QQuickItem* held)
{
    if (!held || (&within != held && !within.isAncestorOf(held)))
        return false;
    if (within.inherits("QQuickWebEngineView"))
        return true;
    const QList<QQuickItem*> children = within.childItems();
    return std::ranges::any_of(children, [&](const QQuickItem* child) { return inPage(*child, held); });
}

/// The controls that Tab moves through in `within`, in the order in which a screen reader reads them, so that Tab
/// and a reader agree: the order in which the items were declared is not the order on the screen. A web page moves
/// the focus through its own links. The walk starts from the window, as an item that a reader does not see itself,
/// such as a screen's slot, has no node of its own.
QList<QQuickItem*> tabStops(QQuickItem& within)
{
    QList<QQuickItem*> stops;
    const std::function<void(QAccessibleInterface&)> walk = [&](QAccessibleInterface& node) {
        for (QAccessibleInterface* child : childrenInReadingOrder(node)) {
            auto* item = child ? qobject_cast<QQuickItem*>(child->object()) : nullptr;
            const bool inside = item && within.isAncestorOf(item);
            if (!inside && (!item || !item->isAncestorOf(&within)))
                continue;
            const QAccessible::State state = child->state();
            if (inside && item->activeFocusOnTab() && item->isVisible() && item->isEnabled() && !state.invisible
                && !state.disabled && !stops.contains(item))
                stops.append(item);
            if (!item->inherits("QQuickWebEngineView"))
                walk(*child);
        }
    };
    if (QAccessibleInterface* top = within.window() ? QAccessible::queryAccessibleInterface(within.window()) : nullptr)
        walk(*top);
    return stops;
}

/// The row of a list that `item` is or lies in, with its list.
std::pair<QQuickItem*, QQuickItem*> listRowOf(QQuickItem* item)
{
    for (QQuickItem* row = item; row != nullptr; row = row->parentItem()) {
        QQuickItem* content = row->parentItem();
        QQuickItem* list = content ? content->parentItem() : nullptr;
        if (list && list->inherits("QQuickItemView") && list->property("contentItem").value<QQuickItem*>() == content)
            return {row, list};
    }
    return {};
}

/// The first control of the row `to` of `list`, or its last, scrolled into sight; a row without one is passed over
/// for the next in that direction.
QQuickItem* stopOfRow(QQuickItem& list, int to, bool backwards)
{
    constexpr int contain = 4;
    for (const int count = list.property("count").toInt(); to >= 0 && to < count; to += backwards ? -1 : 1) {
        QMetaObject::invokeMethod(&list, "positionViewAtIndex", Q_ARG(int, to), Q_ARG(int, contain));
        QMetaObject::invokeMethod(&list, "forceLayout");
        QQuickItem* shown = nullptr;
        QMetaObject::invokeMethod(&list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, shown), Q_ARG(int, to));
        if (shown != nullptr && shown->activeFocusOnTab())
            return shown;
        if (const QList<QQuickItem*> stops = shown ? tabStops(*shown) : QList<QQuickItem*>(); !stops.isEmpty())
            return backwards ? stops.last() : stops.first();
    }
    return nullptr;
}

int indexOfRow(QQuickItem& list, const QQuickItem& row)
{
    int index = -1;
    const QPointF centre = row.position() + row.boundingRect().center();
    QMetaObject::invokeMethod(&list, "indexAt", Q_RETURN_ARG(int, index), Q_ARG(qreal, centre.x()),
                              Q_ARG(qreal, centre.y()));
    return index;
}

/// Where Tab goes in a list rather than to `next`, as a list shows only some of its rows: on from the list's last
/// row in sight to its next, back from its first to the one before, and into the list at its first row, each
/// scrolled into sight. Null where Tab goes to `next`.
QQuickItem* rowPastSight(QQuickItem* held, QQuickItem& next, bool backwards)
{
    if (const auto [row, list] = listRowOf(held); row != nullptr && !list->isAncestorOf(&next)) {
        const int index = indexOfRow(*list, *row);
        if (QQuickItem* stop = index < 0 ? nullptr : stopOfRow(*list, index + (backwards ? -1 : 1), backwards))
            return stop;
    }
    if (const auto [row, list] = listRowOf(&next);
        row != nullptr && !backwards && !list->isAncestorOf(held) && indexOfRow(*list, *row) > 0)
        return stopOfRow(*list, 0, false);
    return nullptr;
}

QUrl viewOf(const scene::Screen& screen)
{
    for (const QMetaObject* type = screen.metaObject(); type; type = type->superClass()) {
        if (const auto view = allFiles().find(bareName(*type) + "View.qml"); view != allFiles().end())
            return *view;
    }
    return {};
}

} // namespace

ScreenSlot::ScreenSlot(QQuickItem* parent)
    : QQuickItem(parent)
{
    setFlag(ItemIsFocusScope);
}

void ScreenSlot::setScreen(scene::Screen* screen)
{
    if (_screen == screen)
        return;
    if (_screen)
        _screen->disconnect(this);
    delete std::exchange(_view, nullptr);

    _screen = screen;
    if (_screen)
        connect(_screen, &scene::Screen::shownChanged, this, &ScreenSlot::follow);
    follow();
    emit screenChanged();
}

ScreenSlot::~ScreenSlot()
{
    // Whatever watches the view's objects hears of their end.
    if (_view && _silent)
        silence(*_view, false);
    delete std::exchange(_view, nullptr);
}

void ScreenSlot::retire()
{
    if (_screen)
        _screen->disconnect(this);
    setVisible(false);
    setEnabled(false);
}

void ScreenSlot::silence()
{
    if (_view && !std::exchange(_silent, true))
        silence(*_view, true);
}

void ScreenSlot::silence(QObject& top, bool silent)
{
    QSet<QObject*> seen;
    std::vector<QObject*> left{&top};
    while (!left.empty()) {
        QObject* object = left.back();
        left.pop_back();
        if (seen.contains(object))
            continue;
        seen.insert(object);
        object->blockSignals(silent);
        if (isBrowser(*object))
            continue;
        const QObjectList& children = object->children();
        left.insert(left.end(), children.begin(), children.end());
        if (const auto* item = qobject_cast<QQuickItem*>(object)) {
            const QList<QQuickItem*> shown = item->childItems();
            left.insert(left.end(), shown.begin(), shown.end());
        }
    }
}

void ScreenSlot::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (_view)
        _view->setSize(size());
}

void ScreenSlot::follow()
{
    const bool shown = _screen && _screen->isShown();
    if (shown && !_view)
        loadView();
    setVisible(shown);
}

void ScreenSlot::loadView()
{
    // A view that has not been read yet is read here, at once.
    QQmlComponent component(qmlEngine(this), viewOf(*_screen));
    _view = qobject_cast<QQuickItem*>(component.beginCreate(qmlEngine(this)->rootContext()));
    if (!_view) {
        qCritical().noquote() << "No view for" << bareName(*_screen->metaObject()) << component.errorString();
        return;
    }
    component.setInitialProperties(_view, {{"screen", QVariant::fromValue(_screen.data())}});
    _view->setParent(this);
    _view->setParentItem(this);
    _view->setSize(size());
    component.completeCreate();
    setObjectName(bareName(*_screen->metaObject()));
}

void StageView::componentComplete()
{
    QQuickItem::componentComplete();
    // One tap may show and hide several screens; only where that ends is laid out.
    const auto restackSoon = [this] {
        if (!std::exchange(_restackDue, true))
            QMetaObject::invokeMethod(this, &StageView::restack, Qt::QueuedConnection);
        polish();
    };
    connect(_stage, &scene::Stage::restacked, this, restackSoon);
    connect(_stage, &scene::Stage::cleared, this, [this] {
        // The screens go next, and would be read by the bindings of their views as they go.
        for (auto& [screen, slot] : _slots)
            dropAfterTheFrame(std::move(slot));
        _slots.clear();
        for (const auto& slot : _closed)
            slot->silence();
    });
    // What the closed views freed goes back to the system once the screens have come to rest. Without this, a few
    // sign-ins left the app 10 to 15 MB larger, all of it free. The script engine counts only its own heap, so a
    // picture that a view read through a script value stays until the engine next collects, which it may not do for
    // many screens: a few pictures a sign-in then stayed for good.
    _giveBack.setSingleShot(true);
    _giveBack.setInterval(1000);
    connect(&_giveBack, &QTimer::timeout, this, [this] {
        if (QQmlEngine* engine = qmlEngine(this))
            engine->collectGarbage();
        giveBackFreedMemory();
    });
    _restackDue = true;
    restack();
    if (window()) {
        connect(window(), &QQuickWindow::frameSwapped, this, &StageView::readViews, Qt::SingleShotConnection);
        window()->installEventFilter(this);
    }
}

bool StageView::eventFilter(QObject* watched, QEvent* event)
{
    // Left to itself, a window lays out what waits in no set order before a frame, often a child layout before its
    // parent. The layouts of Qt 6.4 then lose the height that a wrapped text takes once it has its width: the text
    // keeps the height that it had at the few pixels of width that it had while its view, loaded part or row was
    // being built, hundreds of pixels, in a layout whose own size does not change. From the top down, each layout has
    // its own size before its children take theirs. It is done as the window's timer is about to ask for the frame,
    // while the request still stands, so that what it changes is drawn in that frame rather than asking for another:
    // once the request is on its way, each countdown's tick on the match list was drawn twice with OpenGL. A request
    // that comes otherwise, such as one sent by a test, is laid out as it comes.
    if (event->type() == Application::frameComing() && watched == window()) {
        layOutFromTheTop(*this);
        _laidOut = true;
        // Only for the request that this timer sends, which it sends before its event has been handled.
        QMetaObject::invokeMethod(
            this, [this] { _laidOut = false; }, Qt::QueuedConnection);
    }
    if ((event->type() == QEvent::UpdateRequest && !std::exchange(_laidOut, false)) || event->type() == QEvent::Expose)
        layOutFromTheTop(*this);
    // The frame that a read gave way to has been begun once this event has been handled. A window's timer is the one
    // that asks for its frames, which it may also end without one.
    const bool frameBegins = event->type() == QEvent::UpdateRequest || event->type() == QEvent::Timer;
    if (frameBegins && watched == window() && std::exchange(_readAfterFrame, false))
        QMetaObject::invokeMethod(this, &StageView::readNextView, Qt::QueuedConnection);
    if (event->type() == QEvent::KeyPress) {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        const bool tab = key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab;
        if (tab && !(key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
            && moveFocus(key.key() == Qt::Key_Backtab || (key.modifiers() & Qt::ShiftModifier)))
            return true;
    }
    return QQuickItem::eventFilter(watched, event);
}

bool StageView::moveFocus(bool backwards)
{
    QQuickWindow* const shown = window();
    QQuickItem* const held = shown ? shown->activeFocusItem() : nullptr;
    // What holds the focus outside the screens, such as a dropdown's options, moves it itself.
    if (!shown || (held && held != shown->contentItem() && held != this && !isAncestorOf(held)))
        return false;
    // Through every screen that shows and takes input, the tab bar after the page; a dialog blocks what is under it.
    if (inPage(*this, held))
        return false;
    const QList<QQuickItem*> stops = tabStops(*this);
    if (stops.isEmpty())
        return false;
    // The stop that holds the focus, the innermost where one lies in another, such as a field's text in its frame.
    auto at = stops.end();
    for (auto stop = stops.begin(); stop != stops.end(); ++stop) {
        if ((*stop == held || (*stop)->isAncestorOf(held)) && (at == stops.end() || (*at)->isAncestorOf(*stop)))
            at = stop;
    }
    const qsizetype index = at == stops.end() ? (backwards ? 0 : -1) : at - stops.begin();
    QQuickItem* next = stops[(index + (backwards ? -1 : 1) + stops.size()) % stops.size()];
    // Only a row that a screen reader cannot yet move to, one that the list has put aside or not built; the others
    // come in their order.
    if (QQuickItem* row = rowPastSight(at == stops.end() ? nullptr : *at, *next, backwards);
        row && !stops.contains(row))
        next = row;
    next->forceActiveFocus(backwards ? Qt::BacktabFocusReason : Qt::TabFocusReason);
    revealItem(next);
    return true;
}

void StageView::readViews()
{
    // Reading a view's file and its types is a good part of opening it the first time. Once the first screen shows,
    // every view is read and kept, the files named first before the rest.
    for (const QString& name : std::as_const(_readFirst))
        _unread.append(allFiles().value(name + ".qml"));
    for (auto each = allFiles().begin(); each != allFiles().end(); ++each)
        if (each.key().endsWith("View.qml") && !_unread.contains(*each))
            _unread.append(*each);
    _unread.removeAll(QUrl());
    readNextView();
}

void StageView::readNextView()
{
    // One at a time, each in a pass of its own through the event loop, so that a tap or a frame waits for one at most.
    // They are read on this thread, not the loader's: the loader reads the types that a view uses on the thread that
    // reads the view, and in Qt 6.4 it may trim its cache of types as it goes, destroying the compiled files of views
    // that have closed. On the loader's thread that raced with this thread's script engine, which those files are
    // linked to, and corrupted its heap while bindings ran and garbage was collected.
    if (_unread.isEmpty())
        return;
    // A frame that is due goes first. Without a display's vertical sync to wait for, a window asks for its next frame
    // with a timer of a few milliseconds, and the reads, queued one after another, ran ahead of it: the sign-in form's
    // first frame waited for two or three more views, some 10 ms, after the form was built.
    if (frameDue()) {
        _readAfterFrame = true;
        return;
    }
    _read.push_back(
        std::make_unique<QQmlComponent>(qmlEngine(this), _unread.takeFirst(), QQmlComponent::PreferSynchronous));
    QMetaObject::invokeMethod(this, &StageView::readNextView, Qt::QueuedConnection);
}

bool StageView::frameDue() const
{
    const QAbstractEventDispatcher* const dispatcher = QAbstractEventDispatcher::instance();
    return window() && dispatcher && !dispatcher->registeredTimers(window()).isEmpty();
}

void StageView::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    for (const auto& [screen, slot] : _slots)
        slot->setSize(size());
}

void StageView::updatePolish()
{
    restack();
}

void StageView::restack()
{
    if (!std::exchange(_restackDue, false))
        return;

    // The tabs and what is shown again and again keep their views; a closed page or dialog gives its memory back.
    for (auto each = _slots.begin(); each != _slots.end();) {
        using enum scene::Layer;
        const scene::Screen* screen = each->second->screen();
        if (!screen || (!screen->isShown() && screen->layer() != Tab && screen->layer() != Overlay)) {
            dropAfterTheFrame(std::move(each->second));
            each = _slots.erase(each);
        } else {
            ++each;
        }
    }

    bool hidden = false;
    bool blocked = false;
    ScreenSlot* front = nullptr;
    const std::vector screens = _stage->screens();
    for (auto index = qsizetype(screens.size()) - 1; index >= 0; --index) {
        const auto traits = scene::traitsOf(screens[index]->layer());
        ScreenSlot& slot = slotOf(screens[index]);
        slot.setZ(qreal(index));
        slot.setVisible(!hidden);
        slot.setEnabled(!blocked);
        if (!front && (traits.blocksWhatIsBelow || index == 0))
            front = &slot;
        hidden |= traits.hidesWhatIsBelow;
        blocked |= traits.blocksWhatIsBelow;
    }
    if (front)
        focusFront(*front, false);
}

void StageView::focusFront(ScreenSlot& front, bool drawn)
{
    const bool arrived = std::exchange(_front, &front) != &front;
    front.forceActiveFocus();
    // A screen that was covered gets back the control that had the focus, such as the one that opened the dialog
    // over it. One that comes to the front gives it to its first control, once its view has one to give it to.
    QQuickItem* const held = window() ? window()->activeFocusItem() : nullptr;
    if (!arrived || !held || (held != &front && (inPage(front, held) || held->activeFocusOnTab())))
        return;
    // The first in the order in which Tab moves and a screen reader reads, once the view has a control, and once a
    // frame has shown it: walking the reader's tree of a view just built held its first frame back by some
    // milliseconds. The chain of focus says cheaply whether it has a control, as this is asked again after each
    // frame until it does. A window lays out before it tells that it has animated, so only the end of the frame
    // comes after it.
    if (QQuickItem* const chained = front.nextItemInFocusChain(true); drawn && chained && front.isAncestorOf(chained)) {
        const QList<QQuickItem*> stops = tabStops(front);
        (stops.isEmpty() ? chained : stops.first())->forceActiveFocus(Qt::OtherFocusReason);
        return;
    }
    _front = nullptr;
    connect(
        window(), &QQuickWindow::frameSwapped, this,
        [this, slot = QPointer<ScreenSlot>(&front)] {
            // Unless another screen came to the front meanwhile.
            if (slot && slot->isVisible() && !_front)
                focusFront(*slot, true);
        },
        Qt::SingleShotConnection);
}

void StageView::dropAfterTheFrame(std::unique_ptr<ScreenSlot> slot)
{
    // Taking a view apart took as long as building the next one, which waited for it.
    if (!slot->screen() || !window())
        return;
    slot->retire();
    // The frame without them is one that begins from here on: a frame that was being drawn as they closed may swap
    // while the next screen is built, and the views were then taken apart before that screen's first frame, which
    // waited.
    if (_closed.empty())
        connect(
            window(), &QQuickWindow::afterAnimating, this,
            [this] {
                connect(
                    window(), &QQuickWindow::frameSwapped, this,
                    [this] {
                        _closed.clear();
                        _giveBack.start();
                    },
                    Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
            },
            Qt::SingleShotConnection);
    _closed.push_back(std::move(slot));
}

ScreenSlot& StageView::slotOf(scene::Screen* screen)
{
    auto& slot = _slots[screen];
    if (!slot) {
        slot = std::make_unique<ScreenSlot>(this);
        QQmlEngine::setContextForObject(slot.get(), qmlContext(this));
        slot->setSize(size());
    }
    slot->setScreen(screen);
    return *slot;
}

} // namespace ui
