#include "Tovra2027/Views/Dialogs/ModalGuard.h"

#include <QQuickWindow>

#include <algorithm>

bool ModalGuard::covers(const QQuickItem* item) {
    if (!item || !item->window())
        return false;
    // Popups and the dimmers of modal ones are children of the window's overlay, which is made with the first popup.
    const QList<QQuickItem*> top = item->window()->contentItem()->childItems();
    const auto overlay =
        std::find_if(top.begin(), top.end(), [](const QQuickItem* each) { return each->inherits("QQuickOverlay"); });
    if (overlay == top.end())
        return false;

    // The popup that holds the item, if any; whatever the overlay holds lies above everything else.
    const QQuickItem* holder = item;
    while (holder && holder->parentItem() != *overlay)
        holder = holder->parentItem();
    QList<QQuickItem*> stack = (*overlay)->childItems();
    std::stable_sort(stack.begin(), stack.end(),
                     [](const QQuickItem* a, const QQuickItem* b) { return a->z() < b->z(); });
    bool above = holder == nullptr;
    for (const QQuickItem* each : stack) {
        if (each == holder)
            above = true;
        else if (above && each->isVisible() && !each->inherits("QQuickPopupItem"))
            return true;
    }
    return false;
}
