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
            Layout.preferredWidth: 1
            Layout.fillWidth: true
            Layout.fillHeight: true
        }
    }

    LateDeletion {
        item: screen.item
    }
}
