import QtQuick
import QtQuick.Layouts
import Tovra

Card {
    id: root

    required property SettingsViewModel settings

    spacing: 12

    SettingsCardHeader {
        symbol: "scale.3d"
        tint: Theme.gold
        title: "晨帆 2027"
        subtitle: "備戰國家統一法律職業資格考試"

        Label { text: "v1.0"; size: 10; weight: Font.Medium; color: Theme.secondaryText }
    }
    DividerLine {}
    Repeater {
        model: root.settings.infoRows

        RowLayout {
            id: row

            required property string label
            required property string value

            spacing: 8

            Label { text: row.label; size: 11; color: Theme.secondaryText }
            Paragraph { text: row.value; size: 11; weight: Font.Medium; horizontalAlignment: Text.AlignRight }
        }
    }
    DividerLine {}
    Paragraph {
        text: "本 App 為個人學習工具，與司法部、國家統一法律職業資格考試機構無隸屬或合作關係。題庫與真題為公開題庫／考生回憶版整理；2018 年起司法部不公布官方試題及標準答案。參考答案為學習整理，不構成官方評分標準或法律意見。"
        size: 10
        color: Theme.secondaryText
        lineSpacing: 3
    }
    SoftButtonStyle { text: "查看資料來源"; tint: Theme.blue; compact: true; onClicked: root.settings.showSources() }
}
