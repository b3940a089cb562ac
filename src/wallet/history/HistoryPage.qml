import QtQuick
import Vornik.Ui
import Vornik.Wallet

// The frame of both histories: the filter button over the paged list.
ScreenPage {
    id: root

    required property HistoryScreen screen
    property alias delegate: list.delegate
    readonly property alias rowWidth: list.rowWidth

    back: screen.btn_back
    actions: IconButton { control: root.screen.btn_filter; iconName: "filter_list"; text: "Filter" }

    RowList {
        id: list

        control: root.screen.transactionContener
        emptyText: root.screen.NoData.visible ? "No transactions found" : ""
        spacing: 8
    }
}
