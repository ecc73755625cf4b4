import QtQuick
import QtQuick.Layouts
import Tovra

Card {
    id: root

    required property PastQuestionsViewModel bank

    padding: 16
    spacing: 12

    RowLayout {
        spacing: 12

        SearchField {
            placeholder: "搜尋題幹、選項或考點…"
            text: root.bank.query
            onEdited: text => root.bank.search(text)
            Layout.preferredWidth: 380
            Layout.maximumWidth: 380
        }
        Spacer {}
        SubjectMenuButton {
            text: root.bank.subjectLabel
            titles: root.bank.subjectTitles
            currentIndex: root.bank.subjectChoice
            onChosen: index => root.bank.chooseSubject(index)
        }
    }
    RowLayout {
        spacing: 8

        Label { text: "年份"; size: 11; weight: Font.DemiBold }
        ChipRow {
            titles: root.bank.yearTitles
            names: root.bank.yearNames
            currentIndex: root.bank.yearChoice
            onChosen: index => root.bank.chooseYear(index)
        }
        Spacer {}
    }
    RowLayout {
        spacing: 8

        Label { text: "題型"; size: 11; weight: Font.DemiBold }
        ChipRow {
            titles: ["全部", "單選", "多選"]
            names: ["全部題型", "單選", "多選"]
            currentIndex: root.bank.kindChoice
            onChosen: index => root.bank.chooseKind(index)
        }
        Label { text: "卷別"; size: 11; weight: Font.DemiBold; Layout.leftMargin: 10 }
        ChipRow {
            titles: ["全部", "卷一", "卷二"]
            names: ["全部卷別", "卷一", "卷二"]
            currentIndex: root.bank.paperChoice
            onChosen: index => root.bank.choosePaper(index)
        }
        Spacer {}
        PlainButton { text: "清除"; onClicked: root.bank.clearFilters() }
    }
}
