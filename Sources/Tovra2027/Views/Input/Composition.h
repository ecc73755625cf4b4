#pragma once

#include <QPointer>
#include <QQuickItem>

/// What an input method shows in an editor before it becomes part of the editor's text. Some input methods
/// keep a composition that the user erased or cancelled and commit it when the focus moves: when the shown
/// composition goes without a commit, or Escape reaches an editor that shows none, the input method is reset.
class Composition : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QQuickItem* editor READ editor WRITE setEditor REQUIRED)

public:
    QQuickItem* editor() const { return m_editor; }
    void setEditor(QQuickItem* editor);

    /// Makes the shown composition part of the text once: as the input method would have it, or else as it stands.
    Q_INVOKABLE void finish();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool isShown() const;
    void forget();

    QPointer<QQuickItem> m_editor;
};
