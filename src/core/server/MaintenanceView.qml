import QtQuick
import QtQuick.Layouts
import Vornik.Core
import Vornik.Ui

ScreenPage {
    id: root

    required property Maintenance screen

    Item { Layout.fillHeight: true }

    ColumnLayout {
        Layout.margins: Theme.wideGutter
        spacing: Theme.wideGutter

        Intro { icon: "build"; title: "Under maintenance"; text: root.screen.m_maintenanceMessageText.text }
        RowLayout {
            visible: root.screen.countdownPanel.visible
            spacing: Theme.gap

            Figure { control: root.screen.m_hoursText; label: "Hours" }
            Figure { control: root.screen.m_minText; label: "Minutes" }
            Figure { control: root.screen.m_secText; label: "Seconds" }
        }
        PrimaryButton { control: root.screen.m_restartAppButton; text: "Restart" }
    }

    Item { Layout.fillHeight: true }
}
