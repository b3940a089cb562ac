#pragma once

#include "platform/scene/stage.h"

#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>

namespace ui {

/// The app's clock as the kit sees it, for the moment in which what lies under a finger has just changed.
///
/// A tap belongs to the control as it was when the finger came down. So a control that has just appeared or changed
/// its caption or its handle ignores a press for a moment, and so does everything for a moment after a page, a dialog
/// or the popup has closed, since a second tap of a quick pair would otherwise land on whatever lay under it. A control
/// that changes while the finger is down lets the press go without a tap. Filtering the window, it holds back such
/// presses before any item sees them; a screen reader's press and the keyboard are left alone.
///
/// A `Tappable` says when it last changed in `changedAt`.
class Moments : public QObject, public scene::Single<Moments> {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static constexpr scene::Millis settling = 300ms;

    explicit Moments(scene::Stage& stage);
    static Moments* create(QQmlEngine*, QJSEngine*);

    /// Milliseconds on the app's clock.
    Q_INVOKABLE double now() const { return double(_clock.elapsed().count()); }
    /// How long a press on a control that changed at `changedAt` still has to wait; 0 when it counts.
    scene::Millis untilSettled(double changedAt) const;
    /// Holds back the presses that reach the window too early.
    void watch(QQuickWindow& window);
    /// How long a press at this point of the window would still be held back.
    scene::Millis untilPressAt(QPointF scene) const;

protected:
    bool eventFilter(QObject* target, QEvent* event) override;

private:
    scene::Millis untilPressOn(const QQuickItem* tappable) const;

    QQuickWindow* _window = nullptr;
    QPointer<QQuickItem> _pressed;
    double _pressedAsOf = 0;
    bool _holdingBack = false;
    scene::Clock& _clock;
    std::vector<const scene::Screen*> _covering;
    scene::Millis _uncoveredAt{-settling};
};

} // namespace ui
