import QtQuick
import QtQuick.Layouts
import Tovra

Box {
    id: root

    required property SidebarViewModel sidebar

    padding: 13
    spacing: 8
    radius: 15
    fill: Qt.alpha("white", 0.055)
    stroke: Qt.alpha(Theme.gold, 0.18)

    RowLayout {
        Label { text: root.sidebar.countdownTitle; size: 9; weight: Font.DemiBold; color: Theme.goldBright }
        Spacer {}
        Badge { text: "預計"; color: Theme.goldBright }
    }
    RowLayout {
        spacing: 5

        Heading { text: root.sidebar.countdownDays; size: 32; color: "white"; Layout.alignment: Qt.AlignBaseline }
        Label { text: "天"; size: 11; color: Qt.alpha("white", 0.6); Layout.alignment: Qt.AlignBaseline }
        Spacer {}
        ProgressRing { value: root.sidebar.planProgress; tint: Theme.goldBright; lineWidth: 3; size: 34 }
    }
    Label { text: root.sidebar.countdownDate; size: 10; weight: Font.Medium; color: Qt.alpha("white", 0.58) }
    Label { text: root.sidebar.planText; size: 9; color: Qt.alpha("white", 0.4) }
}
