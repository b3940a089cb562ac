import QtQuick
import Vornik.Ui

Picture {
    placeholder: "crest-placeholder"
    size: 40
}
