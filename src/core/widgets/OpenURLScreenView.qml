import QtQuick
import QtQuick.Layouts
import Vornik.Core
import Vornik.Ui

ScreenPage {
    id: root

    required property OpenURLScreen screen
    // Whatever the device shows pages with.
    readonly property var web: holder.item

    title: screen.m_title.text
    back: screen.btn_back

    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        Loader {
            id: holder
            anchors.fill: parent
            source: root.screen.webView
            onLoaded: root.web.address = Qt.binding(() => root.screen.address)
        }

        Connections {
            target: root.web
            // Only some web views pass the back key on.
            ignoreUnknownSignals: true
            function onPageFinished(url) { root.screen.pageFinished(url) }
            function onBackPressed() { root.screen.btn_back.click() }
        }

        Loading { anchors.centerIn: parent; visible: root.web?.loading ?? false }
        // The web view failed, such as when what shows its pages ended.
        EmptyState {
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.wideGutter
            visible: root.web?.failed ?? false
            text: "This page could not be shown."

            SecondaryButton { control: root.screen.btn_retry; text: "Try again"; Layout.alignment: Qt.AlignHCenter }
        }
        EmptyState {
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.wideGutter
            visible: !root.web
            text: "This page is not available."
        }
    }
}
