import QtQuick
import Vornik.Lobby
import Vornik.Ui

// The road from level 1 to the trophy. Places on it are given for a width of 390.
Flickable {
    id: root

    required property Home home
    readonly property real stretch: width / 390
    readonly property real labelWidth: Math.round(86 * Math.min(1, stretch))
    // A narrow screen has to fit Play beside the lowest pill.
    readonly property real pillWidth: Math.min(196, width - 148)

    // What the tour points at.
    readonly property alias firstLevel: firstLevel
    readonly property alias trophy: trophy
    readonly property alias goldPill: goldPill
    readonly property alias upperRedeem: upperRedeem
    readonly property alias topReward: topReward
    // The node of level 1, once the nodes are built.
    property LevelNode firstNode: null

    component RedeemLabel: PrimaryButton {
        id: label

        property bool ready
        // The level whose keys it cashes out; both labels read "Redeem".
        required property int level

        small: true
        topInset: 4
        readingPlace: level * 10 + 3
        text: "Redeem"
        Accessible.name: `Redeem at level ${level}`
        fill: ready ? Theme.green : Qt.alpha(Theme.bg, 0.3)
        stroke: ready ? Theme.green : Theme.kerb
        tone: ready ? Theme.greenInk : Theme.muted

        Rectangle { x: label.width / 2 - 1; y: -8; width: 2; height: 12; color: label.stroke }
    }

    component RewardLabel: Tappable {
        // A win's reward, or else what a loss gives back.
        property bool wins: true
        required property int level
        required property real centreX
        required property real centreY
        required property string amount
        required property string reads
        required property bool joined

        y: centreY + 32
        width: root.labelWidth
        topInset: 4
        bottomInset: 4
        focusRadius: Theme.tileRadius
        readingPlace: level * 10 + (wins ? 1 : 2)
        text: reads
        Accessible.name: amount ? `${wins ? "Winning" : "Losing"} level ${level} gives ${amount}`
                                : `What ${wins ? "winning" : "losing"} level ${level} gives`
    }

    // How far the view's bottom is above the road's: a window that changes its height keeps it, as the road is
    // climbed from the bottom and a fresh start at the new height shows the same place.
    property real aboveBottom: 0
    property real heightKept: -1

    objectName: "ladder"
    onContentYChanged: if (height === heightKept) aboveBottom = contentHeight - height - contentY
    onHeightChanged: {
        if (heightKept < 0)
            return
        heightKept = height
        contentY = Math.max(0, Math.min(contentHeight - height, contentHeight - height - aboveBottom))
    }
    // Level by level, each with its rewards, and then the key shop.
    readonly property bool readsInPlaceOrder: true
    Accessible.role: Accessible.Pane
    Accessible.name: "Ladder"
    contentHeight: 1280
    clip: true
    pixelAligned: true
    boundsBehavior: Flickable.StopAtBounds
    flickableDirection: Flickable.VerticalFlick
    Component.onCompleted: {
        heightKept = height
        descent.shown = true
    }

    // Only on arrival: coming back from another screen leaves the road where it was.
    ScrollbarMainMenu { id: descent; scrollRect: root; restPosition: 1; shown: false }
    CustomScrollView { targetScrollRect: root }

    // In bands, so that one out of sight is painted only when the road scrolls to it.
    Repeater {
        model: 8

        RoadPicture {
            required property int index

            objectName: "road"
            y: index * height
            width: root.width
            height: root.contentHeight / 8
            visible: y < root.contentY + root.height && y + height > root.contentY
            length: root.contentHeight
            reached: root.home.highestLevel
            decoration: root.home.road_bg
            zones: Theme.zones
            metals: Theme.metal
            kerb: Theme.kerb
            bed: Theme.line
            marking: Theme.roadMarking
            trail: Theme.amber
            levels: root.home.level_keys
            metalTops: Theme.metalTop
            metalBottoms: Theme.metalBottom
            metalTints: Theme.metalTint
            dullGold: Theme.dullGold
            ground: Theme.bg
            ink: Theme.ink
            light: Theme.text
            win: Theme.green
            winTint: Theme.greenTint
            raised: Theme.raised
            muted: Theme.muted
            labelWidth: root.labelWidth
            labelRadius: Theme.tileRadius
            usedBadge: Theme.usedBadge
            family: Theme.family
            iconFamily: Theme.iconFamily
        }
    }
    // A tap anywhere closes the tooltip; a screen reader, which would find this over every control, presses the
    // tooltip itself.
    Tappable {
        control: root.home.btnexit_tootltip
        width: root.width
        height: root.contentHeight
        visible: root.home.message_tooltip.visible
        focusPolicy: Qt.NoFocus
        text: "Close the tooltip"
        Accessible.ignored: true
    }

    Column {
        id: trophy

        readonly property real readingPlace: 230

        x: Math.round((root.width - width) / 2)
        y: 38
        width: 144

        Overline { width: parent.width; text: "CONQUER 22 LEVELS"; font.letterSpacing: 0.6; centred: true }
        Title { width: parent.width; bottomPadding: 9; text: "₹1 Crore"; color: Theme.metal[2]; centred: true }
        Art { anchors.horizontalCenter: parent.horizontalCenter; name: "trophy"; size: 96 }
    }
    // The first disc with its badges and the ring of the highest level, all of which the tour frames. The road
    // paints a badge from 8 right of the middle, as wide as its icon and figures and 12 more.
    Item {
        id: firstLevel

        readonly property int held: root.firstNode?.held ?? 0
        readonly property int used: root.firstNode?.used ?? 0
        readonly property real ring: root.home.highestLevel === 1 ? 33 : 26
        readonly property real reach: Math.max(ring, held > 0 ? 8 + badgeWidth(keyIcon, heldFigures) : 0,
                                               used > 0 ? 8 + badgeWidth(usedIcon, usedFigures) : 0)
        readonly property real above: held > 0 ? 32 : ring
        readonly property real below: used > 0 ? 32 : ring

        function badgeWidth(icon: TextMetrics, figures: TextMetrics): real {
            return Math.max(22, icon.advanceWidth + 2 + figures.advanceWidth + 12)
        }

        x: Math.round(48 * root.stretch) - ring
        y: 1176 - above
        width: ring + reach
        height: above + below

        TextMetrics { id: keyIcon; font.family: Theme.iconFamily; font.pixelSize: 13; text: "vpn_key" }
        TextMetrics { id: usedIcon; font.family: Theme.iconFamily; font.pixelSize: 13; text: "check" }
        TextMetrics {
            id: heldFigures
            font.family: Theme.family
            font.pixelSize: 11
            font.bold: true
            text: firstLevel.held
        }
        TextMetrics {
            id: usedFigures
            font.family: Theme.family
            font.pixelSize: 11
            font.bold: true
            text: firstLevel.used
        }
    }
    Item { id: topReward; x: (root.width - width) / 2; y: 490; width: root.labelWidth; height: 44 }

    RedeemLabel {
        x: Math.round(135 * root.stretch - width / 2)
        y: 968
        width: root.labelWidth
        control: root.home.exitBtn_l7
        level: 8
        ready: root.home.keysAtLevel8
    }
    RedeemLabel {
        id: upperRedeem

        x: Math.round(195 * root.stretch - width / 2)
        y: 728
        width: root.labelWidth
        control: root.home.exitBtn_l12
        level: 13
        ready: root.home.keysAtLevel13
    }
    BuyPill { y: 1214; width: root.pillWidth; group: 0; readingPlace: 1000; control: root.home.brounz_Key_Purchase }
    BuyPill { y: 1092; width: root.pillWidth; group: 1; readingPlace: 1001; control: root.home.silver_Key_Purchase }
    BuyPill { id: goldPill; y: 852; width: root.pillWidth; group: 2; readingPlace: 1002; control: root.home.gold_Key_Purchase }
    IconButton {
        x: Math.round(354 * root.stretch - width / 2)
        y: 972
        control: root.home.uTurnBtn
        readingPlace: 75
        iconName: "u_turn_left"
        size: 22
        text: "What if I lose?"

        background: Rectangle { radius: height / 2; color: Theme.bg; border.color: Theme.kerb }
        topInset: 4
        bottomInset: 4
        leftInset: 4
        rightInset: 4
    }

    // The road paints the discs and labels, so what takes their taps is built after the road's first frame, a few at
    // a time between frames.
    Loader {
        width: root.width
        height: root.contentHeight
        asynchronous: true

        sourceComponent: Item {
            Repeater {
                objectName: root.home.level_keys.objectName
                model: root.home.level_keys.model

                LevelNode {
                    x: Math.round(centreX * root.stretch)
                    y: centreY
                    home: root.home
                    Component.onCompleted: if (level === 1) root.firstNode = this
                }
            }
            // What a win or a loss pays, under its level; the road paints them. A level that pays both has its win
            // label on the left.
            Repeater {
                objectName: root.home.m_winnerTextList.objectName
                model: root.home.m_winnerTextList.model

                RewardLabel {
                    x: Math.round(centreX * root.stretch) - (joined ? width : width / 2)
                    onClicked: root.home.WinnerPrizeToolTipShow(level)
                }
            }
            Repeater {
                objectName: root.home.m_looseTextList.objectName
                model: root.home.m_looseTextList.model

                RewardLabel {
                    wins: false
                    x: Math.round(centreX * root.stretch) - (joined ? 0 : width / 2)
                    onClicked: root.home.PrizeToolTipShow(level)
                }
            }
        }
    }
}
