import QtQuick
import Vornik.Services
import Vornik.Ui

ScreenPage {
    id: root

    required property SetDepositLimit screen

    title: "Deposit Limit"
    back: screen.btn_back

    ScrollColumn {
        topPadding: Theme.gutter

        Intro { icon: "speed"; title: "Your limits"; text: "A deposit that would go over a limit is refused." }
        Section {
            control: root.screen.showlimit
            spacing: Theme.gutter

            Card {
                spacing: Theme.gutter

                ValueRow { control: root.screen.hr_24; label: "Per 24 hours"; blank: "No limit"; icon: "schedule" }
                Divider {}
                ValueRow { control: root.screen.day_7; label: "Per 7 days"; blank: "No limit"; icon: "date_range" }
                Divider {}
                ValueRow { control: root.screen.day_30; label: "Per 30 days"; blank: "No limit"; icon: "event" }
            }
            PrimaryButton { control: root.screen.change_btn; text: "Change Limits" }
        }
        Section {
            control: root.screen.setlimit
            spacing: Theme.gutter

            Field { control: root.screen.Hr24_InputField; label: "Per 24 hours (₹)"; placeholder: "0 for no limit" }
            Field { control: root.screen.day7_InputField; label: "Per 7 days (₹)"; placeholder: "0 for no limit" }
            Field {
                control: root.screen.day30_inputField
                label: "Per 30 days (₹)"
                placeholder: "0 for no limit"
                submit: root.screen.save_Change_btn
            }
            PrimaryButton { control: root.screen.save_Change_btn; text: "Save Changes" }
        }
    }
}
