/*
 * Supplies QML with the section list, the current section's screen, the exam countdown and the
 * plan's progress. These are read from the application on demand; the row model is the only state
 * kept here. select() changes the application's section, and the selected role and screen() take
 * their answer from there.
 */
#pragma once

#include "Tovra2027/Views/Model/ViewModel.h"

#include <QUrl>

class SidebarViewModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(Rows* sections READ sections CONSTANT FINAL)
    Q_PROPERTY(QUrl screen READ screen NOTIFY changed FINAL)
    Q_PROPERTY(QString countdownTitle READ countdownTitle NOTIFY changed FINAL)
    Q_PROPERTY(QString countdownDays READ countdownDays NOTIFY changed FINAL)
    Q_PROPERTY(QString countdownDate READ countdownDate NOTIFY changed FINAL)
    Q_PROPERTY(double planProgress READ planProgress NOTIFY changed FINAL)
    Q_PROPERTY(QString planText READ planText NOTIFY changed FINAL)
    Q_PROPERTY(QString footer READ footer CONSTANT FINAL)

public:
    SidebarViewModel();

    Rows* sections() { return &m_sections; }
    /// The component of the current section.
    QUrl screen() const;
    QString countdownTitle() const { return app().countdown().title; }
    QString countdownDays() const { return QString::number(app().countdown().days); }
    QString countdownDate() const { return app().countdownDateText(); }
    double planProgress() const;
    QString planText() const;
    // Its property is CONSTANT, so bindings are not told of a later change of the version.
    QString footer() const;

    Q_INVOKABLE void select(int index);

private:
    struct Entry {
        AppSection section;
        QString title;
        QString symbol;
        // The component name that screen() passes to ScreenEngine, not a title to show.
        QString screen;
    };

    static const QList<Entry>& entries();
    // Shared by badge() and description(), so the number and its wording agree.
    qsizetype wrongCount(const Entry& entry) const;
    QString badge(const Entry& entry) const;
    /// What the badge tells, for assistive technology: its number alone says nothing.
    QString description(const Entry& entry) const;
    // The entries are the same each time; what varies are the roles worked out from the
    // application.
    void update() override { m_sections.assign(entries()); }

    RowModel<Entry> m_sections;
};
