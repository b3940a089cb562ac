import QtQuick
import QtQuick.Layouts
import Vornik.Ui

// What a list shows in place of rows. Children, such as a button, go under the text.
Section {
    id: root

    property string text
    property alias art: picture.name

    Art { id: picture; name: "empty-state"; size: 120; Layout.alignment: Qt.AlignHCenter }
    // Laid out only when shown: a list sets its empty text with each reply, rows or not.
    RowTitle { id: message; text: root.visible ? root.text : ""; wraps: true; centred: true; Layout.fillWidth: true }
}
