pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Tovra

Page {
    SubjectiveViewModel {
        id: paper
    }

    PageHeader {
        eyebrow: "Subjective"
        title: "主觀題"
        subtitle: "案例分析、法律文書、論述題。先寫「結論」，再寫「依據」，最後回到「案情」——閱卷老師按采分點給分。"
        figureLabel: "已練習"
        figure: paper.completedText
    }

    SubjectiveHero {}

    ColumnLayout {
        spacing: 10

        SectionTitle {
            title: "答題模板"

            Label { text: "先背結構，再練內容"; size: 10; color: Theme.secondaryText }
        }
        HorizontalStrip {
            spacing: 12
            Layout.topMargin: 2
            Layout.bottomMargin: 2

            Repeater {
                model: paper.templates

                // At the window's first size the strip shows four; the rest follow the frame that shows them.
                LazyItem {
                    id: slot

                    required property int index
                    required property string title
                    required property string kind
                    required property string firstStep

                    active: true
                    deferred: index >= 4
                    sourceComponent: TemplateCard {
                        title: slot.title
                        kind: slot.kind
                        firstStep: slot.firstStep
                        onClicked: paper.openTemplate(slot.index)
                    }
                }
            }
        }
    }

    CaseList {
        paper: paper
    }

    Presenter {
        active: paper.showsTemplate
        source: "TemplateDetailView.qml"
        properties: ({
            title: paper.templateTitle,
            kind: paper.templateKind,
            structure: paper.templateStructure,
            tips: paper.templateTips,
            example: paper.templateExample
        })
        onDismissed: paper.closeTemplate()
    }
}
