import QtQuick
import QtQuick.Layouts
import Vornik.Lobby
import Vornik.Ui

ScreenPage {
    id: root

    required property LiveMatch screen

    component Side: ColumnLayout {
        id: side

        property string logo
        property LabelHandle name
        property LabelHandle score
        property LabelHandle second
        property bool end: false

        Layout.fillWidth: true
        Layout.preferredWidth: 1
        spacing: 2

        RowLayout {
            layoutDirection: side.end ? Qt.RightToLeft : Qt.LeftToRight
            spacing: 8

            Crest { address: side.logo; size: 28 }
            RowTitle { control: side.name; elide: Text.ElideRight; Layout.fillWidth: true; horizontalAlignment: side.end ? Text.AlignRight : Text.AlignLeft }
        }
        Heading {
            control: side.score
            Layout.fillWidth: true
            horizontalAlignment: side.end ? Text.AlignRight : Text.AlignLeft
            fontSizeMode: Text.HorizontalFit
        }
        Caption {
            control: side.second
            visible: text !== ""
            Layout.fillWidth: true
            horizontalAlignment: side.end ? Text.AlignRight : Text.AlignLeft
        }
    }

    title: screen.teames_Name.text
    back: screen.btn_back
    actions: [
        Pill {
            id: badge

            objectName: "matchStatusImage"
            control: root.screen.status
            icon: root.screen.live ? "circle" : "check_circle"
            tone: root.screen.live ? Theme.amber : Theme.green

            // Shown for 1.2 s and hidden for 0.5 s while the match runs; it always stops shown.
            SequentialAnimation on opacity {
                running: root.screen.live && root.visible && Theme.motion > 0
                loops: Animation.Infinite
                alwaysRunToEnd: true
                PauseAnimation { duration: 1200 }
                PropertyAction { value: 0 }
                PauseAnimation { duration: 500 }
                PropertyAction { value: 1 }
            }
        },
        IconButton {
            control: root.screen.Button_MyKeys
            iconName: "vpn_key"
            text: "My Keys"
            Layout.leftMargin: -8
            Layout.rightMargin: -Theme.gap
        }
    ]

    Card {
        hero: true
        spacing: Theme.gap
        Layout.margins: Theme.gutter
        Layout.topMargin: 4
        Layout.bottomMargin: Theme.gap

        RowLayout {
            spacing: Theme.gap

            Side { logo: root.screen.teamA_Logo; name: root.screen.teamA_Name; score: root.screen.teamA_Score; second: root.screen.teamA_Score2 }
            Side { logo: root.screen.teamB_Logo; name: root.screen.teamB_Name; score: root.screen.teamB_Score; second: root.screen.teamB_Score2; end: true }
        }
        Divider { visible: note.text !== "" }
        Caption { id: note; control: root.screen.status_Note; visible: text !== ""; wraps: true; centred: true; Layout.fillWidth: true }
    }

    TabRow { control: root.screen.JoinedContest_MyTeam }

    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        ScreenSlot { anchors.fill: parent; screen: root.screen.joinedContests }
        ScreenSlot { anchors.fill: parent; screen: root.screen.myTeams }
        ScreenSlot { anchors.fill: parent; screen: root.screen.myStats }
    }
}
