import QtQuick
import QtQuick.Layouts
import Vornik.Ui

// Why the app cannot start, for whoever started it from a menu and has no terminal to read the line it wrote.
Window {
    id: root

    required property string reason
    required property string settingsFile

    width: 390
    height: 480
    minimumWidth: 320
    maximumWidth: 480
    visible: true
    title: "Fantasy Vornik"
    color: Theme.bg

    // A line that wraps between words but never at a hyphen, so that an option's name stays whole: a word joiner
    // follows each hyphen.
    component Line: Body {
        required property string plain

        text: plain.replace(/-/g, "-\u2060")
        wraps: true
        Accessible.name: plain
        Layout.fillWidth: true
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.wideGutter
        spacing: Theme.gap

        Title { text: "Fantasy Vornik cannot start"; wraps: true; Layout.fillWidth: true }
        Line { plain: root.reason.charAt(0).toUpperCase() + root.reason.slice(1) + "." }
        Line {
            plain: `The settings are in ${root.settingsFile}, one key=value a line. Give the two servers there:`
            color: Theme.muted
        }
        Line { plain: "api-base=https://…/\nsupport-base=https://…/"; font.family: "monospace" }
        Line { plain: "An option on the command line, such as --api-base, holds over the file."; color: Theme.muted }
        Item { Layout.fillHeight: true }
        PrimaryButton { objectName: "close"; text: "Close"; focus: true; onClicked: root.close() }
    }

    Shortcut {
        sequences: ["Esc", "Back"]
        onActivated: root.close()
    }
}
