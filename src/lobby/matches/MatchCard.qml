import QtQuick
import QtQuick.Layouts
import Vornik.Ui

// One match: its series, its two teams, and where it stands.
Tappable {
    id: root

    required property int index
    required property string seriesName
    required property var teamOne
    required property var teamTwo
    required property bool play
    required property bool lineupStatus
    required property string timeRemainning
    required property string startText
    required property bool live
    required property string winningStatus
    required property string winKey
    required property string teamText
    required property string contestText

    component Side: RowLayout {
        id: side

        required property var team
        readonly property int align: layoutDirection === Qt.LeftToRight ? Text.AlignLeft : Text.AlignRight

        Layout.preferredWidth: 1
        spacing: 8

        Crest { address: side.team.logo }

        ColumnLayout {
            spacing: 2

            Heading { text: side.team.shortName; horizontalAlignment: side.align; Layout.fillWidth: true }
            Caption { text: side.team.fullName; whole: true; horizontalAlignment: side.align; Layout.fillWidth: true }
        }
    }

    text: `${teamOne.shortName} vs ${teamTwo.shortName}`
    horizontalPadding: Theme.gutter
    topPadding: Theme.gap
    bottomPadding: foot.visible ? 4 : Theme.gap
    focusRadius: Theme.cardRadius

    background: Rectangle {
        radius: Theme.cardRadius
        color: root.down ? Theme.raised : Theme.surface
        border.color: Theme.line
    }

    contentItem: ColumnLayout {
        spacing: Theme.gap

        RowLayout {
            spacing: 4

            Caption { text: root.seriesName; font.weight: Font.DemiBold; Layout.fillWidth: true }
            Icon { visible: root.lineupStatus; name: "campaign"; size: 14; color: Theme.green }
            Caption {
                visible: text !== ""
                text: root.lineupStatus ? "Lineups out" : root.winningStatus
                color: Theme.green
                font.weight: Font.DemiBold
            }
        }

        RowLayout {
            spacing: 6

            Side { team: root.teamOne }
            Caption { text: "vs" }
            Side { team: root.teamTwo; layoutDirection: Qt.RightToLeft }
        }

        Divider {
            visible: foot.visible
            Layout.leftMargin: -Theme.gutter
            Layout.rightMargin: -Theme.gutter
            Layout.bottomMargin: -8
        }

        RowLayout {
            id: foot

            visible: root.play || root.contestText !== ""
            Layout.minimumHeight: Theme.touch
            spacing: 8

            Pill {
                objectName: "time_Remainning"
                text: root.live ? "Live" : root.timeRemainning
                icon: root.live ? "sensors" : "schedule"
            }

            ColumnLayout {
                spacing: 2

                Strong {
                    visible: root.live
                    text: root.teamText
                    font.pixelSize: 13
                    horizontalAlignment: Text.AlignRight
                    Layout.fillWidth: true
                }
                Strong {
                    visible: !root.play
                    text: root.contestText
                    font.pixelSize: 13
                    horizontalAlignment: root.live ? Text.AlignRight : Text.AlignLeft
                    Layout.fillWidth: true
                }
                Caption { visible: !root.live; text: root.startText; Layout.fillWidth: true }
            }

            Pill { objectName: "winKey"; text: root.winKey; icon: "vpn_key" }

            PrimaryButton {
                objectName: "button_Play"
                visible: root.play
                small: true
                text: "Play"
                actsOn: root.text
                onClicked: root.clicked()
            }
        }
    }
}
