import QtQuick
import Vornik.Core
import Vornik.Ui

Item {
    id: root

    required property HomeBottomBar screen

    component BarButton: Tappable {
        id: button

        property int tab
        property int current
        property string iconName
        // On a disc that rises above the bar.
        property bool raised: false
        readonly property bool selected: tab === current

        x: tab * width
        width: parent.width / 5
        height: parent.height
        accessibleRole: Accessible.PageTab
        Accessible.selected: selected

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            y: button.raised ? -12 : 0
            width: button.raised ? 48 : 32
            height: button.raised ? 48 : 3
            radius: height / 2
            visible: button.raised || button.selected
            color: button.selected ? Theme.amber : Theme.raised
            border.color: button.selected ? Theme.amber : Theme.edge
        }
        Icon {
            anchors.horizontalCenter: parent.horizontalCenter
            y: button.raised ? 0 : 14
            name: button.iconName
            color: !button.selected ? Theme.text : button.raised ? Theme.ink : Theme.amber
        }
        Caption {
            y: 44
            width: parent.width
            text: button.text
            centred: true
            font.weight: Font.DemiBold
            color: button.selected ? Theme.amber : Theme.text
            Accessible.ignored: true
        }
    }

    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: Theme.bottomBarHeight
        color: Theme.surface

        Divider { width: parent.width }

        BarButton { control: root.screen.home; tab: HomeBottomBar.Home; current: root.screen.current; text: "Home"; iconName: "home" }
        BarButton { control: root.screen.coontest; tab: HomeBottomBar.Matches; current: root.screen.current; text: "Matches"; iconName: "sports_cricket" }
        BarButton { control: root.screen.mykeys; tab: HomeBottomBar.MyKeys; current: root.screen.current; text: "My Keys"; iconName: "vpn_key"; raised: true }
        BarButton { control: root.screen.wallet; tab: HomeBottomBar.Wallet; current: root.screen.current; text: "Wallet"; iconName: "account_balance_wallet" }
        BarButton { control: root.screen.menu; tab: HomeBottomBar.More; current: root.screen.current; text: "More"; iconName: "grid_view" }
    }
}
