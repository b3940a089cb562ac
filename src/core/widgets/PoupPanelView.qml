import QtQuick
import QtQuick.Layouts
import Vornik.Core
import Vornik.Ui

DialogPage {
    id: root

    required property PoupPanel screen

    title: screen.titile.text
    // A message without a title is named by the message itself.
    Accessible.name: title || screen.mesage.text

    Body { control: root.screen.mesage; color: Theme.muted; wraps: true; centred: true; Layout.fillWidth: true }
    RowLayout {
        spacing: Theme.gap

        SecondaryButton { control: root.screen.cancle_btn }
        PrimaryButton { control: root.screen.accept_btn }
    }
}
