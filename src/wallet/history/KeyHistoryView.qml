import QtQuick
import Vornik.Wallet

HistoryPage {
    id: root

    title: "Key History"
    delegate: HistoryCard {
        width: root.rowWidth
        iconName: hasDetails ? "emoji_events" : "vpn_key"
        hintIcon: "chevron_right"
        onClicked: root.screen.showDetails(index)
    }
}
