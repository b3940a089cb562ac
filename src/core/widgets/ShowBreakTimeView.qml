import QtQuick
import QtQuick.Layouts
import Vornik.Core
import Vornik.Ui

DialogPage {
    id: root

    required property ShowBreakTime screen

    Accessible.name: "You are on a break"

    Intro { icon: "self_improvement"; title: "You are on a break"; text: "Buying keys, joining and deposits open again in" }

    RowLayout {
        spacing: 6

        Repeater {
            model: ["Days", "Hours", "Mins", "Secs"]

            Figure {
                required property int index
                required property string modelData

                value: root.screen.break_time[index] ?? ""
                label: modelData
            }
        }
    }

    Card {
        ValueRow { control: root.screen.start_date; label: "Start" }
        ValueRow { control: root.screen.end_date; label: "End" }
    }

    SecondaryButton { control: root.screen.btn_close; text: "Close" }
}
