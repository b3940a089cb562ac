#include "platform/ui/moments.h"

#include <QJSEngine>
#include <QPointerEvent>

namespace ui {
namespace {

constexpr auto changedAt = "changedAt";

/// The topmost control that takes input at the point of the scene. What only lies over it, such as the toast's
/// layer, takes no press.
QQuickItem* tappableAt(QQuickItem& item, QPointF scene)
{
    if (!item.isVisible() || !item.isEnabled())
        return nullptr;
    QList<QQuickItem*> children = item.childItems();
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (QQuickItem* found = tappableAt(**child, scene))
            return found;
    }
    return item.property(changedAt).isValid() && item.contains(item.mapFromScene(scene)) ? &item : nullptr;
}

/// A page, a dialog or the popup: what a tap that closes it may reach through to once it has gone.
bool covers(const scene::Screen& screen)
{
    return screen.layer() >= scene::Layer::Page && screen.layer() != scene::Layer::Overlay
        && screen.layer() != scene::Layer::Toast;
}

} // namespace

Moments::Moments(scene::Stage& stage)
    : _clock(stage.clock())
{
    connect(&stage, &scene::Stage::restacked, this, [this, &stage] {
        std::vector<const scene::Screen*> covering;
        for (const scene::Screen* screen : stage.screens()) {
            if (covers(*screen))
                covering.push_back(screen);
        }
        const bool closed = std::ranges::any_of(
            _covering, [&](const auto* was) { return std::ranges::find(covering, was) == covering.end(); });
        if (closed)
            _uncoveredAt = _clock.elapsed();
        _covering = std::move(covering);
    });
}

Moments* Moments::create(QQmlEngine*, QJSEngine*)
{
    if (!instance) {
        // A window outside the app, such as the file dialog's, has no stage of its own: only its own changes count.
        static scene::SystemClock clock;
        static scene::Stage stage(clock);
        static Moments alone(stage);
        instance = &alone;
    }
    QJSEngine::setObjectOwnership(instance, QJSEngine::CppOwnership);
    return instance;
}

scene::Millis Moments::untilPressAt(QPointF scene) const
{
    return _window ? untilPressOn(tappableAt(*_window->contentItem(), scene)) : 0ms;
}

scene::Millis Moments::untilPressOn(const QQuickItem* tappable) const
{
    return untilSettled(tappable ? tappable->property(changedAt).toDouble() : -1e15);
}

void Moments::watch(QQuickWindow& window)
{
    _window = &window;
    window.installEventFilter(this);
}

bool Moments::eventFilter(QObject* target, QEvent* event)
{
    if (target != _window || !event->isPointerEvent())
        return false;
    const auto& pointer = static_cast<const QPointerEvent&>(*event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::TouchBegin:
        if (pointer.points().isEmpty())
            return false;
        _pressed = tappableAt(*_window->contentItem(), pointer.points().constFirst().scenePosition());
        _pressedAsOf = _pressed ? _pressed->property(changedAt).toDouble() : 0;
        _holdingBack = untilPressOn(_pressed) > 0ms;
        return _holdingBack;
    case QEvent::MouseMove:
    case QEvent::TouchUpdate:
        return _holdingBack;
    case QEvent::MouseButtonRelease:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        if (std::exchange(_holdingBack, false))
            return true;
        // The control changed under the finger: the press ends without a tap.
        if (_pressed && _pressed->property(changedAt).toDouble() != _pressedAsOf) {
            _pressed->ungrabMouse();
            _pressed->ungrabTouchPoints();
            _pressed = nullptr;
            return true;
        }
        return false;
    default:
        return false;
    }
}

scene::Millis Moments::untilSettled(double changedAt) const
{
    const scene::Millis since = std::max(scene::Millis(qint64(changedAt)), _uncoveredAt);
    return std::max(since + settling - _clock.elapsed(), 0ms);
}

} // namespace ui
