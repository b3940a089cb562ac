import QtQuick
import Vornik.Lobby
import Vornik.Ui

// What can be tapped at one level of the road: its disc and its reward labels. The road paints them, with the disc's
// badges. Its origin is the middle of the disc.
Item {
    id: root

    required property int level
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

    component RewardLabel: Tappable {
        required property string title
        required property string amount

        topInset: 4
        bottomInset: 4
        focusRadius: Theme.tileRadius
        text: title
        Accessible.name: amount ? `${title} ₹${amount}` : title
    }

    Loader {
        x: root.paysLoss ? -width : -width / 2
        y: 32
        width: root.labelWidth
        active: root.paysWin

        sourceComponent: RewardLabel {
            objectName: "win"
            title: "WIN"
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
            title: "LOSE & GET"
            amount: root.loseReward
            onClicked: root.home.PrizeToolTipShow(root.level)
        }
    }
    Tappable {
        objectName: "disc"
        x: -26
        y: -26
        width: 52
        height: 52
        focusRadius: 26
        text: `Level ${root.level}, ${root.held} ${root.held === 1 ? "key" : "keys"}`
              + (root.used > 0 ? `, ${root.used} used` : "")
        onClicked: root.home.ExternalBtnclick(root.level)
    }
}
