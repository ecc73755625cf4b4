import QtQuick
import Tovra

Label {
    size: 16
    weight: Font.Bold
    design: Theme.Serif
}
