import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Tovra

// A padded column of its children that scrolls vertically.
Flickable {
    id: root

    default property alias content: column.data
    property real padding: 0
    property real horizontalPadding: padding
    property real topPadding: padding
    property real bottomPadding: padding
    property alias spacing: column.spacing
    property bool showsScrollBar: true
    // The one area of a screen or sheet that Page Up and Page Down move.
    property bool takesPageKeys: true

    function scrollToTop() {
        contentY = 0;
    }

    function reveal(item: Item, area: rect) {
        scroller.reveal(item, area);
    }

    function revealSpan(first: Item, last: Item) {
        scroller.revealSpan(first, last);
    }

    contentHeight: column.implicitHeight + topPadding + bottomPadding
    interactive: false
    boundsBehavior: Flickable.StopAtBounds
    pixelAligned: true
    clip: true

    Layout.fillWidth: true
    Layout.fillHeight: true
    T.ScrollBar.vertical: ScrollBar {
        visible: root.showsScrollBar && size > 0 && size < 1
    }

    Scroller {
        id: scroller
        flickable: root
    }
    Shortcut {
        enabled: root.takesPageKeys && root.visible && root.enabled
        sequence: "PgDown"
        onActivated: scroller.scrollPages(1)
    }
    Shortcut {
        enabled: root.takesPageKeys && root.visible && root.enabled
        sequence: "PgUp"
        onActivated: scroller.scrollPages(-1)
    }
    ColumnLayout {
        id: column
        x: root.horizontalPadding
        y: root.topPadding
        // Any roomy width until the area has one: nested layouts that start squeezed keep their wrapped heights.
        width: (root.width || 600) - 2 * root.horizontalPadding
    }
}
