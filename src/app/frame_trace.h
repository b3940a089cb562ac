#pragma once

class QQuickWindow;

namespace scene {
class Stage;
}

namespace app {

/// With QT_LOGGING_RULES="vornik.frames.debug=true", writes a line for each frame that reaches the screen: the
/// monotonic clock in nanoseconds when it was swapped, the microseconds since it began, the front screen, and the
/// bare panels that it shows. Off, it costs nothing.
void traceFrames(QQuickWindow& window, const scene::Stage& stage);

} // namespace app
