import QtQuick
import Vornik.Lobby
import Vornik.Ui

// One level of the road with its badges and rewards. Its origin is the middle of the disc.
Item {
    id: root

    required property int level
    required property int group
    required property real centreX
    required property real centreY
    required property int held
    required property int used
    required property bool paysWin
    required property string winReward
    required property bool paysLoss
    required property string loseReward
    required property Home home
    required property real labelWidth
    readonly property bool lit: held > 0
    readonly property color metal: Theme.metal[group]

    Rectangle {
        x: -1
        width: 2
        height: 36
        visible: root.paysWin || root.paysLoss
        color: root.paysLoss ? Theme.kerb : Qt.alpha(Theme.green, 0.45)
    }
    Loader {
        x: root.paysLoss ? -width : -width / 2
        y: 32
        width: root.labelWidth
        active: root.paysWin

        sourceComponent: RewardLabel {
            objectName: "win"
            win: true
            joinedOn: root.paysLoss ? Qt.AlignRight : 0
            amount: root.winReward
            onClicked: root.home.WinnerPrizeToolTipShow(root.level)
        }
    }
    Loader {
        x: root.paysWin ? 0 : -width / 2
        y: 32
        width: root.labelWidth
        active: root.paysLoss

        sourceComponent: RewardLabel {
            objectName: "lose"
            joinedOn: root.paysWin ? Qt.AlignLeft : 0
            amount: root.loseReward
            onClicked: root.home.PrizeToolTipShow(root.level)
        }
    }
    Rectangle {
        anchors.centerIn: parent
        width: 66
        height: 66
        radius: 33
        visible: root.level === root.home.highestLevel
        color: Theme.bg
        border.width: 2
        border.color: Theme.amber
    }
    Tappable {
        objectName: "disc"
        anchors.centerIn: parent
        width: 52
        height: 52
        focusRadius: 26
        text: `Level ${root.level}, ${root.held} keys`
        onClicked: root.home.ExternalBtnclick(root.level)

        background: Rectangle {
            readonly property Gradient shine: Gradient {
                GradientStop { position: 0; color: Theme.metalTop[root.group] }
                GradientStop { position: 1; color: Theme.metalBottom[root.group] }
            }

            radius: 26
            color: Theme.metalTint[root.group]
            gradient: root.lit ? shine : null
            border.width: 2
            border.color: root.lit ? Theme.metalTop[root.group]
                        : root.group === 2 && root.level > root.home.highestLevel ? Theme.dullGold : root.metal
        }
        contentItem: Heading { text: root.level; centred: true; color: root.lit ? Theme.ink : root.metal }
    }
    Loader {
        x: 8
        y: -32
        active: root.lit

        sourceComponent: CountBadge { objectName: "held"; icon: "vpn_key"; text: root.held; color: Theme.text }
    }
    Loader {
        x: 8
        y: 10
        active: root.used > 0

        sourceComponent: CountBadge {
            objectName: "used"
            icon: "check"
            text: root.used
            color: Theme.usedBadge
            tone: Theme.text
        }
    }
}
