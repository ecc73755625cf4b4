/*
 * Walks a button's item tree and marks as ignored each text equal to the button's accessible name,
 * which is read once at the top.
 */
#include "Tovra2027/Views/Accessibility/Captions.h"

#include "Tovra2027/Views/Accessibility/AccessibleOf.h"

namespace {

void silence(const QQuickItem& part, const QString& name) {
    if (part.inherits("QQuickText") && part.property("text").toString() == name) {
        // A matching text without `Accessible` properties is left as it is.
        if (QObject* accessible = accessibleOf(part))
            accessible->setProperty("ignored", true);
    }
    for (const QQuickItem* child : part.childItems())
        silence(*child, name);
}

} // namespace

void Captions::silence(QQuickItem* button) {
    const QObject* accessible = button ? accessibleOf(*button) : nullptr;
    if (accessible)
        ::silence(*button, accessible->property("name").toString());
}
