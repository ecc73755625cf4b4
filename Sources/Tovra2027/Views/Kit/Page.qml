import QtQuick
import Tovra

// The frame of a section's screen.
ScrollArea {
    horizontalPadding: 30
    topPadding: 38
    bottomPadding: 30
    spacing: 20
}
