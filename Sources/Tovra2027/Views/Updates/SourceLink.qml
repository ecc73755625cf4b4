import QtQuick
import QtQuick.Layouts
import Tovra

// The arrow in the corner of an item that opens its page. It can be hit a little beyond the room it takes.
PlainButton {
    required property string title

    symbol: "arrow.up.right"
    size: 10
    padding: 5

    Layout.margins: -padding
    Layout.alignment: Qt.AlignTop
    AccessibleState.role: Accessible.Link
    Accessible.name: "開啟來源：" + title
}
