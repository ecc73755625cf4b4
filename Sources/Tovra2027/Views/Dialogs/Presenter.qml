import QtQuick
import Tovra

// Builds a `Sheet` or an `Alert` while `active`, and takes no room in a layout.
LazyItem {
    // Passed on from what is built from `source`.
    signal dismissed

    visible: false
}
