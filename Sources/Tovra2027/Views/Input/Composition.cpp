#include "Tovra2027/Views/Input/Composition.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QKeyEvent>

void Composition::setEditor(QQuickItem* editor) {
    if (m_editor)
        m_editor->removeEventFilter(this);
    m_editor = editor;
    if (editor)
        editor->installEventFilter(this);
}

bool Composition::isShown() const {
    return m_editor && !m_editor->property("preeditText").toString().isEmpty();
}

void Composition::finish() {
    if (!isShown())
        return;
    const QString composed = m_editor->property("preeditText").toString();

    // Some input methods commit when asked to, some only when reset, and some drop the text: each step is taken
    // only while the text has not changed, so that it arrives once.
    const QVariant before = m_editor->property("text");
    QGuiApplication::inputMethod()->commit();
    if (m_editor->property("text") != before)
        return;
    QGuiApplication::inputMethod()->reset();
    if (m_editor->property("text") != before)
        return;
    QInputMethodEvent event;
    event.setCommitString(composed);
    QCoreApplication::sendEvent(m_editor, &event);
}

void Composition::forget() {
    if (m_editor && m_editor->hasActiveFocus() && !isShown())
        QGuiApplication::inputMethod()->reset();
}

bool Composition::eventFilter(QObject*, QEvent* event) {
    // When the editor loses the focus it is too late: the window asks the input method to commit first.
    if (event->type() == QEvent::InputMethod) {
        // Erased or cancelled: the shown text goes and nothing is committed in its place. Once the input method
        // has finished with the event, it is reset, which drops what it may still hold.
        const auto* change = static_cast<QInputMethodEvent*>(event);
        if (isShown() && change->preeditString().isEmpty() && change->commitString().isEmpty())
            QMetaObject::invokeMethod(this, &Composition::forget, Qt::QueuedConnection);
    } else if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        forget();
    }
    return false;
}
