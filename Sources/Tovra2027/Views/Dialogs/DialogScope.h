#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include <vector>

/// Closes off what lies beneath an open dialog from assistive technology and from the keyboard: a dimmer stops
/// the mouse, but a screen reader still reads the background, and its SetFocus can put the keyboard there.
/// While the dialog is open and no other lies above it, focus that leaves it is brought back.
class DialogScope : public QObject {
    Q_OBJECT
    QML_ELEMENT

    /// The dialog: a `Popup`, whose `opened` and `closed` this follows.
    Q_PROPERTY(QObject* popup READ popup WRITE setPopup NOTIFY popupChanged)
    /// What assistive technology calls the dialog: its title.
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)

public:
    ~DialogScope() override;

    QObject* popup() const { return m_popup; }
    void setPopup(QObject* popup);
    QString name() const { return m_name; }
    void setName(const QString& name);

signals:
    void popupChanged();
    void nameChanged();

private slots:
    void open();
    void close();

private:
    void nameDialog() const;
    /// The item that holds the popup's content, a child of the window's overlay.
    QQuickItem* frame() const;
    void hide(QQuickItem& item);
    void focusMoved();
    void bringFocusBack();

    QPointer<QObject> m_popup;
    QString m_name;
    QPointer<QQuickWindow> m_window;
    QMetaObject::Connection m_focus;
    /// The `Accessible` properties that this hid, and gives back.
    std::vector<QPointer<QObject>> m_hidden;
    /// Where the focus last was within the dialog, and whether the keyboard brought it there.
    QPointer<QQuickItem> m_lastInside;
    bool m_lastVisual = false;
    bool m_returning = false;
};
