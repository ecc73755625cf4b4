/*
 * Offers QML the state of the subjective page: the template list with one template opened at a
 * time, and the case list with its chip filter. The invokable methods change the selection or the
 * chip, and the properties marked with changed are read again when that signal comes. The two row
 * lists are constant pointers to members, so their contents change while the pointers stay.
 */
#pragma once

#include "Tovra2027/Views/Model/ViewModel.h"

class SubjectiveViewModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QString completedText READ completedText NOTIFY changed FINAL)
    Q_PROPERTY(Rows* templates READ templates CONSTANT FINAL)
    Q_PROPERTY(bool showsTemplate READ showsTemplate NOTIFY changed FINAL)
    Q_PROPERTY(QString templateTitle READ templateTitle NOTIFY changed FINAL)
    Q_PROPERTY(QString templateKind READ templateKind NOTIFY changed FINAL)
    Q_PROPERTY(QStringList templateStructure READ templateStructure NOTIFY changed FINAL)
    Q_PROPERTY(QStringList templateTips READ templateTips NOTIFY changed FINAL)
    Q_PROPERTY(QString templateExample READ templateExample NOTIFY changed FINAL)
    Q_PROPERTY(bool hasRecalledCase READ hasRecalledCase CONSTANT FINAL)
    Q_PROPERTY(QStringList chips READ chips CONSTANT FINAL)
    Q_PROPERTY(int chip READ chip NOTIFY changed FINAL)
    Q_PROPERTY(QString countText READ countText NOTIFY changed FINAL)
    Q_PROPERTY(Rows* cases READ cases CONSTANT FINAL)

public:
    SubjectiveViewModel();

    QString completedText() const;
    Rows* templates() { return &m_templates; }
    // Whether a template is open depends on the optional alone, so even a template with empty
    // texts counts as open.
    bool showsTemplate() const { return m_selectedTemplate.has_value(); }
    QString templateTitle() const { return selectedTemplate().title; }
    QString templateKind() const { return selectedTemplate().kind; }
    QStringList templateStructure() const { return selectedTemplate().structure; }
    QStringList templateTips() const { return selectedTemplate().tips; }
    QString templateExample() const { return selectedTemplate().example; }
    /// Without one, the list must not claim to hold past exam questions.
    bool hasRecalledCase() const;
    QStringList chips() const;
    int chip() const { return m_chip; }
    // Counts the rows left by the chip, unlike completedText(), whose total takes in every case.
    QString countText() const { return u"共 %1 題"_s.arg(m_cases.rowCount()); }
    Rows* cases() { return &m_cases; }

    // Keeps a copy of the record rather than its index, so the opened template stays the same when
    // update() assigns the list again.
    Q_INVOKABLE void openTemplate(int index) { change(m_selectedTemplate, m_templates.records()[index]); }
    Q_INVOKABLE void closeTemplate() { change(m_selectedTemplate, std::nullopt); }
    // The index is a position in chips(), from 0 to 7. filteredCases() uses it less one as an
    // array index without a check of its own.
    Q_INVOKABLE void chooseChip(int index) { change(m_chip, index); }
    Q_INVOKABLE void openCase(int index);
    Q_INVOKABLE void showUpdates() { app().setSection(AppSection::updates); }

private:
    void update() override;
    // With nothing open this gives an empty template, so the getters above can be read at any
    // time, also while the template is being closed.
    AnswerTemplate selectedTemplate() const { return m_selectedTemplate.value_or(AnswerTemplate()); }
    bool isPractised(const SubjectiveCase& item) const;
    qsizetype completedCount() const;
    QList<SubjectiveCase> filteredCases() const;

    RowModel<AnswerTemplate> m_templates;
    RowModel<SubjectiveCase> m_cases;
    std::optional<AnswerTemplate> m_selectedTemplate;
    /// The first chip stands for all subjects.
    int m_chip = 0;
};
