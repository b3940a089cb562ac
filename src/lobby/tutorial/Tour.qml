import QtQuick
import QtQuick.Layouts
import Vornik.Lobby
import Vornik.Ui

// Dims the road but for one control, and explains that control on a card. Nothing under it can be reached, and it
// holds the focus on its own buttons, so that a screen reader reads the card.
FocusScope {
    id: root

    required property TutorialManager screen
    required property Ladder ladder
    required property Item playButton
    readonly property list<TourStep> steps: [keys, prize, buying, redeeming, rewards, playing]
    readonly property TourStep step: steps[screen.shownStep]
    // A control on the road moves with it.
    readonly property point spot: Qt.point(step.highlight.x + step.highlight.width / 2,
        step.highlight.y + step.highlight.height / 2 - (step === playing ? ladder.y : ladder.contentY))

    function glide() {
        const next = steps[screen.currentStep]
        // A control comes to rest high in the view, which leaves the card room below it.
        const top = next === playing ? Infinity : next.highlight.y - height / 5
        scroller.scrollToPosition(top / Math.max(1, ladder.contentHeight - ladder.height))
    }

    // The step's button, or the end step's once the explained steps are over.
    function takeFocus() {
        (root.screen.END_Button.visible ? done : next).forceActiveFocus(Qt.OtherFocusReason)
    }

    objectName: "Tour"
    clip: true
    focus: true
    Accessible.role: Accessible.Dialog
    Accessible.name: step.title
    Accessible.description: step.text
    Component.onCompleted: takeFocus()
    onStepChanged: takeFocus()

    Connections {
        target: root.screen

        function onCurrentStepChanged() { root.glide() }
    }
    // The end step's button shows after the step has changed.
    Connections {
        target: root.screen.END_Button

        function onVisibleChanged() { root.takeFocus() }
    }
    Shortcut { sequence: "G"; enabled: root.visible; onActivated: root.glide() }
    SmoothScrollTween { id: scroller; scrollRect: root.ladder; duration: Theme.glideTime; easing.type: Easing.Linear }

    Shield { anchors.fill: parent }
    Rectangle { width: root.width; height: Math.max(0, hole.y); color: Theme.scrim }
    Rectangle { y: hole.y + hole.height; width: root.width; height: Math.max(0, root.height - y); color: Theme.scrim }
    Rectangle { y: hole.y; width: Math.max(0, hole.x); height: hole.height; color: Theme.scrim }
    Rectangle { x: hole.x + hole.width; y: hole.y; width: root.width; height: hole.height; color: Theme.scrim }
    Item {
        id: hole

        x: Math.round(root.spot.x - width / 2)
        y: Math.round(root.spot.y - height / 2)
        width: Math.round(root.step.highlight.width) + 2 * Theme.gap
        height: root.step.highlight.height + 2 * Theme.gap
        clip: true

        // Only the inner edge of this border shows, and rounds the corners of the hole.
        Rectangle {
            anchors.fill: parent
            anchors.margins: -border.width
            radius: Theme.cardRadius + border.width
            color: "transparent"
            border.width: Theme.gap
            border.color: Theme.scrim
        }
        Rectangle {
            anchors.fill: parent
            radius: Theme.cardRadius
            color: "transparent"
            border.width: 2
            border.color: Theme.amber
        }
    }

    Card {
        readonly property real wanted: root.spot.y < root.height / 2 ? hole.y + hole.height + Theme.gap
                                                                     : hole.y - height - Theme.gap

        x: Theme.gutter
        y: Math.max(Theme.gap, Math.min(root.height - height - Theme.wideGutter, wanted))
        width: root.width - 2 * x
        color: Theme.raised
        border.color: Theme.edge
        spacing: 8

        ContentManager {
            Layout.fillWidth: true
            implicitHeight: root.step.height + Theme.wideGutter
            enabled: false
            currentIndex: root.screen.shownStep

            TourStep {
                id: keys

                highlight: root.ladder.firstLevel
                title: "It starts with a key"
                text: "A key enters one contest against one opponent. Win it, and your key moves up a level."
            }
            TourStep {
                id: prize

                highlight: root.ladder.trophy
                title: "Climb the ladder"
                text: "There are 22 levels: bronze, silver and gold. Conquer them all and win ₹1 Crore."
            }
            TourStep {
                id: buying

                highlight: root.ladder.goldPill
                title: "Buy keys"
                text: "Start from the bottom with a bronze key, or get a head start with a silver or a gold one."
            }
            TourStep {
                id: redeeming

                highlight: root.ladder.upperRedeem
                title: "Cash out or play on"
                text: "At levels 8 and 13 you can redeem your keys for cash, or keep them and climb on."
            }
            TourStep {
                id: rewards

                highlight: root.ladder.topReward
                title: "Rewards on the way"
                text: "Some levels pay when you win, and some even when you lose. Tap a label to see more."
            }
            TourStep {
                id: playing

                highlight: root.playButton
                title: "Ready to play"
                text: "Tap Play to pick a match, build your team and join a contest."
            }
        }
        RowLayout {
            LinkButton { control: root.screen.skipButton; text: "Skip"; tone: Theme.muted }
            Spacer {}
            PrimaryButton { id: next; control: root.screen.nextButton; small: true; text: "Next" }
            PrimaryButton { id: done; control: root.screen.END_Button; small: true; text: "Got it" }
        }
    }
}
