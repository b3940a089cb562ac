import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Qt.labs.folderlistmodel
import Vornik.Ui

// The desktop's gallery: the folders and pictures of one folder, a row each, in the app's own window, so that taps,
// the keyboard and a screen reader reach all of it. Tapping a picture picks it.
T.Popup {
    id: root

    property var parentWindow
    property url currentFolder
    property url selectedFile
    property bool answered: false

    signal accepted()
    signal rejected()

    function answer(picked: bool) {
        if (answered)
            return
        answered = true
        if (picked)
            accepted()
        else
            rejected()
    }

    parent: parentWindow ? parentWindow.contentItem : null
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    modal: true
    focus: true
    closePolicy: T.Popup.CloseOnEscape
    padding: Theme.gutter
    onClosed: answer(false)

    background: Rectangle { color: Theme.bg }

    contentItem: ColumnLayout {
        spacing: Theme.gap
        Accessible.role: Accessible.Dialog
        Accessible.name: "Choose a picture"

        RowLayout {
            spacing: Theme.gap / 2

            IconButton {
                objectName: "Picker_Up"
                text: "Parent folder"
                iconName: "arrow_upward"
                usable: folders.parentFolder.toString() !== ""
                onClicked: root.currentFolder = folders.parentFolder
            }
            ColumnLayout {
                spacing: 0
                Layout.fillWidth: true

                Heading { text: "Choose a picture"; Layout.fillWidth: true }
                Caption {
                    text: decodeURIComponent(root.currentFolder.toString().replace(/^file:\/\//, ""))
                    elide: Text.ElideMiddle
                    Layout.fillWidth: true
                }
            }
        }

        ListView {
            id: list

            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            spacing: 4
            // The keyboard starts on the first row: the arrows move, Enter taps.
            focus: true
            keyNavigationEnabled: true
            Accessible.role: Accessible.List
            Accessible.name: "Pictures"
            model: FolderListModel {
                id: folders

                folder: root.currentFolder
                showDirsFirst: true
                showDotAndDotDot: false
                showHidden: false
                caseSensitive: false
                nameFilters: ["*.jpg", "*.jpeg", "*.png", "*.webp", "*.heic", "*.heif"]
            }

            delegate: MenuRow {
                required property string fileName
                required property url fileUrl
                required property bool fileIsDir

                width: list.width
                focus: ListView.isCurrentItem
                objectName: "Picker_" + fileName
                text: fileName
                iconName: fileIsDir ? "folder" : "image"
                chevron: fileIsDir
                Accessible.name: fileIsDir ? "Folder " + fileName : fileName
                onClicked: {
                    if (fileIsDir) {
                        root.currentFolder = fileUrl
                        return
                    }
                    root.selectedFile = fileUrl
                    root.answer(true)
                }
            }

            RowTitle {
                anchors.centerIn: parent
                width: parent.width - 2 * Theme.wideGutter
                visible: folders.status === FolderListModel.Ready && folders.count === 0
                text: "No pictures in this folder"
                wraps: true
                centred: true
            }
        }

        SecondaryButton {
            objectName: "Picker_Cancel"
            text: "Cancel"
            onClicked: root.close()
        }
    }
}
