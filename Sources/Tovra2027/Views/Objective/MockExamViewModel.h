/*
 * Offers the exam papers as rows and starts a mock exam from one of them, so `row` must be an
 * index into the current list.
 */
#pragma once

#include "Tovra2027/Views/Model/ViewModel.h"

class MockExamViewModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(Rows* papers READ papers CONSTANT FINAL)

public:
    MockExamViewModel();

    Rows* papers() { return &m_papers; }

    Q_INVOKABLE void startMock(int row, bool half) { app().startMock(m_papers.records().at(row), half); }

private:
    void update() override;
    QString subjectList(ExamPaper paper) const;
    QString composition(ExamPaper paper) const;

    RowModel<ExamPaper> m_papers;
};
