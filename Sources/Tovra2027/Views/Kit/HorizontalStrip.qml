import QtQuick
import QtQuick.Layouts
import Tovra

// A row of its children that scrolls sideways, without a scroll bar: by dragging, Shift and the wheel, or Tab.
Item {
    id: root

    default property alias content: row.data
    property alias spacing: row.spacing

    implicitHeight: row.implicitHeight

    Layout.fillWidth: true

    Flickable {
        id: flickable

        // Room for the focus rings, which would otherwise be clipped.
        readonly property int bleed: 2

        anchors.fill: parent
        anchors.margins: -bleed
        contentWidth: row.implicitWidth + 2 * bleed
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        pixelAligned: true
        clip: true

        Scroller {
            flickable: flickable
            orientation: Qt.Horizontal
        }
        RowLayout {
            id: row
            x: flickable.bleed
            y: flickable.bleed
        }
    }
}
