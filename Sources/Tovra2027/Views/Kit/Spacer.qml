import QtQuick
import QtQuick.Layouts

// Flexible space in a row.
Item {
    Layout.fillWidth: true
}
