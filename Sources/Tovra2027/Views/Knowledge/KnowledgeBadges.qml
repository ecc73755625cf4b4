import QtQuick
import Tovra

Row {
    id: root

    required property bool isNew
    required property string frequency

    spacing: 6

    Badge { visible: root.isNew; text: "2026 新增"; color: Theme.orange }
    Badge { text: root.frequency; color: Theme.gold }
}
