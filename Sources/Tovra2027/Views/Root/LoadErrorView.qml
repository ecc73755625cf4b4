import QtQuick
import QtQuick.Layouts
import Tovra

Item {
    RootViewModel {
        id: shell
    }

    ColumnLayout {
        anchors.centerIn: parent
        spacing: 16

        SymbolImage {
            name: "exclamationmark.triangle.fill"
            size: 42
            color: Theme.orange
            Layout.alignment: Qt.AlignHCenter
        }
        Heading {
            text: "無法載入備考內容"
            size: 24
            Layout.alignment: Qt.AlignHCenter
        }
        Paragraph {
            text: shell.loadError
            size: 12
            color: Theme.secondaryText
            horizontalAlignment: Text.AlignHCenter
            Layout.maximumWidth: 480
            Layout.alignment: Qt.AlignHCenter
        }
        Label {
            text: "請確認 Resources/Content 的 5 個 JSON 已打包進 App；重新安裝或從 Build 目錄重新執行。"
            size: 10
            color: Theme.secondaryText
            Layout.alignment: Qt.AlignHCenter
        }
    }
}
