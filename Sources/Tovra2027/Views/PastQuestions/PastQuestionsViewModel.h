/*
 * Offers the view a filtered list of questions, the state of each filter and the ID of the
 * question opened from the list. The filters' setters go through the inherited `change()`, while
 * opening and closing a question has a signal of its own and leaves filters and rows alone. The
 * rows are pointers into a list held here, so the two are always replaced together, in `update()`.
 */
#pragma once

#include "Tovra2027/Views/Model/ViewModel.h"
#include "TovraCore/Services/QuestionSelector.h"

/// Each filter is known by the place of its choice among its titles, the first of which lets everything through.
class PastQuestionsViewModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QString subtitle READ subtitle NOTIFY changed FINAL)
    Q_PROPERTY(QString questionTotal READ questionTotal NOTIFY changed FINAL)
    Q_PROPERTY(QString query READ query NOTIFY changed FINAL)
    Q_PROPERTY(QStringList subjectTitles READ subjectTitles CONSTANT FINAL)
    Q_PROPERTY(int subjectChoice READ subjectChoice NOTIFY changed FINAL)
    Q_PROPERTY(QString subjectLabel READ subjectLabel NOTIFY changed FINAL)
    Q_PROPERTY(QStringList yearTitles READ yearTitles CONSTANT FINAL)
    /// The chips' accessible names: their first, "全部", alone would not tell this row from the others.
    Q_PROPERTY(QStringList yearNames READ yearNames CONSTANT FINAL)
    Q_PROPERTY(int yearChoice READ yearChoice NOTIFY changed FINAL)
    Q_PROPERTY(int kindChoice READ kindChoice NOTIFY changed FINAL)
    Q_PROPERTY(int paperChoice READ paperChoice NOTIFY changed FINAL)
    Q_PROPERTY(QString countLine READ countLine NOTIFY changed FINAL)
    Q_PROPERTY(Rows* rows READ rows CONSTANT FINAL)
    /// Empty while no sheet is open.
    Q_PROPERTY(QString selectedQuestionID READ selectedQuestionID NOTIFY selectionChanged FINAL)

public:
    PastQuestionsViewModel();

    QString subtitle() const;
    // Counts the list kept by the last `update()`, before any filter, so it is 0 until the first
    // one.
    QString questionTotal() const { return QString::number(m_questions.size()); }
    QString query() const { return m_choices.query; }
    QStringList subjectTitles() const;
    int subjectChoice() const { return m_choices.subject; }
    QString subjectLabel() const;
    // Static, since the years are fixed in the code and need no app data.
    static QStringList yearTitles();
    static QStringList yearNames();
    int yearChoice() const { return m_choices.year; }
    int kindChoice() const { return m_choices.kind; }
    int paperChoice() const { return m_choices.paper; }
    QString countLine() const;
    // The model object stays the same for the life of the view model; only its contents are
    // refilled, hence the constant property.
    Rows* rows() { return &m_rows; }
    QString selectedQuestionID() const { return m_selectedQuestionID; }

    Q_INVOKABLE void search(const QString& query) { change(m_choices.query, query); }
    Q_INVOKABLE void chooseSubject(int choice) { change(m_choices.subject, choice); }
    Q_INVOKABLE void chooseYear(int choice) { change(m_choices.year, choice); }
    Q_INVOKABLE void chooseKind(int choice) { change(m_choices.kind, choice); }
    Q_INVOKABLE void choosePaper(int choice) { change(m_choices.paper, choice); }
    // An empty `Choices` has no query and every choice at 0, so all five filters are reset in one
    // change rather than one after another.
    Q_INVOKABLE void clearFilters() { change(m_choices, {}); }
    Q_INVOKABLE void open(const QString& questionID);
    // Closing is opening the empty ID, so the view hears of both through `selectionChanged`.
    Q_INVOKABLE void close() { open({}); }

signals:
    void selectionChanged();

private:
    // The defaults matter: 0 is the first title of each filter, which excludes nothing.
    struct Choices {
        QString query;
        int subject = 0;
        int year = 0;
        int kind = 0;
        int paper = 0;

        // Lets the whole set be compared as one value, field by field; a new filter added here is
        // covered as well.
        bool operator==(const Choices&) const = default;
    };

    void update() override;
    QuestionFilter criteria() const;
    QString subjectName(const Question& question) const;
    QColor subjectTint(const Question& question) const;

    Choices m_choices;
    QString m_selectedQuestionID;
    /// Keeps alive what the rows point to. A large bank is sorted far faster by pointer.
    QList<Question> m_questions;
    // Declared after `m_questions` and therefore destroyed before it, so the pointers never
    // outlast the questions.
    RowModel<const Question*> m_rows;
};
