import QtQuick
import Tovra

// The flat card behind a list of rows with dividers.
Box {
    horizontalPadding: 16
    radius: 18
    fill: Theme.cardBackground
    stroke: Theme.strokeColor
}
