import QtQuick
import QtQuick.Layouts
import Vornik.Ui

// A player of the pool. A tap on the picture asks for details; a tap anywhere else picks or drops.
Column {
    id: root

    required property int index
    required property string heading
    required property string art
    required property string playerName
    required property string teamshortName
    required property bool sideA
    required property string selBY
    required property string avgPoints
    required property string credites
    required property int lineUp
    required property string isPlaying
    required property bool picked
    readonly property bool narrow: width < 360

    signal toggled
    signal detailsAsked

    Rectangle {
        visible: root.heading !== ""
        width: root.width
        height: 28
        color: Theme.surface

        Overline { x: Theme.gutter; height: parent.height; text: root.heading; font.letterSpacing: 0.6 }
    }

    Tappable {
        id: select

        objectName: "Button_PlayerSelect"
        width: root.width
        height: 64
        leftPadding: 8
        rightPadding: root.narrow ? 8 : Theme.gap
        text: root.playerName
        Accessible.checked: root.picked
        onClicked: root.toggled()

        background: Rectangle {
            color: select.down ? Theme.raised : root.picked ? Theme.picked : "transparent"

            Divider { anchors.bottom: parent.bottom; width: parent.width }
        }

        contentItem: RowLayout {
            spacing: root.narrow ? 4 : 8

            Tappable {
                objectName: "Button_PlayerDetails"
                implicitWidth: 56
                text: `About ${root.playerName}`
                onClicked: root.detailsAsked()

                Art { anchors.centerIn: parent; name: root.art; size: 44 }
                Rectangle {
                    x: 36
                    y: 32
                    width: 16
                    height: 16
                    radius: 8
                    color: Theme.bg

                    Icon { anchors.centerIn: parent; name: "info"; size: 16; color: Theme.muted }
                }
            }

            ColumnLayout {
                spacing: root.narrow ? 1 : 4

                RowLayout {
                    spacing: 6

                    Strong { text: root.playerName; Layout.fillWidth: true; Layout.maximumWidth: implicitWidth + 1 }
                    SideTag { text: root.teamshortName; sideA: root.sideA }
                    Item { Layout.fillWidth: true; Layout.leftMargin: -6 }
                }

                Flow {
                    Layout.fillWidth: true

                    Caption { text: root.selBY; rightPadding: 8 }
                    Caption {
                        visible: root.isPlaying !== ""
                        text: "•" + root.isPlaying
                        color: [Theme.green, Theme.substitute, Theme.red][root.lineUp]
                    }
                }
            }

            Body { text: root.avgPoints; color: Theme.muted; font.pixelSize: root.narrow ? 12 : 14 }
            Strong {
                text: root.credites
                font.pixelSize: root.narrow ? 12 : 14
                horizontalAlignment: Text.AlignRight
                Layout.preferredWidth: Math.max(implicitWidth, root.narrow ? 44 : 54)
            }
            Icon {
                name: root.picked ? "remove_circle" : "add_circle_outline"
                size: 26
                color: root.picked ? Theme.amber : Theme.text
            }
        }
    }
}
