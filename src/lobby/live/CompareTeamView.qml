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
        enabled: player.present
        text: player.player_Name ?? ""
        focusRadius: Theme.tileRadius

        // Positioned by hand rather than by layouts: the comparison has up to 22 of these.
        contentItem: Item {
            implicitHeight: Math.max(art.height, details.implicitHeight)
            opacity: side.player.present ? 1 : 0

            Art {
                id: art

                x: side.opponent ? parent.width - width : 0
                anchors.verticalCenter: parent.verticalCenter
                name: side.player.art ?? ""
                size: 40

                // Only a captain and a vice-captain have one, two players in eleven.
                Loader {
                    x: -6
                    y: -4
                    active: (side.player.badge ?? "") !== ""

                    sourceComponent: LeaderBadge { text: side.player.badge }
                }
            }
            Column {
                id: details

                readonly property int alignment: side.opponent ? Text.AlignRight : Text.AlignLeft

                x: side.opponent ? 0 : art.width + 8
                width: parent.width - art.width - 8
                anchors.verticalCenter: parent.verticalCenter
                spacing: 2

                Strong {
                    width: details.width
                    text: side.player.player_Name ?? ""
                    whole: true
                    horizontalAlignment: details.alignment
                }
                Item {
                    width: details.width
                    height: Math.max(tag.height, role.height)

                    SideTag {
                        id: tag

                        x: side.opponent ? parent.width - width : 0
                        anchors.verticalCenter: parent.verticalCenter
                        text: side.player.team_Name ?? ""
                        sideA: side.player.sideA ?? true
                    }
                    Caption {
                        id: role

                        x: side.opponent ? 0 : tag.width + 4
                        width: parent.width - tag.width - 4
                        anchors.verticalCenter: parent.verticalCenter
                        text: side.player.player_Role ?? ""
                        horizontalAlignment: details.alignment
                    }
                }
                Caption {
                    width: details.width
                    text: `${side.player.player_Points ?? ""} pts`
                    color: Theme.text
                    horizontalAlignment: details.alignment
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

                Item {
                    id: pair

                    required property int index
                    required property var own
                    required property var opponent

                    // Until its players are built, a pair is as tall as the shortest that it can be.
                    implicitHeight: content.item ? content.implicitHeight
                                                 : Theme.touch + 2 * Theme.gap + (index > 0 ? 1 : 0)
                    Layout.fillWidth: true

                    // The players are built once the screen's column has given the pair its width, so that their
                    // names are laid out once, at the width that they keep; the layouts try narrower widths first.
                    // A pair that starts below the first screen is built between the frames that follow, so that
                    // the screen shows without waiting for it.
                    onWidthChanged: if (!content.active && Math.abs(width - (scroll.width - 2 * scroll.padding)) < 1) {
                        content.asynchronous = mapToItem(root, 0, 0).y >= root.height
                        content.active = true
                    }

                    Loader {
                        id: content

                        width: pair.width
                        active: false

                        sourceComponent: Item {
                            implicitHeight: row.y + row.height + Theme.gap

                            Divider { width: parent.width; visible: pair.index > 0 }
                            Item {
                                id: row

                                x: Theme.gap
                                y: Theme.gap + (pair.index > 0 ? 1 : 0)
                                width: parent.width - 2 * Theme.gap
                                height: Math.max(ownSide.implicitHeight, opponentSide.implicitHeight)

                                Side {
                                    id: ownSide

                                    width: (parent.width - 4) / 2
                                    anchors.verticalCenter: parent.verticalCenter
                                    player: pair.own
                                    actsOn: `${section.heading.text}, your team`
                                    onClicked: root.screen.ShowPoints(section.list, pair.index, false)
                                }
                                Side {
                                    id: opponentSide

                                    x: parent.width - width
                                    width: (parent.width - 4) / 2
                                    anchors.verticalCenter: parent.verticalCenter
                                    player: pair.opponent
                                    actsOn: `${section.heading.text}, the opponent's team`
                                    opponent: true
                                    onClicked: root.screen.ShowPoints(section.list, pair.index, true)
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    title: "Compare Teams"
    back: screen.btn_back

    ScrollColumn {
        id: scroll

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
                    Layout.alignment: Qt.AlignTop

                    Avatar { control: root.screen.player_iamge; size: 48 }
                    RowTitle { control: root.screen.ownTeam_Name; whole: true; Layout.fillWidth: true }
                    Heading { control: root.screen.ownTeam_Points }
                }
                Caption { text: "vs"; font.weight: Font.Bold }
                ColumnLayout {
                    spacing: 4
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.alignment: Qt.AlignTop

                    Avatar { objectName: "opponent_img"; address: root.screen.opponent_img; size: 48; Layout.alignment: Qt.AlignRight }
                    RowTitle {
                        control: root.screen.opponentTeam_Name
                        whole: true
                        horizontalAlignment: Text.AlignRight
                        Layout.fillWidth: true
                    }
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
