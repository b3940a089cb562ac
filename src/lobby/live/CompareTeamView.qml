import QtQuick
import QtQuick.Layouts
import Vornik.Lobby
import Vornik.TeamBuilder
import Vornik.Ui

ScreenPage {
    id: root

    required property CompareTeam screen

    component Side: Tappable {
        id: side

        required property var player
        property bool opponent: false

        objectName: opponent ? "opponent" : "own"
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        enabled: player.present
        text: player.player_Name ?? ""
        focusRadius: Theme.tileRadius

        contentItem: RowLayout {
            layoutDirection: side.opponent ? Qt.RightToLeft : Qt.LeftToRight
            spacing: 8
            opacity: side.player.present ? 1 : 0

            Art {
                name: side.player.art ?? ""
                size: 40

                LeaderBadge { text: side.player.badge ?? ""; x: -6; y: -4 }
            }
            ColumnLayout {
                spacing: 2

                Strong {
                    text: side.player.player_Name ?? ""
                    horizontalAlignment: side.opponent ? Text.AlignRight : Text.AlignLeft
                    Layout.fillWidth: true
                }
                RowLayout {
                    layoutDirection: side.opponent ? Qt.RightToLeft : Qt.LeftToRight
                    spacing: 4

                    SideTag { text: side.player.team_Name ?? ""; sideA: side.player.sideA ?? true }
                    Caption { text: side.player.player_Role ?? ""; Layout.fillWidth: true; horizontalAlignment: side.opponent ? Text.AlignRight : Text.AlignLeft }
                }
                Caption {
                    text: `${side.player.player_Points ?? ""} pts`
                    color: Theme.text
                    horizontalAlignment: side.opponent ? Text.AlignRight : Text.AlignLeft
                    Layout.fillWidth: true
                }
            }
        }
    }

    component PairSection: ColumnLayout {
        id: section

        required property LabelHandle heading
        required property ListHandle pairs
        required property int list

        visible: heading.visible
        spacing: 0
        Layout.fillWidth: true

        Overline {
            control: section.heading
            visible: true
            color: Theme.muted
            wraps: true
            Layout.fillWidth: true
            Layout.bottomMargin: Theme.gap
        }
        Card {
            padding: 0
            spacing: 0

            Repeater {
                objectName: section.pairs.objectName
                model: section.pairs.model

                ColumnLayout {
                    id: pair

                    required property int index
                    required property var own
                    required property var opponent

                    spacing: 0
                    Layout.fillWidth: true

                    Divider { visible: pair.index > 0 }
                    RowLayout {
                        spacing: 4
                        Layout.margins: Theme.gap

                        Side { player: pair.own; onClicked: root.screen.ShowPoints(section.list, pair.index, false) }
                        Side { player: pair.opponent; opponent: true; onClicked: root.screen.ShowPoints(section.list, pair.index, true) }
                    }
                }
            }
        }
    }

    title: "Compare Teams"
    back: screen.btn_back

    ScrollColumn {
        objectName: "sr"

        Card {
            hero: true
            spacing: Theme.gap

            RowLayout {
                spacing: Theme.gap

                ColumnLayout {
                    spacing: 4
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1

                    Avatar { control: root.screen.player_iamge; size: 48 }
                    RowTitle { control: root.screen.ownTeam_Name; Layout.fillWidth: true }
                    Heading { control: root.screen.ownTeam_Points }
                }
                Caption { text: "vs"; font.weight: Font.Bold }
                ColumnLayout {
                    spacing: 4
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1

                    Avatar { objectName: "opponent_img"; address: root.screen.opponent_img; size: 48; Layout.alignment: Qt.AlignRight }
                    RowTitle { control: root.screen.opponentTeam_Name; horizontalAlignment: Text.AlignRight; Layout.fillWidth: true }
                    Heading { control: root.screen.opponentTeam_Points; Layout.alignment: Qt.AlignRight }
                }
            }
            Caption { control: root.screen.message; visible: text !== ""; wraps: true; centred: true; Layout.fillWidth: true }
        }

        PairSection { heading: root.screen.common_Player_Message; pairs: root.screen.common_PlayerContainer; list: 0 }
        PairSection { heading: root.screen.different_Player_Message; pairs: root.screen.different_PlayerContainer; list: 1 }
        PairSection {
            heading: root.screen.commom_Player_Different_Caps_Message
            pairs: root.screen.common_Player_different_capsContainer
            list: 2
        }
    }
}
