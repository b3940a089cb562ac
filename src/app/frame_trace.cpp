#include "app/frame_trace.h"

#include "platform/scene/stage.h"
#include "platform/ui/controls.h"

#include <QLoggingCategory>
#include <QQuickWindow>

#include <atomic>
#include <chrono>

namespace app {
namespace {

Q_LOGGING_CATEGORY(frames, "vornik.frames", QtInfoMsg)

using Clock = std::chrono::steady_clock;

/// The front screen by class name, followed by the bare panels that it shows.
QString whatShows(const scene::Stage& stage)
{
    const scene::Screen* front = nullptr;
    for (const scene::Screen* screen : stage.screens()) {
        using enum scene::Layer;
        if (const auto layer = screen->layer(); layer != Bar && layer != Overlay && layer < Popup)
            front = screen;
    }
    if (!front)
        return "-";
    QString shows = QString::fromLatin1(front->metaObject()->className()).section("::", -1);
    for (const QObject* child : front->children()) {
        const auto* panel = qobject_cast<const ui::Control*>(child);
        if (panel && panel->metaObject() == &ui::Control::staticMetaObject && panel->visible())
            shows += ' ' + panel->objectName();
    }
    return shows;
}

} // namespace

void traceFrames(QQuickWindow& window, const scene::Stage& stage)
{
    if (!frames().isDebugEnabled())
        return;
    struct Frame {
        std::atomic<qint64> begun = 0;
        qint64 ended = 0;
        QString shows;
    };
    const auto now = [] { return qint64(std::chrono::nanoseconds(Clock::now().time_since_epoch()).count()); };
    auto frame = std::make_shared<Frame>();
    // A frame begins on the GUI thread, once the animations have moved. The render thread, if there is one, swaps
    // while the GUI thread runs on, so what the frame shows is read while the GUI thread waits for it to be
    // synchronised.
    QObject::connect(&window, &QQuickWindow::afterAnimating, &window, [frame, now] { frame->begun = now(); });
    QObject::connect(
        &window, &QQuickWindow::beforeSynchronizing, &window, [&stage, frame] { frame->shows = whatShows(stage); },
        Qt::DirectConnection);
    // The frame has reached the screen when it ends, before whatever else waits for its swap runs.
    QObject::connect(
        &window, &QQuickWindow::afterFrameEnd, &window, [frame, now] { frame->ended = now(); }, Qt::DirectConnection);
    QObject::connect(
        &window, &QQuickWindow::frameSwapped, &window,
        [frame, now] {
            const qint64 swapped = frame->ended > frame->begun ? frame->ended : now();
            qCDebug(frames).noquote() << swapped << (swapped - frame->begun) / 1000 << frame->shows;
        },
        Qt::DirectConnection);
}

} // namespace app
