import QtQuick
import Tovra

// Builds a `Sheet` or an `Alert` while `active`, and takes no room in a layout.
LazyItem {
    visible: false
}
