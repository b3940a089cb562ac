import QtQuick
import QtQuick.Layouts
import Vornik.Ui
import Vornik.Wallet

ScreenPage {
    id: root

    required property KeyHistoryDetails screen

    title: "Contests Won"
    back: screen.btn_back

    RowList {
        id: list

        control: root.screen.winningContestDetailsContainer
        emptyText: "No contests won here"
        spacing: 8

        delegate: Card {
            id: card

            required property int index
            required property string userTeam
            required property string userNumber
            required property string userPoints
            required property string userRank
            required property var userPicture
            required property string opponentTeam
            required property string opponentNumber
            required property string opponentPoints
            required property string opponentRank
            required property string opponentImage
            required property bool comparable

            width: list.rowWidth
            padding: Theme.gap

            RowLayout {
                spacing: 4

                WonTeamSide {
                    objectName: "user"
                    own: true
                    team: card.userTeam
                    number: card.userNumber
                    points: card.userPoints
                    rank: card.userRank
                    portrait: card.userPicture
                    actsOn: `against ${card.opponentTeam}`
                    onClicked: root.screen.TeamPreview(card.index, 0)
                }
                Rectangle {
                    Layout.alignment: Qt.AlignVCenter
                    Layout.bottomMargin: 40
                    implicitWidth: 28
                    implicitHeight: 28
                    radius: 14
                    color: Theme.raised

                    Caption { anchors.centerIn: parent; text: "VS" }
                }
                WonTeamSide {
                    objectName: "opponent"
                    team: card.opponentTeam
                    number: card.opponentNumber
                    points: card.opponentPoints
                    rank: card.opponentRank
                    address: card.opponentImage
                    enabled: card.comparable
                    actsOn: `against ${card.userTeam}`
                    onClicked: root.screen.TeamPreview(card.index, 1)
                }
            }
            SecondaryButton {
                objectName: "Button_Compare_Team"
                small: true
                text: "Compare Teams"
                actsOn: `${card.userTeam} and ${card.opponentTeam}`
                iconName: "compare_arrows"
                visible: card.comparable
                Layout.alignment: Qt.AlignHCenter
                onClicked: root.screen.TeamCompare(card.index)
            }
        }
    }
}
