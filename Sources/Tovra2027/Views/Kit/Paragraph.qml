import QtQuick
import QtQuick.Layouts
import Tovra

// Text that takes the width its layout has left and wraps in it, up to `lineLimit` lines if one is given.
Label {
    property int lineLimit: 0
    // No wider than its text, so that what follows it in a row stays next to it.
    property bool hugsText: false

    wrapMode: Text.Wrap
    maximumLineCount: lineLimit > 0 ? lineLimit : undefined
    elide: lineLimit > 0 ? Text.ElideRight : Text.ElideNone

    Layout.fillWidth: true
    Layout.maximumWidth: hugsText ? Math.ceil(implicitWidth) : Infinity
}
