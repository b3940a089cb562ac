/*
 * Passes the keyboard's signals on to QML and hands the QML engine the one existing instance.
 */
#include "platform/ui/input_field_manager.h"

namespace ui {

InputFieldManager::InputFieldManager(device::Keyboard& keyboard, device::System& system)
    : _keyboard(keyboard)
    , _system(system)
{
    connect(&keyboard, &device::Keyboard::coverChanged, this, &InputFieldManager::keyboardChanged);
    connect(&keyboard, &device::Keyboard::cancelled, this, [this] { emit onclosed(true); });
}

InputFieldManager* InputFieldManager::create(QQmlEngine*, QJSEngine*)
{
    // Without this the engine would own the object that a singleton's factory returns, and delete
    // it.
    QJSEngine::setObjectOwnership(instance, QJSEngine::CppOwnership);
    return instance;
}

} // namespace ui
