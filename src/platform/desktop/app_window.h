#pragma once

#include <QGuiApplication>
#include <QQuickWindow>

namespace desktop {

/// Null until the app has shown its window.
inline QQuickWindow* appWindow()
{
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (auto* quick = qobject_cast<QQuickWindow*>(window); quick && quick->isVisible())
            return quick;
    }
    return nullptr;
}

} // namespace desktop
