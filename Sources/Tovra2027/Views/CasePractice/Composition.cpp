#include "Tovra2027/Views/CasePractice/Composition.h"

#include <QGuiApplication>
#include <QInputMethod>

void Composition::finish(QQuickItem* editor) {
    const QString composed = editor->property("preeditText").toString();
    if (composed.isEmpty())
        return;

    const QVariant before = editor->property("text");
    QGuiApplication::inputMethod()->commit();
    if (editor->property("text") != before)
        return;

    // Not every input method commits when asked to: some ignore the request, and some drop the text.
    QGuiApplication::inputMethod()->reset();
    QInputMethodEvent event;
    event.setCommitString(composed);
    QCoreApplication::sendEvent(editor, &event);
}
