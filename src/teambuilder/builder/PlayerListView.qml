import QtQuick
import QtQuick.Layouts
import Vornik.TeamBuilder
import Vornik.Ui

ScreenPage {
    id: root

    required property PlayerList screen

    title: screen.teamStatus.text
    subtitle: screen.maxPlayerText.text
    back: screen.Button_Back
    actions: Pill { control: root.screen.time_Reminning; icon: "schedule" }
    footer: [
        SecondaryButton { control: root.screen.Button_Preview; iconName: "visibility"; text: "Preview" },
        PrimaryButton { control: root.screen.Button_Next; text: "Next" }
    ]

    SelectionHeader {
        screen: root.screen
        Layout.leftMargin: Theme.gutter
        Layout.rightMargin: Theme.gutter
        Layout.topMargin: 4
        Layout.bottomMargin: 4
    }

    TabRow { control: root.screen.Player_Selection }

    RowLayout {
        Layout.leftMargin: Theme.gutter
        Layout.rightMargin: 8
        spacing: 8

        Strong {
            id: hint

            control: root.screen.playerSelect_Msg
            wraps: true
            maximumLineCount: 2
            lineHeight: 1
            font.pixelSize: 13
            Layout.fillWidth: true

            ColorAnimation {
                id: flash

                target: hint
                property: "color"
                from: Theme.amber
                to: Theme.text
                duration: Theme.scrollTime
                easing.type: Easing.InQuint
            }
        }

        Caption { text: "Points" }

        Tappable {
            id: sort

            readonly property ToggleHandle arrow: root.screen.arrow

            control: root.screen.Credits_Filter
            text: "Credits"
            // Which way the list is sorted: the dearest first until the arrow shows otherwise.
            Accessible.name: !arrow.visible || arrow.isOn ? "Credits, highest first" : "Credits, lowest first"
            implicitWidth: 88
            leftPadding: 6

            contentItem: RowLayout {
                spacing: 2

                Caption { text: sort.text; color: Theme.amber; font.weight: Font.DemiBold }
                Icon {
                    name: !sort.arrow.visible ? "swap_vert" : sort.arrow.isOn ? "arrow_downward" : "arrow_upward"
                    size: 16
                    color: Theme.amber
                }
                Spacer {}
            }
        }
    }

    Divider {}

    RowList {
        id: list

        control: root.screen.playerScroll
        padding: 0
        emptyText: "No players in this role"

        delegate: PlayerRow {
            width: list.rowWidth
            onToggled: root.screen.GetPlayerData(index)
            onDetailsAsked: root.screen.GetPlayerDetails(index)
        }
    }

    Connections {
        target: root.screen

        function onHintFlashed() { flash.restart() }
    }
}
