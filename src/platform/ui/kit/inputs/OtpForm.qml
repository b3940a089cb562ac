import QtQuick
import QtQuick.Layouts
import Vornik.Ui

// The entry of a one-time code, with its countdown and Resend.
ScrollColumn {
    id: root

    required property InputHandle code
    required property ButtonHandle submit
    required property ButtonHandle resend
    required property LabelHandle countdown
    property alias text: intro.text

    topPadding: Theme.wideGutter

    Intro { id: intro; icon: "sms"; title: "Enter the code" }
    Field { control: root.code; accessibleName: "OTP"; placeholder: "6 digits"; centred: true; isPaste: true; submit: root.submit }
    PrimaryButton { control: root.submit; text: "Verify" }

    RowLayout {
        Caption { control: root.countdown }
        Spacer {}
        LinkButton { control: root.resend; text: "Resend OTP" }
    }
}
