/*
 * Holds the choices made on the objective screen and starts practice with them. Each choice goes
 * through change(), which does nothing for an equal value and otherwise filters the subjects anew
 * and emits `changed`, so that the titles and chips are read again. The chosen count is kept as a
 * number of questions and translated to and from a chip's position.
 */
#pragma once

#include "Tovra2027/Views/Model/CategoryChips.h"
#include "Tovra2027/Views/Model/ViewModel.h"

/// The screen's frame and its practice tab. The count and the category outlast a visit to the other tabs.
class ObjectiveViewModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QString questionTotal READ questionTotal NOTIFY changed FINAL)
    Q_PROPERTY(int tab READ tab NOTIFY changed FINAL)
    Q_PROPERTY(QStringList countTitles READ countTitles CONSTANT FINAL)
    Q_PROPERTY(int countChip READ countChip NOTIFY changed FINAL)
    Q_PROPERTY(QString randomTitle READ randomTitle NOTIFY changed FINAL)
    Q_PROPERTY(QString startTitle READ startTitle NOTIFY changed FINAL)
    Q_PROPERTY(QStringList categoryTitles READ categoryTitles CONSTANT FINAL)
    Q_PROPERTY(int categoryChip READ categoryChip NOTIFY changed FINAL)
    Q_PROPERTY(Rows* subjects READ subjects CONSTANT FINAL)

public:
    ObjectiveViewModel();

    QString questionTotal() const;
    int tab() const { return m_tab; }
    static QStringList countTitles();
    // The reverse of chooseCount(): a count of 20 gives chip 1.
    int countChip() const { return counts.indexOf(m_count); }
    QString randomTitle() const { return u"隨機 %1 題"_s.arg(m_count); }
    QString startTitle() const { return u"開始 %1 題"_s.arg(m_count); }
    static QStringList categoryTitles() { return CategoryChips::titles(); }
    int categoryChip() const { return m_categoryChip; }
    Rows* subjects() { return &m_subjects; }

    Q_INVOKABLE void showTab(int tab) { change(m_tab, tab); }
    // Takes a position from 0 to 3, so chip 2 sets the count to 30.
    Q_INVOKABLE void chooseCount(int chip) { change(m_count, counts.at(chip)); }
    Q_INVOKABLE void chooseCategory(int chip) { change(m_categoryChip, chip); }
    Q_INVOKABLE void startRandomPractice() { app().startRandomPractice(m_count); }
    Q_INVOKABLE void startSubjectPractice(const QString& subjectID) { app().startSubjectPractice(subjectID, m_count); }

private:
    static inline const QList<qint64> counts{10, 20, 30, 50};

    void update() override;

    int m_tab = 0;
    // Has to be one of `counts`, or countChip() would return -1.
    qint64 m_count = 20;
    int m_categoryChip = 0;
    RowModel<SubjectStat> m_subjects;
};
