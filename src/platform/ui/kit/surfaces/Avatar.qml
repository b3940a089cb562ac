import QtQuick
import Vornik.Ui

Picture {
    placeholder: "avatar-placeholder"
    radius: width / 2
    crop: true
}
