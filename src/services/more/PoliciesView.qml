import QtQuick
import Vornik.Services
import Vornik.Ui

ScreenPage {
    id: root

    required property Policies screen
    readonly property var pages: [
        { page: MoreScreens.PrivacyPolicy, icon: "privacy_tip", name: "Privacy Policy" },
        { page: MoreScreens.Terms, icon: "article", name: "Terms and Conditions" },
        { page: MoreScreens.FairPlay, icon: "sports", name: "Fair Play" },
        { page: MoreScreens.Legality, icon: "gavel", name: "Legality" },
        { page: MoreScreens.WithdrawTerms, icon: "account_balance", name: "Withdraw Terms" },
        { page: MoreScreens.Disclaimer, icon: "report", name: "Disclaimer" },
        { page: MoreScreens.Refunds, icon: "undo", name: "Refund and Cancellation" }
    ]

    title: "Policies"
    back: screen.btn_back

    ScrollColumn {
        MenuCard {
            Repeater {
                model: root.pages

                MenuRow {
                    required property int index
                    required property var modelData

                    iconName: modelData.icon
                    text: modelData.name
                    verticalPadding: Theme.gutter
                    divider: index < root.pages.length - 1

                    onClicked: root.screen.pageChosen(modelData.page)
                }
            }
        }
    }
}
