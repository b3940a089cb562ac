import QtQuick
import Vornik.App
import Vornik.Ui

Window {
    id: root

    required property App app

    width: 390
    height: 844
    minimumWidth: 320
    maximumWidth: 480
    minimumHeight: 560
    visible: true
    title: "Fantasy Vornik"
    color: Theme.bg
    // The theme's fonts, which threads that paint for the screens open ahead of them.
    readonly property string family: Theme.family
    readonly property string iconFamily: Theme.iconFamily

    StageView {
        anchors.fill: parent
        stage: root.app.stage
        // The form that the start screen shows most often, and where signing in leads.
        readFirst: ["SignInForm", "HomeBottomBarView", "HomeView"]
        enabled: !root.app.leaving
    }

    Shortcut {
        sequences: ["Esc", "Back"]
        enabled: !root.app.leaving
        autoRepeat: false
        onActivated: root.app.stage.pressBack()
    }
}
