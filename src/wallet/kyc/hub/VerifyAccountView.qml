import QtQuick
import Vornik.Ui
import Vornik.Wallet

ScreenPage {
    id: root

    required property VerifyAccount screen

    title: "Verify Account"
    back: screen.Back_Button

    RowList {
        id: list

        control: root.screen.verifications
        spacing: 8
        // The header grows upwards as it is laid out.
        onOriginYChanged: contentY = originY - topMargin

        header: Item {
            width: list.rowWidth
            height: intro.implicitHeight + Theme.wideGutter

            Intro {
                id: intro
                width: parent.width
                icon: "verified_user"
                title: "Confirm it’s you"
                text: "Verify your details to withdraw your winnings."
            }
        }

        delegate: VerificationCard {
            required property int index

            width: list.rowWidth
            title: ["Mobile number", "E-mail", "Address", "PAN card", "Bank account"][index] ?? ""
            iconName: ["smartphone", "email", "home", "badge", "account_balance"][index] ?? ""
            onTapped: root.screen.verify(index)
        }
    }
}
