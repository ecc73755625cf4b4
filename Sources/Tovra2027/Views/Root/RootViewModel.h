#pragma once

#include "Tovra2027/Views/Model/ViewModel.h"

#include <QUrl>

/// Decides what fills the window.
class RootViewModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QUrl stage READ stage NOTIFY stageChanged FINAL)
    Q_PROPERTY(QString loadError READ loadError CONSTANT FINAL)

public:
    QUrl stage() const;
    QString loadError() const { return app().loadError().value_or(QString()); }

signals:
    /// Also when one session or case follows another, which needs a fresh screen of the same kind.
    void stageChanged();

private:
    void update() override;

    std::shared_ptr<QuizSession> m_quiz;
    std::optional<QString> m_caseID;
};
