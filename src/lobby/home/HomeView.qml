import QtQuick
import Vornik.Lobby
import Vornik.Ui

Item {
    id: root

    required property Home screen
    readonly property MessageToolTip tooltip: screen.message_tooltip

    // What the tooltip points at, within the part of the road that is in view.
    function tooltipTarget(): rect {
        const x = tooltip.place.x * road.stretch
        const y = tooltip.place.y - road.contentY
        switch (tooltip.subject) {
        case MessageToolTip.TopPrize:
            return Qt.rect(width - 64, 0, 0, 0)
        case MessageToolTip.Level:
        case MessageToolTip.UTurn:
            return Qt.rect(x, y - 26, 0, 52)
        default:
            return Qt.rect(x, y + 36, 0, 40)
        }
    }

    HomeHeader { id: header; width: root.width; home: root.screen }
    Ladder {
        id: road

        y: header.height
        width: root.width
        height: root.height - y - Theme.bottomBarHeight
        home: root.screen
        interactive: !root.screen.tutorial.shown
        enabled: interactive
    }
    PrimaryButton {
        id: play

        x: root.width - width - Theme.gutter
        y: road.y + road.height - height - 18
        width: 108
        height: Theme.touch
        control: root.screen.Button_PlayNow
        iconName: "play_arrow"
        text: "Play"

        background: Rectangle { radius: height / 2; color: play.fill }
    }
    Loader {
        anchors.fill: road
        active: root.tooltip.visible

        sourceComponent: Item {
            clip: true

            ToolTipBubble {
                control: root.tooltip
                target: root.tooltipTarget()
                onTapped: root.screen.btnexit_tootltip.click()
            }
        }
    }
    // The tour is built while the road already shows, and fades in when it is ready. When it ends, the focus that it
    // held goes to the top of Home.
    Loader {
        anchors.fill: road
        active: root.screen.tutorial.shown
        asynchronous: true
        onActiveChanged: if (!active && activeFocus) root.nextItemInFocusChain(true).forceActiveFocus(Qt.OtherFocusReason)

        sourceComponent: Tour {
            screen: root.screen.tutorial
            ladder: road
            playButton: play

            Ease on opacity { from: 0; to: 1; duration: Theme.dialogTime }
        }
    }
    Item {
        anchors.fill: parent

        PointHandler { onActiveChanged: if (active) root.screen.touchBegan() }
    }
}
