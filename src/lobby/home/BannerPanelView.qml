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

            required property int index
            required property int bannerId
            required property var artwork

            Rectangle {
                width: carousel.itemWidth
                height: width
                radius: Theme.cardRadius
                color: Theme.surface

                Picture {
                    anchors.fill: parent
                    pixels: slide.artwork
                    radius: Theme.cardRadius
                    Accessible.role: Accessible.Graphic
                    Accessible.name: `Banner ${slide.index + 1} of ${carousel.count}`
                }
            }
            LinkButton {
                objectName: "m_dontShowButton"
                width: carousel.itemWidth
                text: "Don't show this again"
                actsOn: `banner ${slide.index + 1}`
                onClicked: root.screen.DontShowButton(slide.bannerId)
            }
        }
    }
    Dots {
        count: carousel.count
        currentIndex: carousel.currentIndex
        label: "Banner"
        Layout.alignment: Qt.AlignHCenter
        onPicked: index => carousel.currentIndex = index
    }
}
