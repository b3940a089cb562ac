import QtQuick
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

    // Only the first row of a section has one.
    Loader {
        active: root.heading !== ""
        visible: active

        sourceComponent: Rectangle {
            width: root.width
            height: 28
            color: Theme.surface

            Overline { x: Theme.gutter; height: parent.height; text: root.heading; font.letterSpacing: 0.6 }
        }
    }

    Tappable {
        id: select

        objectName: "Button_PlayerSelect"
        width: root.width
        height: 64
        leftPadding: 8
        rightPadding: root.narrow ? 8 : Theme.gap
        text: root.playerName
        accessibleRole: Accessible.CheckBox
        checked: root.picked
        onClicked: root.toggled()

        background: Rectangle {
            color: select.down ? Theme.raised : root.picked ? Theme.picked : "transparent"

            Divider { anchors.bottom: parent.bottom; width: parent.width }
        }

        // Placed by hand rather than by layouts, since a list shows many of these at once.
        contentItem: Item {
            id: line

            readonly property int gap: root.narrow ? 4 : 8

            Tappable {
                id: details

                objectName: "Button_PlayerDetails"
                width: 56
                anchors.verticalCenter: parent.verticalCenter
                text: `About ${root.playerName}`
                onClicked: root.detailsAsked()

                Art { anchors.centerIn: parent; name: root.art; size: 44 }
                Rectangle {
                    x: 36
                    y: parent.height / 2 + 8
                    width: 16
                    height: 16
                    radius: 8
                    color: Theme.bg

                    Icon { anchors.centerIn: parent; name: "info"; size: 16; color: Theme.muted }
                }
            }
            Column {
                x: details.width + line.gap
                width: points.x - line.gap - x
                anchors.verticalCenter: parent.verticalCenter
                spacing: root.narrow ? 1 : 4

                Item {
                    width: parent.width
                    height: Math.max(name.height, tag.height)

                    FontMetrics { id: metrics; font: name.font }
                    Strong {
                        id: name

                        // As wide as the name on one line, or the room that the tag leaves. A width taken from the
                        // name's own implicit width kept the first that the row had, as a wrapping text's implicit
                        // width is whatever width it has been given: a row built between frames had a narrow one
                        // before its own, and short names stayed on two lines.
                        width: Math.min(Math.ceil(metrics.advanceWidth(text)) + 1, parent.width - tag.width - 6)
                        anchors.verticalCenter: parent.verticalCenter
                        text: root.playerName
                        whole: true
                    }
                    SideTag {
                        id: tag

                        x: name.width + 6
                        anchors.verticalCenter: parent.verticalCenter
                        text: root.teamshortName
                        sideA: root.sideA
                    }
                }
                Flow {
                    width: parent.width

                    Caption { text: root.selBY; rightPadding: 8 }
                    Caption {
                        visible: root.isPlaying !== ""
                        text: root.isPlaying
                        color: [Theme.green, Theme.substitute, Theme.red][root.lineUp]
                    }
                }
            }
            Body {
                id: points

                x: credits.x - line.gap - width
                anchors.verticalCenter: parent.verticalCenter
                text: root.avgPoints
                color: Theme.muted
                font.pixelSize: root.narrow ? 12 : 14
            }
            Strong {
                id: credits

                x: icon.x - line.gap - width
                width: Math.max(implicitWidth, root.narrow ? 44 : 54)
                anchors.verticalCenter: parent.verticalCenter
                text: root.credites
                font.pixelSize: root.narrow ? 12 : 14
                horizontalAlignment: Text.AlignRight
            }
            Icon {
                id: icon

                x: parent.width - width
                anchors.verticalCenter: parent.verticalCenter
                name: root.picked ? "remove_circle" : "add_circle_outline"
                size: 26
                color: root.picked ? Theme.amber : Theme.text
            }
        }
    }
}
