import QtQuick
import QtQuick.Layouts
import Vornik.Lobby
import Vornik.Ui

DialogPage {
    id: root

    required property BannerPanel screen

    title: "What's on"
    close: screen.m_bannerCloseButton
    spacing: 4

    Swipe {
        id: carousel

        objectName: root.screen.slides.objectName
        Layout.fillWidth: true
        Layout.preferredHeight: width + Theme.touch
        spacing: Theme.gap
        model: root.screen.slides.model

        delegate: Column {
            id: slide

            required property int bannerId
            required property var artwork

            Rectangle {
                width: carousel.itemWidth
                height: width
                radius: Theme.cardRadius
                color: Theme.surface

                Picture { anchors.fill: parent; pixels: slide.artwork; radius: Theme.cardRadius }
            }
            LinkButton {
                objectName: "m_dontShowButton"
                width: carousel.itemWidth
                text: "Don't show this again"
                onClicked: root.screen.DontShowButton(slide.bannerId)
            }
        }
    }
    Dots { count: carousel.count; currentIndex: carousel.currentIndex; Layout.alignment: Qt.AlignHCenter }
}
