import QtQuick
import QtQuick.Layouts
import Vornik.Core
import Vornik.Ui

DialogPage {
    id: root

    required property UpdatePoup screen

    close: screen.btn_close
    Accessible.name: screen.m_downloadMessagePanel.visible ? "Installing the update" : "Update available"

    Section {
        visible: !root.screen.m_downloadMessagePanel.visible

        Intro { icon: "system_update"; title: "Update available"; text: root.screen.MessageText.text }
        ProgressBar {
            objectName: root.screen.m_progressBar.objectName
            visible: root.screen.m_progressBar.visible
            value: root.screen.progress
            Layout.fillWidth: true
        }
        PrimaryButton { control: root.screen.btn_download; text: "Download" }
        SecondaryButton { control: root.screen.m_cancelButton; text: "Cancel" }
    }

    Section {
        control: root.screen.m_downloadMessagePanel

        Intro { icon: "install_mobile"; title: "Installing the update"; text: root.screen.titile.text }
        PrimaryButton { control: root.screen.btn_closeMessage; text: "OK" }
    }
}
