#pragma once

#include "Tovra2027/Views/Model/ViewModel.h"

#include <QColor>

/// The toast on show. It keeps the last message, so that there is something to see while the toast slides away.
class ToastViewModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(bool isShown READ isShown NOTIFY changed FINAL)
    Q_PROPERTY(QString text READ text NOTIFY changed FINAL)
    Q_PROPERTY(QString symbol READ symbol NOTIFY changed FINAL)
    Q_PROPERTY(QColor tint READ tint NOTIFY changed FINAL)

public:
    bool isShown() const { return app().toast().has_value(); }
    QString text() const { return m_message.text; }
    QString symbol() const;
    QColor tint() const;

signals:
    void arrived();

private:
    void update() override;

    ToastMessage m_message;
};
