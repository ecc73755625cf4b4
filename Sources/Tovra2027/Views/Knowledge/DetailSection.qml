import QtQuick
import QtQuick.Layouts
import Tovra

// One titled list of a knowledge card. The title stays when the list is empty.
ColumnLayout {
    default property alias content: rows.data
    property alias title: title.text
    property alias symbol: image.name
    property alias rowSpacing: rows.spacing

    spacing: 10

    RowLayout {
        spacing: 7

        SymbolImage { id: image; size: 10; weight: Font.DemiBold; color: Theme.gold }
        Heading { id: title; size: 13 }
    }
    ColumnLayout {
        id: rows
        Layout.leftMargin: 2
    }
}
