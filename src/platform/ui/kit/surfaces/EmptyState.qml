import QtQuick
import QtQuick.Layouts
import Vornik.Ui

// What a list shows in place of rows. Children, such as a button, go under the text.
Section {
    property alias text: message.text
    property alias art: picture.name

    Art { id: picture; name: "empty-state"; size: 120; Layout.alignment: Qt.AlignHCenter }
    RowTitle { id: message; wraps: true; centred: true; Layout.fillWidth: true }
}
