import QtQuick
import QtQuick.Layouts
import Tovra

// A `Surface` around a padded column of its children, which stay at the top when the box is made higher.
Surface {
    id: root

    default property alias content: column.data
    property real padding: 0
    property real horizontalPadding: padding
    property real verticalPadding: padding
    property real minimumHeight: 0
    property alias spacing: column.spacing

    implicitWidth: column.implicitWidth + 2 * horizontalPadding
    implicitHeight: Math.max(column.implicitHeight + 2 * verticalPadding, minimumHeight)

    Layout.fillWidth: true

    ColumnLayout {
        id: column
        x: root.horizontalPadding
        y: root.verticalPadding
        width: root.width - 2 * root.horizontalPadding
        spacing: 0
    }
}
