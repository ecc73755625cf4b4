import QtQuick
import Tovra

// At the end of a row that leads somewhere.
SymbolImage {
    name: "chevron.right"
    size: 9
    weight: Font.DemiBold
    color: Qt.alpha(Theme.secondaryText, 0.5)
}
