#pragma once

#include "platform/device/system.h"
#include "platform/scene/component.h"

namespace ui {

/// The on-screen keyboard and the clipboard as the kit's input fields see them.
class InputFieldManager : public QObject, public scene::Single<InputFieldManager> {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(qreal keyboardHeightRatio READ GetKeyboardHeightRatio NOTIFY keyboardChanged)

public:
    InputFieldManager(device::Keyboard& keyboard, device::System& system);
    static InputFieldManager* create(QQmlEngine*, QJSEngine*);

    qreal GetKeyboardHeightRatio() const { return _keyboard.coveredRatio(); }
    Q_INVOKABLE void openKeyboard() { _keyboard.open(); }
    Q_INVOKABLE QString clipboard() const { return _system.clipboard(); }

signals:
    void keyboardChanged();
    /// Raised with true when the user dismisses the keyboard.
    void onclosed(bool cancelled);

private:
    device::Keyboard& _keyboard;
    device::System& _system;
};

} // namespace ui
