import QtQuick
import QtQuick.Layouts
import Vornik.Ui

// One offer of the key purchase.
Card {
    id: root

    required property int index
    required property string code
    required property string terms
    required property string uses
    required property string validity
    property bool usable: true

    signal copied
    signal applied

    spacing: 0

    RowLayout {
        spacing: Theme.gap

        ColumnLayout {
            spacing: 2

            Strong { text: "Coupon offer"; Layout.fillWidth: true }
            Caption { text: root.terms; wraps: true; Layout.fillWidth: true }
        }
        SecondaryButton {
            objectName: "m_buttonApplyCoupon"
            small: true
            accent: Theme.amber
            text: "Apply"
            actsOn: root.code
            usable: root.usable
            onClicked: root.applied()
        }
    }
    RowLayout {
        spacing: Theme.gap

        PrimaryButton {
            objectName: "m_buttonCouponCode"
            small: true
            iconName: "content_copy"
            text: root.code
            fill: down ? Theme.line : Theme.raised
            stroke: Theme.line
            tone: Theme.text
            Layout.maximumWidth: root.width / 2
            onClicked: root.copied()
        }
        Caption { text: root.validity; wraps: true; Layout.fillWidth: true }
    }
    Caption { text: root.uses; wraps: true; Layout.fillWidth: true }
}
