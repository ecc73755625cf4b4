pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Tovra

ColumnLayout {
    id: root

    required property ObjectiveViewModel objective

    spacing: 16

    Card {
        padding: 16
        spacing: 13

        RowLayout {
            spacing: 12

            Label { text: "每次練習"; size: 12; weight: Font.DemiBold }
            ChipRow {
                titles: root.objective.countTitles
                currentIndex: root.objective.countChip
                spacing: 12
                onChosen: index => root.objective.chooseCount(index)
            }
            Spacer {}
            SoftButtonStyle {
                symbol: "shuffle"
                text: root.objective.randomTitle
                compact: true
                onClicked: root.objective.startRandomPractice()
            }
        }
        DividerLine {}
        RowLayout {
            spacing: 12

            Label { text: "科目範圍"; size: 12; weight: Font.DemiBold }
            ChipRow {
                titles: root.objective.categoryTitles
                currentIndex: root.objective.categoryChip
                spacing: 12
                onChosen: index => root.objective.chooseCategory(index)
            }
            Spacer {}
        }
    }

    AdaptiveGrid {
        model: root.objective.subjects
        minimumColumnWidth: 245
        estimatedRowHeight: 158
        delegate: SubjectPracticeCard {
            required property string subjectID

            startTitle: root.objective.startTitle
            onClicked: root.objective.startSubjectPractice(subjectID)
        }
    }
}
