#pragma once

#include "Tovra2027/Views/Theme/ViewModel.h"

#include <QColor>

/// The toast on show. It keeps the last message, so that there is something to see while the toast slides away.
class ToastViewModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(bool isShown READ isShown NOTIFY changed)
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(QString symbol READ symbol NOTIFY changed)
    Q_PROPERTY(QColor tint READ tint NOTIFY changed)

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
