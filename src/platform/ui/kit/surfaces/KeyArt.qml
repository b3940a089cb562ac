import QtQuick
import Vornik.Ui

// The key of a group: 0 bronze, 1 silver, 2 gold.
Art {
    property int group: 0
    property bool locked: false

    name: locked ? "key-locked" : ["key-bronze", "key-silver", "key-gold"][group]
}
