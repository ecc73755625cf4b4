/*
 * Keeps a button's caption from being announced twice, by hiding from assistive tools the texts
 * inside it that equal its accessible name.
 */
#include "Tovra2027/Views/Theme/Captions.h"

namespace {

/// The `Accessible` properties of `item`, if it has any.
QObject* accessibleOf(const QQuickItem& item) {
    for (QObject* child : item.children()) {
        if (child->inherits("QQuickAccessibleAttached"))
            return child;
    }
    return nullptr;
}

void silence(const QQuickItem& part, const QString& name) {
    // Only an exact match is hidden; other texts in the button stay readable.
    if (part.inherits("QQuickText") && part.property("text").toString() == name) {
        if (QObject* accessible = accessibleOf(part))
            accessible->setProperty("ignored", true);
    }
    // Goes on below a match too, so every copy at any depth is found.
    for (const QQuickItem* child : part.childItems())
        silence(*child, name);
}

} // namespace

void Captions::silence(QQuickItem* button) {
    const QObject* accessible = button ? accessibleOf(*button) : nullptr;
    if (accessible)
        ::silence(*button, accessible->property("name").toString());
}
