#include "Tovra2027/Views/Theme/Captions.h"

namespace {

void collect(QQuickItem* part, const QString& name, QList<QQuickItem*>& found) {
    if (part->inherits("QQuickText") && part->property("text").toString() == name)
        found.append(part);
    for (QQuickItem* child : part->childItems())
        collect(child, name, found);
}

} // namespace

QList<QQuickItem*> Captions::repeating(QQuickItem* button, const QString& name) {
    QList<QQuickItem*> found;
    if (button)
        collect(button, name, found);
    return found;
}
