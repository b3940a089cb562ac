#include "platform/ui/one_finger.h"

#include <QCoreApplication>
#include <QTouchEvent>

namespace ui {

bool OneFinger::eventFilter(QObject* target, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::TouchCancel)
        _finger.reset();
    if (type != QEvent::TouchBegin && type != QEvent::TouchUpdate && type != QEvent::TouchEnd)
        return false;

    auto& touch = static_cast<QTouchEvent&>(*event);
    if (type == QEvent::TouchBegin && !touch.points().isEmpty())
        _finger = touch.points().constFirst().id();

    QList<QEventPoint> kept;
    for (const QEventPoint& point : touch.points()) {
        if (point.id() == _finger)
            kept.append(point);
    }
    const bool lifted = !kept.isEmpty() && kept.constFirst().state() == QEventPoint::Released;
    if (kept.size() == touch.points().size()) {
        if (lifted)
            _finger.reset();
        return false;
    }

    // Accepted as it stands, so that no mouse press is made of the other fingers.
    touch.setAccepted(true);
    if (kept.isEmpty())
        return true;
    const QEvent::Type keptType = lifted                    ? QEvent::TouchEnd
        : kept.constFirst().state() == QEventPoint::Pressed ? QEvent::TouchBegin
                                                            : QEvent::TouchUpdate;
    QTouchEvent alone(keptType, touch.pointingDevice(), touch.modifiers(), kept);
    alone.setTimestamp(touch.timestamp());
    QCoreApplication::sendEvent(target, &alone);
    return true;
}

} // namespace ui
