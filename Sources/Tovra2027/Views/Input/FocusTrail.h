#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

#include <optional>

/// Where the keyboard focus goes when the window changes screens, so that assistive technology announces the new
/// screen rather than the window: a new screen puts it on its first meaningful item, and the section layout,
/// when it comes back, on the control that opened the screen that covered it. A ring shows only when the keyboard
/// was in use.
class FocusTrail : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    FocusTrail();

    /// Gives `item` the focus once the screen that is being built around it is in the window.
    Q_INVOKABLE void land(QQuickItem* item);
    /// Notes a control that was pressed: it may open a screen that covers the whole window.
    Q_INVOKABLE void pressed(QQuickItem* control);
    /// `area` is the section's screen now. When it follows a screen that covered the window, the focus goes to
    /// the control that opened that one, or else to the first control of `area`.
    Q_INVOKABLE void arrive(QQuickItem* area);
    /// `area` goes, for a screen that covers the window: the control last pressed in it is to be found again.
    Q_INVOKABLE void leave(QQuickItem* area);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    /// An accessible item in an area, by its name and by how many items of that name come before it.
    struct Place {
        QString name;
        int rank = 0;
    };

    Qt::FocusReason reason() const { return m_keyboard ? Qt::TabFocusReason : Qt::OtherFocusReason; }
    void land(QQuickItem* item, int tries);
    void seek();

    bool m_keyboard = false;
    /// The control last pressed in the area.
    std::optional<Place> m_pressed;
    /// What is sought once the area comes back.
    std::optional<Place> m_opener;
    QPointer<QQuickItem> m_area;
    int m_tries = 0;
    QTimer m_seeking;
};
