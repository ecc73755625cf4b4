#pragma once

#include <QDate>
#include <QObject>
#include <QtQml/qqmlregistration.h>

/// A date being edited: the text of its field, and the day which that text names, if any.
class DateDraft : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A view model owns it")

    Q_PROPERTY(QString text READ text NOTIFY changed FINAL)
    Q_PROPERTY(bool isValid READ isValid NOTIFY changed FINAL)
    Q_PROPERTY(bool showCalendar READ showCalendar NOTIFY changed FINAL)

public:
    /// Reads year, month and day as people type them: "2027-09-11", "2027/9/11", "2027年9月11日", "20270911".
    static QDate parse(const QString& text);

    QString text() const { return m_text; }
    QDate date() const { return parse(m_text); }
    bool isValid() const { return date().isValid(); }
    bool showCalendar() const { return m_showCalendar; }

    void setDate(QDate date);
    Q_INVOKABLE void edit(const QString& text);
    /// Does nothing while the text is no date.
    Q_INVOKABLE void step(int days);
    Q_INVOKABLE void setShowCalendar(bool show);

signals:
    void changed();

private:
    QString m_text;
    bool m_showCalendar = false;
};
