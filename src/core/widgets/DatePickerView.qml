import QtQuick
import QtQuick.Layouts
import Vornik.Core
import Vornik.Ui

DialogPage {
    id: root

    required property DatePicker screen

    title: screen.chosenDate.text
    padding: Theme.gutter
    spacing: Theme.gap

    RowLayout {
        spacing: 8

        Dropdown { choice: root.screen.month; accessibleName: "Month"; Layout.preferredWidth: 3 }
        Dropdown { choice: root.screen.year; accessibleName: "Year"; Layout.preferredWidth: 2 }
    }

    Item {
        Layout.fillWidth: true
        implicitHeight: 24 + 6 * Theme.touch

        // One ring behind the chosen day, rather than one in every cell: the cells are most of what the picker builds.
        Rectangle {
            id: ring

            property Item cell: null

            visible: cell !== null
            x: cell ? cell.x + (cell.width - width) / 2 : 0
            y: cell ? cell.y + (cell.height - height) / 2 : 0
            width: Math.min(40, grid.width / 7)
            height: width
            radius: width / 2
            color: Theme.amber
        }

        Grid {
            id: grid

            width: parent.width
            columns: 7

            Repeater {
                model: ["S", "M", "T", "W", "T", "F", "S"]

                Overline {
                    required property string modelData

                    width: grid.width / 7
                    height: 24
                    text: modelData
                    centred: true
                }
            }

            Repeater {
                model: root.screen.days.model

                Tappable {
                    id: cell

                    required property int day
                    required property bool allowed
                    required property bool chosen

                    objectName: `day${day}`
                    width: grid.width / 7
                    usable: allowed
                    text: day > 0 ? day : ""
                    Accessible.ignored: day === 0
                    onClicked: root.screen.chooseDay(day)
                    onChosenChanged: if (chosen) ring.cell = cell; else if (ring.cell === cell) ring.cell = null
                    Component.onCompleted: if (chosen) ring.cell = cell

                    contentItem: Strong {
                        text: cell.text
                        centred: true
                        color: cell.chosen ? Theme.ink : cell.allowed ? Theme.text : Theme.edge
                    }
                }
            }
        }
    }

    RowLayout {
        spacing: Theme.gap

        SecondaryButton { control: root.screen.cancel; text: "Cancel" }
        PrimaryButton { control: root.screen.ok; text: "OK" }
    }
}
