import QtQuick
import QtQuick.Layouts
import Vornik.SignIn
import Vornik.Ui

// A form under the brand.
ScrollColumn {
    padding: Theme.wideGutter
    topPadding: 0
    spacing: Theme.gap

    Brand { Layout.fillWidth: true; Layout.leftMargin: -Theme.wideGutter; Layout.rightMargin: -Theme.wideGutter; Layout.bottomMargin: 8 }
}
