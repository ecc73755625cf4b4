#pragma once

#include "Tovra2027/App/AppModel.h"
#include "Tovra2027/Views/Model/RowModel.h"

#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

/// The base of every screen's view model. The view creates it, so its state goes when the screen goes.
/// All properties share the one `changed` signal, which follows each change of the application model.
class ViewModel : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ANONYMOUS

signals:
    void changed();

protected:
    /// There from `start()` on, before any binding runs, but not yet in the constructor.
    AppModel& app() const { return *m_app; }

    /// Called once, before the first `update()`.
    virtual void start() {}
    /// Brings the row models up to date.
    virtual void update() {}
    /// To be called after a change of the screen's own state.
    void refresh();

    /// Stores a piece of the screen's own state, and refreshes if that changed it.
    template <class T>
    void change(T& state, const std::type_identity_t<T>& value) {
        if (state != value) {
            state = value;
            refresh();
        }
    }

private:
    void classBegin() final;
    void componentComplete() final {}

    AppModel* m_app = nullptr;
};
