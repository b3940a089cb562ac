import QtQuick
import Vornik.Ui

// A field whose eye shows and masks the text.
Field {
    id: root

    required property ToggleHandle eye

    iconName: "lock"
    hints: Qt.ImhSensitiveData | Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase

    IconButton {
        objectName: root.eye.objectName
        text: root.eye.isOn ? "Show password" : "Hide password"
        actsOn: root.label || root.placeholder
        iconName: root.eye.isOn ? "visibility_off" : "visibility"
        size: 22
        onClicked: root.eye.flip()
    }
}
