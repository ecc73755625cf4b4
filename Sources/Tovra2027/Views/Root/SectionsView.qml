import QtQuick
import QtQuick.Layouts
import Tovra

FocusScope {
    SidebarViewModel {
        id: navigation
    }

    RowLayout {
        anchors.fill: parent
        spacing: 0

        SidebarView {
            sidebar: navigation
            Layout.fillHeight: true
        }
        DividerLine {
            vertical: true
        }
        Loader {
            id: screen

            source: navigation.screen
            onLoaded: FocusTrail.arrive(item)
            Layout.preferredWidth: 1
            Layout.fillWidth: true
            Layout.fillHeight: true
        }
    }

    // A quiz or a case covers the window in its place; the focus comes back to what opened it.
    Component.onDestruction: FocusTrail.leave(screen.item)

    LateDeletion {
        item: screen.item
    }
}
