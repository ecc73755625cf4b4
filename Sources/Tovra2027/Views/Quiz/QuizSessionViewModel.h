#pragma once

#include "Tovra2027/Views/Model/ViewModel.h"

/// The base of the quiz screen's view models. Each holds on to the session, which the application model
/// has already dropped while the screen fades out.
class QuizSessionViewModel : public ViewModel {
    Q_OBJECT
    QML_ANONYMOUS

    Q_PROPERTY(QString title READ title CONSTANT FINAL)
    Q_PROPERTY(bool isExam READ isExam CONSTANT FINAL)

public:
    QString title() const { return m_session->title(); }
    bool isExam() const { return m_session->isExam(); }

    Q_INVOKABLE void close() { app().setActiveQuiz(nullptr); }

protected:
    QuizSession& session() const { return *m_session; }
    /// False once the user has left the session.
    bool isActive() const { return app().activeQuiz() == m_session; }

    void start() override;

private:
    std::shared_ptr<QuizSession> m_session;
};
