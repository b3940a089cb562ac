import QtQuick
import Vornik.Core
import Vornik.Ui

Item {
    id: root

    required property Overlay screen

    visible: screen.spinner.busy || screen.cropLoadTimeImage.busy
    onVisibleChanged: if (visible) entrance.restart()
    Component.onCompleted: entrance.start()

    Rectangle {
        anchors.fill: parent
        color: root.screen.cropLoadTimeImage.busy ? Theme.bg : Theme.scrim
    }

    Row {
        anchors.centerIn: parent
        spacing: Theme.gap

        Loading {}
        Strong { anchors.verticalCenter: parent.verticalCenter; text: "Loading..." }
    }

    // A quick reply comes and goes without a flash.
    SequentialAnimation {
        id: entrance

        PropertyAction { target: root; property: "opacity"; value: 0 }
        PauseAnimation { duration: Theme.dialogTime }
        Ease { target: root; property: "opacity"; to: 1 }
    }
}
