import QtQuick
import Vornik.Ui

Field {
    label: "PAN number"
    placeholder: "ABCDE1234F"
    iconName: "badge"
    hints: Qt.ImhPreferUppercase | Qt.ImhSensitiveData | Qt.ImhNoPredictiveText
}
