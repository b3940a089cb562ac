#pragma once

#include <QEvent>
#include <QGuiApplication>

namespace ui {

/// The app's QGuiApplication. A window asks for its next frame with a timer, and the update request that the timer
/// sends the window no longer counts as asked for once it is on its way: whatever changes an item while the request
/// is being delivered asks for another frame, drawn after the first although it has nothing new to show. So the
/// window first hears, while its request still stands, that its frame is coming (`frameComing()`), for whatever must
/// be done just before the frame without asking for one more.
class Application : public QGuiApplication {
    Q_OBJECT

public:
    Application(int& argc, char** argv);

    /// The type of the event that a window receives, through its event filters, just before its timer sends it the
    /// update request for its next frame.
    static QEvent::Type frameComing();

    bool notify(QObject* receiver, QEvent* event) override;
};

} // namespace ui
