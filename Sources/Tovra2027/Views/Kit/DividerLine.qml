import QtQuick
import QtQuick.Layouts
import Tovra

Rectangle {
    property bool vertical: false

    implicitWidth: 1
    implicitHeight: 1
    color: Theme.strokeColor

    Layout.fillWidth: !vertical
    Layout.fillHeight: vertical
}
