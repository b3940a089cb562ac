import QtQuick
import QtQuick.Layouts
import Vornik.Lobby
import Vornik.Ui

// The way to the profile, the leaderboard, news and notifications, and how far the user has climbed.
Rectangle {
    id: root

    required property Home home

    component CountedButton: IconButton {
        id: button

        required property LabelHandle counter

        Accessible.description: counter.visible ? `${counter.text} new` : ""

        CountBadge {
            objectName: button.counter.objectName
            x: Math.min(24, button.width + 4 - width)
            y: 2
            visible: button.counter.visible
            text: button.counter.text
        }
    }

    height: 108
    color: Theme.bg

    RowLayout {
        x: Theme.gap
        y: 8
        width: root.width - x - 8
        spacing: 0

        Tappable {
            control: root.home.btn_profile
            padding: 4
            focusRadius: height / 2
            text: "Profile"

            contentItem: Avatar { control: root.home.User_Image; size: 40 }
        }
        Heading { leftPadding: 8; text: "Vornik"; Layout.fillWidth: true }
        IconButton { control: root.home.m_leaderBoardButton; iconName: "leaderboard"; text: "Leaderboard" }
        CountedButton { control: root.home.btn_News; counter: root.home.news_Count; iconName: "article"; text: "News" }
        CountedButton {
            control: root.home.btn_notification
            counter: root.home.notifiction_Count
            iconName: "notifications"
            text: "Notifications"
        }
    }
    RowLayout {
        x: Theme.gutter
        y: 56
        width: root.width - 2 * x
        spacing: Theme.gutter

        Tappable {
            control: root.home.btn_online
            verticalPadding: 8
            text: "Find a match"
            Layout.fillWidth: true

            contentItem: ColumnLayout {
                RowLayout {
                    spacing: 0

                    Strong { objectName: "highestLevel"; text: `Level ${root.home.highestLevel}` }
                    Body { text: " of 22"; color: Theme.muted; Layout.fillWidth: true }
                    Caption { text: "Matches" }
                    Icon { name: "chevron_right"; size: 16; color: Theme.muted }
                }
                ProgressBar { value: root.home.highestLevel / 22; Layout.fillWidth: true }
            }
        }
        Tappable {
            control: root.home.btn_oneCrore
            topInset: 6
            bottomInset: 6
            leftPadding: 8
            rightPadding: Theme.gap
            text: "₹1 Crore"

            background: Rectangle { radius: height / 2; color: Theme.amberTint }
            contentItem: RowLayout {
                spacing: 4

                Art { name: "trophy"; size: 24 }
                Strong { text: "₹1 Crore"; color: Theme.metal[2] }
            }
        }
    }
    Divider { anchors.bottom: parent.bottom; width: root.width }
}
