pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Tovra

NavyBackdrop {
    id: root

    required property SidebarViewModel sidebar

    implicitWidth: 232
    clip: true

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        SidebarBrand {
            Layout.topMargin: 42
            Layout.leftMargin: 18
        }
        ColumnLayout {
            spacing: 3
            Layout.topMargin: 26
            Layout.leftMargin: 10
            Layout.rightMargin: 10

            Repeater {
                model: root.sidebar.sections

                SidebarNavButton {
                    required property int index

                    onClicked: root.sidebar.select(index)
                }
            }
        }
        Item {
            Layout.minimumHeight: 8
            Layout.fillHeight: true
        }
        CountdownCard {
            sidebar: root.sidebar
            Layout.leftMargin: 12
            Layout.rightMargin: 12
            Layout.bottomMargin: 8
        }
        Paragraph {
            text: root.sidebar.footer
            size: 8
            weight: Font.Medium
            color: Qt.alpha("white", 0.34)
            Layout.leftMargin: 18
            Layout.rightMargin: 18
            Layout.bottomMargin: 14
        }
    }
}
