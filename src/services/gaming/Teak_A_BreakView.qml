import QtQuick
import QtQuick.Layouts
import Vornik.Services
import Vornik.Ui

ScreenPage {
    id: root

    required property Teak_A_Break screen

    title: "Take a Break"
    back: screen.btn_back
    footer: [
        PrimaryButton { control: root.screen.next; text: "Next" },
        PrimaryButton { control: root.screen.startBreak; text: "Continue" }
    ]
    footerVisible: screen.step !== Teak_A_Break.Confirmation

    ScrollColumn {
        topPadding: Theme.gutter

        Intro {
            icon: "self_improvement"
            title: ["Need some time off?", "For how long?", "Start this break?"][root.screen.step]
            text: ["A break keeps you away from paid play for as long as you choose.",
                   "Choose the number of days.",
                   "Once it has started, it cannot be ended early."][root.screen.step]
        }
        Card {
            visible: root.screen.step === Teak_A_Break.Introduction

            Remark { iconName: "block"; text: "You cannot buy keys, join contests or add cash." }
            Remark { iconName: "account_balance_wallet"; text: "Your keys and your balance stay yours." }
            Remark { iconName: "event_available"; text: "Play opens again by itself when the break ends." }
        }
        Loader {
            active: root.screen.step === Teak_A_Break.DayChoice
            visible: active
            Layout.fillWidth: true

            sourceComponent: DayPicker { screen: root.screen }
        }
        Card {
            visible: root.screen.step !== Teak_A_Break.Introduction
            hero: true

            RowLayout {
                Layout.alignment: Qt.AlignHCenter
                spacing: 8

                Display {
                    control: root.screen.day
                    color: root.screen.pickedDays > 0 ? Theme.yellow : Theme.text
                    Layout.alignment: Qt.AlignBaseline
                }
                Heading { control: root.screen.day_text; Layout.alignment: Qt.AlignBaseline }
            }
            Divider {}
            ValueRow { control: root.screen.from_date; label: "From" }
            ValueRow { control: root.screen.to_date; label: "To" }
        }
        // Away from the footer, so that a double tap on Continue starts nothing.
        PrimaryButton { control: root.screen.breakStart; text: "Start Break" }
    }
}
