import QtQuick
import QtQuick.Layouts
import Vornik.Ui

// The one amber action of an area. `small` is the size for rows and cards.
Tappable {
    id: root

    property bool small: false
    property string iconName
    property color fill: !usable ? Theme.line : down ? Theme.amberPressed : Theme.amber
    property color stroke: "transparent"
    property color tone: usable ? Theme.ink : Theme.muted

    Layout.fillWidth: !small
    Layout.preferredWidth: small ? -1 : 1
    implicitHeight: small ? Theme.touch : Theme.controlHeight
    implicitWidth: Math.max(72, implicitContentWidth + leftPadding + rightPadding)
    topInset: small ? (Theme.touch - Theme.smallControlHeight) / 2 : 0
    bottomInset: topInset
    horizontalPadding: 14
    scale: down ? 0.97 : 1

    Behavior on scale { Ease { duration: Theme.pressTime } }

    background: Rectangle {
        radius: root.small ? Theme.smallRadius : Theme.controlRadius
        color: root.fill
        border.color: root.stroke
        border.width: root.stroke.a > 0 ? 1 : 0
    }

    contentItem: Item {
        implicitWidth: glyph.implicitWidth + row.spacing + caption.implicitWidth

        Row {
            id: row
            anchors.centerIn: parent
            spacing: root.iconName ? 6 : 0

            Icon { id: glyph; anchors.verticalCenter: parent.verticalCenter; name: root.iconName; size: root.small ? 18 : 20; color: root.tone }
            Heading {
                id: caption
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, root.width - 8 - glyph.width - row.spacing)
                text: root.text
                color: root.tone
                font.pixelSize: root.small ? 14 : 16
                // A caption a little too long for a narrow screen shrinks before it is cut.
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 12
                Accessible.ignored: true
            }
        }
    }
}
