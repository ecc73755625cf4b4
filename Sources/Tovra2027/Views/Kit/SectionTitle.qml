import QtQuick
import QtQuick.Layouts
import Tovra

// The title row of a section or card: a heading, a note beside it, and its children at the trailing edge.
RowLayout {
    property alias title: heading.text
    property alias size: heading.size
    property alias note: note.text
    property alias noteColor: note.color

    spacing: 8

    Heading {
        id: heading
        Layout.alignment: Qt.AlignBaseline
    }
    Label {
        id: note
        visible: text !== ""
        size: 10
        color: Theme.secondaryText
        Layout.alignment: Qt.AlignBaseline
    }
    Spacer {}
}
