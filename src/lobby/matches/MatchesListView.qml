import QtQuick
import QtQuick.Layouts
import Vornik.Lobby
import Vornik.Ui

ScreenPage {
    id: root

    required property MatchesList screen

    tab: true
    title: "Matches"
    actions: Switch { toggle: root.screen.MyMatches; text: "My Matches"; Layout.fillWidth: false }

    RowLayout {
        objectName: "sports"
        Layout.fillHeight: false
        Layout.minimumHeight: Theme.touch
        spacing: 0

        Repeater {
            model: root.screen.m_sportListContainer.model

            Tappable {
                id: sport

                required property int sportId
                required property string sportName
                required property string sportIcon
                readonly property bool selected: sportId === root.screen.listedSport

                text: sportName
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                accessibleRole: Accessible.PageTab
                Accessible.selected: selected
                onClicked: root.screen.SportButtonClicked(sportId)

                RowLayout {
                    anchors.centerIn: parent
                    width: Math.min(implicitWidth, sport.width - 8)
                    spacing: 6

                    Picture { address: sport.sportIcon; size: 22 }
                    Strong {
                        text: sport.text
                        color: sport.selected ? Theme.amber : Theme.text
                        Layout.fillWidth: true
                    }
                }

                Rectangle {
                    objectName: "SelectedImage"
                    visible: sport.selected
                    anchors.bottom: parent.bottom
                    x: Theme.wideGutter
                    width: parent.width - 2 * x
                    height: 3
                    radius: 1.5
                    color: Theme.amber
                }
            }
        }
    }

    Divider {}

    TabRow {
        control: root.screen.Matche_List
        segmented: true
        Layout.margins: Theme.gutter
        Layout.topMargin: Theme.gap
        Layout.bottomMargin: 0
    }

    RowList {
        id: list

        control: root.screen.matchesListContainer
        emptyArt: ({ 1: "empty-state", 3: "role-raider" })[root.screen.listedSport] ?? "trophy"
        emptyText: root.screen.nodata_Text.text
        emptyAction: SecondaryButton {
            control: root.screen.joinContestButton
            small: true
            accent: Theme.amber
            text: "Join Contest"
        }

        delegate: MatchCard {
            width: list.rowWidth
            onClicked: root.screen.Contest(index)
        }
    }
}
