import QtQuick

// Gives a scroll view an even step for each notch of a mouse wheel.
WheelHandler {
    required property Flickable targetScrollRect
    // Pixels a notch.
    property real scrollFactor: 96

    target: null
    acceptedDevices: PointerDevice.Mouse | PointerDevice.TouchPad
    onWheel: event => {
        const view = targetScrollRect
        const first = view.originY - view.topMargin
        const last = Math.max(first, view.originY + view.contentHeight + view.bottomMargin - view.height)
        view.cancelFlick()
        view.contentY = Math.max(first, Math.min(last, view.contentY - scrollFactor * event.angleDelta.y / 120))
    }
}
