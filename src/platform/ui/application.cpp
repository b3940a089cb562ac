#include "platform/ui/application.h"

#include <QWindow>

namespace ui {

Application::Application(int& argc, char** argv)
    : QGuiApplication(argc, argv)
{
}

QEvent::Type Application::frameComing()
{
    static const auto type = QEvent::Type(QEvent::registerEventType());
    return type;
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    // The only timer of a window is the one that asks for its frames. Its event goes to the window's platform side
    // before any event filter, and that side sends the update request at once.
    if (event->type() == QEvent::Timer && receiver->isWindowType()) {
        QEvent coming(frameComing());
        QCoreApplication::sendEvent(receiver, &coming);
    }
    return QGuiApplication::notify(receiver, event);
}

} // namespace ui
