import QtQuick
import QtQuick.Layouts
import Tovra

LazyGrid {
    spacing: 14

    Layout.fillWidth: true
}
