import QtQuick
import QtQuick.Layouts
import Vornik.Ui
import Vornik.Wallet

// The page of a document form: the reviewer's comment, the form's own fields and Submit.
ScreenPage {
    id: root

    required property DocumentForm form
    required property ButtonHandle submit
    property alias fields: column.data

    back: form.btn_back
    footer: PrimaryButton { control: root.submit; text: "Submit" }

    ScrollColumn {
        Card {
            visible: root.form.Message.text !== ""
            padding: Theme.gap
            color: Theme.redTint

            RowLayout {
                spacing: Theme.gap

                Icon { name: "error"; size: 20; color: Theme.red }
                Body { control: root.form.Message; wraps: true; Layout.fillWidth: true }
            }
        }
        ColumnLayout { id: column; spacing: Theme.gutter }
    }
}
