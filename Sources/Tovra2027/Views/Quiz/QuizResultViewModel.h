#pragma once

#include "Tovra2027/Views/Quiz/QuizSessionViewModel.h"

/// The figures of a finished session, and the questions that were not answered correctly.
class QuizResultViewModel : public QuizSessionViewModel {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(double accuracy READ accuracy NOTIFY changed FINAL)
    Q_PROPERTY(bool isPass READ isPass NOTIFY changed FINAL)
    Q_PROPERTY(QString percent READ percent NOTIFY changed FINAL)
    Q_PROPERTY(QString score READ score NOTIFY changed FINAL)
    Q_PROPERTY(QString summary READ summary NOTIFY changed FINAL)
    /// The summary card in words, which is where the focus lands.
    Q_PROPERTY(QString spokenSummary READ spokenSummary NOTIFY changed FINAL)
    Q_PROPERTY(QString correctText READ correctText NOTIFY changed FINAL)
    Q_PROPERTY(QString wrongText READ wrongText NOTIFY changed FINAL)
    Q_PROPERTY(QString unansweredText READ unansweredText NOTIFY changed FINAL)
    Q_PROPERTY(QString reviewCount READ reviewCount NOTIFY changed FINAL)
    Q_PROPERTY(Rows* wrongResults READ wrongResults CONSTANT FINAL)

public:
    QuizResultViewModel();

    double accuracy() const { return session().accuracy(); }
    bool isPass() const { return accuracy() >= 0.6; }
    QString percent() const;
    QString score() const { return u"得分 "_s + points(); }
    QString summary() const;
    QString spokenSummary() const;
    QString correctText() const { return u"答對 %1"_s.arg(session().correctCount()); }
    QString wrongText() const { return u"答錯 %1"_s.arg(m_wrongResults.rowCount() - unansweredCount()); }
    QString unansweredText() const { return u"未答 %1"_s.arg(unansweredCount()); }
    QString reviewCount() const { return u"%1 題"_s.arg(m_wrongResults.rowCount()); }
    Rows* wrongResults() { return &m_wrongResults; }

    /// Reviews every wrong question of the study data, not only this session's.
    Q_INVOKABLE void redoWrong();

private:
    void update() override;
    QString points() const;
    qint64 unansweredCount() const;
    /// Without a name when the subject is unknown.
    Subject subjectOf(const QuizAnswerResult& result) const;

    RowModel<QuizAnswerResult> m_wrongResults;
};
