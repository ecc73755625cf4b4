import QtQuick

// Builds a `Sheet` or an `Alert` while `active`, and takes no room in a layout.
Loader {
    active: false
    visible: false
}
