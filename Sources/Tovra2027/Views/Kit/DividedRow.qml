import QtQuick
import QtQuick.Layouts
import Tovra

// A clickable row of a list, with a line between it and the row before.
Pressable {
    id: root

    required property int index

    // The focus ring keeps clear of the content.
    leftInset: -6
    rightInset: -6
    topInset: index > 0 ? 1 : 0
    topPadding: verticalPadding + topInset

    Layout.fillWidth: true

    DividerLine { z: -2; width: root.width; visible: root.index > 0 }
}
