import QtQuick
import QtQuick.Templates as T
import Tovra

Item {
    id: root

    RootViewModel {
        id: shell
        onStageChanged: stage.replace(shell.stage)
    }

    T.StackView {
        id: stage

        anchors.fill: parent
        focus: true
        replaceEnter: Transition {
            NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 220; easing.type: Easing.InOutQuad }
        }
        replaceExit: Transition {
            PropertyAction { property: "enabled"; value: false }
            NumberAnimation { property: "opacity"; to: 0; duration: 220; easing.type: Easing.InOutQuad }
        }

        Component.onCompleted: push(shell.stage)
    }

    // Above the sheets too, since what is done in one can fail to save.
    ToastPresenter {
        parent: root.Window.contentItem
        z: (T.Overlay.overlay?.z ?? 0) + 1
    }
}
