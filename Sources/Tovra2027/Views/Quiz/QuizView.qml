pragma ComponentBehavior: Bound

import QtQuick
import Tovra

FocusScope {
    focus: true

    QuizViewModel {
        id: run
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.pageBackground
    }
    LazyItem {
        anchors.fill: parent
        active: !run.isFinished
        sourceComponent: QuestionScreen { quiz: run }
    }
    LazyItem {
        anchors.fill: parent
        active: run.isFinished
        sourceComponent: QuizResultScreen {}
    }

    Presenter {
        active: run.showExitConfirm
        sourceComponent: Alert {
            title: "退出模考？"
            message: "未交卷的模考進度不會保存。"
            cancelTitle: "繼續作答"
            confirmTitle: "退出"
            destructive: true
            onDismissed: run.cancelExit()
            onConfirmed: run.confirmExit()
        }
    }
    Presenter {
        active: run.showFinishConfirm
        sourceComponent: Alert {
            title: "確認交卷？"
            message: run.finishMessage
            cancelTitle: "繼續檢查"
            confirmTitle: "確認交卷"
            onDismissed: run.cancelHandIn()
            onConfirmed: run.handIn()
        }
    }
}
