import QtQuick
import QtQuick.Dialogs

FileDialog {
    title: "Choose a picture"
    nameFilters: ["Pictures (*.jpg *.jpeg *.png *.webp *.heic *.heif *.JPG *.JPEG *.PNG *.WEBP *.HEIC *.HEIF)"]
}
