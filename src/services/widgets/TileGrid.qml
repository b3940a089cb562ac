import QtQuick
import QtQuick.Layouts

// Figures or actions, two to a row.
GridLayout {
    columns: 2
    columnSpacing: 8
    rowSpacing: 8
}
