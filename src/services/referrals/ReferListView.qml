import QtQuick
import QtQuick.Layouts
import Vornik.Services
import Vornik.Ui

ScreenPage {
    id: root

    required property ReferList screen

    component Milestone: Pill {
        property bool reached

        icon: reached ? "check_circle" : "cancel"
        tone: reached ? Theme.green : Theme.muted
        Accessible.role: Accessible.Indicator
        Accessible.name: `${text}: ${reached ? "done" : "not yet"}`
    }

    title: "My Referrals"
    back: screen.btn_back

    TileGrid {
        Layout.margins: Theme.gutter
        Layout.topMargin: 4

        Figure { control: root.screen.Total_Referral; label: "Referrals" }
        Figure { control: root.screen.Keys_Earned; label: "Keys earned" }
        Figure { control: root.screen.KYC; label: "Completed KYC" }
        Figure { control: root.screen.Total_Deposit; label: "Deposited" }
    }
    Divider {}
    RowList {
        id: list

        readonly property int nearEnd: 100

        function pageOnWhenSettled() {
            Qt.callLater(pageOn) // qmllint disable
        }

        function pageOn() {
            forceLayout()
            if (contentY - originY >= contentHeight - height - nearEnd)
                root.screen.ScrollRefrerDataManually()
        }

        control: root.screen.referContener
        emptyText: root.screen.noData ? "Nobody has joined with your code yet" : ""
        spacing: 8

        onContentYChanged: pageOnWhenSettled()
        onHeightChanged: pageOnWhenSettled()
        onCountChanged: pageOnWhenSettled()

        delegate: Card {
            id: row

            required property string teamName
            required property string level
            required property bool deposit
            required property bool kyc

            width: list.rowWidth
            padding: Theme.gap

            RowLayout {
                spacing: 6

                ColumnLayout {
                    spacing: 2

                    Strong { text: row.teamName; Layout.fillWidth: true }
                    Caption { text: row.level }
                }
                Milestone { text: "KYC"; reached: row.kyc }
                Milestone { text: "Deposit"; reached: row.deposit }
            }
        }
    }
}
