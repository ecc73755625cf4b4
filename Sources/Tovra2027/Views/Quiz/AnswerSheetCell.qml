import QtQuick
import Tovra

Pressable {
    id: root

    required property int index
    required property bool isAnswered
    required property bool isCurrent

    // Navy cannot be read on the dark card.
    readonly property color answeredColor: Theme.dark ? Theme.primaryText : Theme.navy

    text: "第 " + (index + 1) + " 題"
    surface.round: true
    surface.fill: isCurrent ? Theme.crimson : isAnswered ? Qt.alpha(Theme.gold, 0.3) : Theme.fieldBackground
    surface.stroke: isCurrent ? Theme.crimson : Theme.strokeColor
    surface.strokeWidth: 0.6

    Accessible.description: isAnswered ? "已答" : "未答"
    AccessibleState.role: Accessible.PageTab
    Accessible.selected: isCurrent

    Label {
        anchors.centerIn: parent
        text: root.index + 1
        size: 9
        weight: Font.DemiBold
        design: Theme.Rounded
        color: root.isCurrent ? "white" : root.isAnswered ? root.answeredColor : Theme.secondaryText
        Accessible.ignored: true
    }
}
