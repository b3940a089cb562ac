import QtQuick
import QtQuick.Layouts
import Vornik.Ui

// The user's entry against the opponent's, with what may be done about the contest.
Rectangle {
    id: root

    required property int index
    required property var modelData
    readonly property var card: modelData
    // What its controls act on, which a screen reader says after their names.
    readonly property string about: `contest ${index + 1}, ${card.own.team_Name} against `
                                    + (card.opponent.present ? card.opponent.team_Name : "an opponent to come")

    signal sideTapped(bool opponent)
    signal switchTapped
    signal compareTapped
    signal helpTapped

    component Side: Tappable {
        id: side

        required property var entry
        property var pixels
        property bool opponent: false

        Layout.fillWidth: true
        Layout.preferredWidth: 1
        text: entry.present ? entry.team_Name : "Waiting"
        actsOn: `contest ${root.index + 1}`
        focusRadius: Theme.tileRadius
        onClicked: root.sideTapped(opponent)

        contentItem: ColumnLayout {
            spacing: 4

            Avatar {
                Layout.alignment: Qt.AlignHCenter
                size: 48
                address: side.opponent ? side.entry.image : ""
                pixels: side.pixels
            }
            RowTitle {
                text: side.text
                color: side.entry.present ? Theme.text : Theme.muted
                centred: true
                Layout.fillWidth: true
            }
            Heading {
                visible: side.entry.present
                text: side.entry.point
                centred: true
                Layout.fillWidth: true
            }
            RowLayout {
                visible: side.entry.present
                Layout.alignment: Qt.AlignHCenter
                spacing: 4

                SideTag { text: side.entry.team_Number }
                Pill {
                    icon: side.entry.winner ? "trending_up" : ""
                    text: side.entry.winner && side.width >= 150 ? `${side.entry.rank} · Winning` : side.entry.rank
                    tone: side.entry.winner ? Theme.green : Theme.muted
                }
            }
        }
    }

    implicitHeight: column.implicitHeight + 2 * Theme.gap
    radius: Theme.tileRadius
    color: Theme.raised
    border.color: Theme.line

    ColumnLayout {
        id: column

        x: Theme.gap
        y: Theme.gap
        width: parent.width - 2 * x
        spacing: Theme.gap

        RowLayout {
            spacing: 4

            Side { objectName: "own"; entry: root.card.own; pixels: root.card.ownImage; Layout.alignment: Qt.AlignTop }
            Caption { text: "vs"; font.weight: Font.Bold; Layout.alignment: Qt.AlignTop; Layout.topMargin: 16 }
            Side { objectName: "opponent"; entry: root.card.opponent; opponent: true; Layout.alignment: Qt.AlignTop }
        }

        Caption {
            visible: root.card.waiting && !root.card.opponent.present
            text: "Looking for an opponent…"
            wraps: true
            centred: true
            Layout.fillWidth: true
        }
        Caption {
            objectName: "notice"
            visible: root.card.notice
            text: "You can see your opponent's team once the match starts."
            color: Theme.amber
            wraps: true
            centred: true
            Layout.fillWidth: true
        }

        Divider {}

        RowLayout {
            spacing: 0

            LinkButton {
                objectName: "Button_Switch_Team"
                visible: root.card.switchable
                iconName: "swap_horiz"
                text: "Switch Team"
                actsOn: root.about
                tone: down ? Theme.muted : Theme.text
                Layout.fillWidth: true
                onClicked: root.switchTapped()
            }
            LinkButton {
                objectName: "Button_Compare_Team"
                visible: root.card.comparable
                iconName: "compare_arrows"
                text: "Compare"
                actsOn: root.about
                tone: down ? Theme.muted : Theme.text
                Layout.fillWidth: true
                onClicked: root.compareTapped()
            }
            LinkButton {
                objectName: "Button_Help"
                visible: root.card.comparable
                iconName: "help_outline"
                text: "Help"
                actsOn: root.about
                tone: down ? Theme.muted : Theme.text
                Layout.fillWidth: true
                onClicked: root.helpTapped()
            }
        }
    }
}
