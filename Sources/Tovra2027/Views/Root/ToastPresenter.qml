import QtQuick
import Tovra

// Slides the current toast in at the bottom of its parent, and out again.
ToastView {
    id: root

    // From 0, out of sight, to 1, in place.
    property real presence: 0

    anchors.horizontalCenter: parent?.horizontalCenter
    y: Math.round((parent?.height ?? 0) - presence * (height + 26))
    width: Math.min(Math.ceil(implicitWidth), 720)
    visible: toast.isShown || presence > 0
    opacity: presence
    text: toast.text
    symbol: toast.symbol
    tint: toast.tint

    ToastViewModel {
        id: toast
        onArrived: entry.restart()
    }
    // A warning of the start is there before the presenter is.
    Component.onCompleted: if (toast.isShown) entry.restart()

    // The curve of a spring with a response of 0.35 seconds, damped to 0.86.
    NumberAnimation {
        id: entry
        target: root
        property: "presence"
        from: 0
        to: 1
        duration: 350
        easing.type: Easing.OutBack
        easing.overshoot: 0.4
    }
    NumberAnimation {
        running: !toast.isShown && root.visible && !entry.running
        target: root
        property: "presence"
        to: 0
        duration: 350
        easing.type: Easing.OutCubic
    }
}
