import QtQuick
import Vornik.Ui

// Running text, and the base of every other text. It never takes markup from what it shows.
Text {
    property LabelHandle control: null
    // One line that elides, unless it may wrap.
    property bool wraps: false
    // A name that players must tell apart: where its line is too short for it, it goes on on another line rather
    // than elide.
    property bool whole: false
    property bool centred: false

    objectName: control?.objectName ?? ""
    visible: control?.visible ?? true
    text: control?.text ?? ""
    textFormat: Text.PlainText
    color: Theme.text
    font.family: Theme.family
    font.pixelSize: 14
    lineHeight: wraps ? 1.15 : 1
    wrapMode: wraps || whole ? Text.Wrap : Text.NoWrap
    maximumLineCount: wraps || whole ? 10000 : 1
    elide: Text.ElideRight
    horizontalAlignment: centred ? Text.AlignHCenter : Text.AlignLeft
    verticalAlignment: Text.AlignVCenter
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
